#include "engine/media_stream.h"

#include <QLocale>

namespace lorvo {
namespace {

// A language the tags name, in words; an unknown code is shown as written.
QString LanguageName(const QString& code) {
  const QLocale::Language language = QLocale::codeToLanguage(code);
  return language == QLocale::AnyLanguage ? code : QLocale::languageToString(language);
}

}  // namespace

QString StreamName(const QList<MediaStream>& streams, int index) {
  if (index < 0 || index >= streams.size()) return {};
  const MediaStream& stream = streams[index];
  // "und" is the code of an undetermined language.
  const QString code = stream.Language.trimmed();
  const QString language = code.isEmpty() || code == u"und" ? QString() : LanguageName(code);
  const QString title = stream.Title.trimmed();
  if (!language.isEmpty() && !title.isEmpty() && title != language) return language + QStringLiteral(" (") + title + u')';
  if (!language.isEmpty()) return language;
  if (!title.isEmpty()) return title;
  int number = 0;
  for (int i = 0; i <= index; ++i)
    if (streams[i].Kind == stream.Kind) ++number;
  return (stream.Kind == StreamKind::Audio ? QStringLiteral("音声 ") : QStringLiteral("字幕 ")) +
         QString::number(number);
}

int StreamLocale(const QString& language) {
  return int(QLocale::codeToLanguage(language.trimmed()));
}

}  // namespace lorvo
