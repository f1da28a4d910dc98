/*
 * Writes and reads the player's desktop entry file. ToText builds the whole file from the fields,
 * with one action group for each flag set in kActions. FromText recovers only the MIME types and
 * action flags from the main group.
 */
#include "system/desktop_entry.h"

#include <QRegularExpression>
#include <algorithm>
#include <iterator>

namespace lorvo {
namespace {

struct Action {
  const char* id;
  const char* caption;    // UTF-8
  const char* arguments;  // between the program and the files
  // The DesktopEntry member that switches this action on; ToText and FromText reach it through
  // this pointer.
  bool DesktopEntry::*flag;
};

const Action kActions[] = {
    {"open", "Lorvo Player で再生する", "", &DesktopEntry::OpenAction},
    {"add", "Lorvo Player に追加する", " /Single /Add", &DesktopEntry::AddAction},
};

constexpr char kMainGroup[] = "[Desktop Entry]";

// The escapes of a string value.
struct Escape {
  char16_t character;
  const char* text;
};
const Escape kEscapes[] = {{u'\\', "\\\\"}, {u'\n', "\\n"}, {u'\t', "\\t"}, {u'\r', "\\r"}};

QStringList ListValue(const QString& value) { return value.split(u';', Qt::SkipEmptyParts); }

}  // namespace

QString DesktopEntry::ExecArgument(const QString& argument) {
  static const QRegularExpression reserved(QStringLiteral("[ \\t\\n\"'\\\\><~|&;$*?#()`]"));
  QString text = argument;
  text.replace(u'%', QLatin1String("%%"));
  // An argument without reserved characters stays bare: "100%" gives "100%%". An empty one is
  // quoted so that it still counts as an argument.
  if (!text.contains(reserved) && !text.isEmpty()) return text;
  static const QRegularExpression escaped(QStringLiteral("([\"`$\\\\])"));
  text.replace(escaped, QStringLiteral("\\\\1"));
  return u'"' + text + u'"';
}

QString DesktopEntry::StringValue(const QString& text) {
  QString value;
  for (const QChar c : text) {
    const auto escape =
        std::find_if(std::begin(kEscapes), std::end(kEscapes), [c](const Escape& e) { return e.character == c; });
    if (escape == std::end(kEscapes)) {
      value += c;
    } else {
      value += QLatin1String(escape->text);
    }
  }
  // A leading space is written as "\s": " x" becomes "\sx".
  if (value.startsWith(u' ')) value.replace(0, 1, QLatin1String("\\s"));
  return value;
}

QString DesktopEntry::ToText() const {
  // Quoted as an Exec argument first, then escaped as a string value, because the Exec key is
  // itself a string; a path with a space ends up in quotes.
  const QString program = StringValue(ExecArgument(ProgramPath));
  QStringList actionIds;
  for (const Action& action : kActions) {
    if (this->*action.flag) actionIds << QLatin1String(action.id);
  }
  QString text = QLatin1String(kMainGroup);
  text += QLatin1String("\nType=Application\nName=Lorvo Player\n");
  text += QLatin1String("Icon=") + StringValue(Icon) + u'\n';
  // "%F" asks the desktop to append the opened files' paths.
  text += QLatin1String("Exec=") + program + QLatin1String(" %F\n");
  text += QLatin1String("Terminal=false\nCategories=AudioVideo;Video;Audio;Player;\n");
  // Lists end with ';', and FromText drops the empty part this leaves.
  if (!MimeTypes.isEmpty()) text += QLatin1String("MimeType=") + MimeTypes.join(u';') + u';' + u'\n';
  if (!actionIds.isEmpty()) text += QLatin1String("Actions=") + actionIds.join(u';') + u';' + u'\n';
  for (const Action& action : kActions) {
    if (!(this->*action.flag)) continue;
    text += QLatin1String("\n[Desktop Action ") + QString::fromLatin1(action.id) + QLatin1String("]\n");
    text += QLatin1String("Name=") + QString::fromUtf8(action.caption) + u'\n';
    text += QLatin1String("Exec=") + program + QLatin1String(action.arguments) + QLatin1String(" %F\n");
  }
  return text;
}

DesktopEntry DesktopEntry::FromText(const QString& text) {
  DesktopEntry entry;
  bool inMain = false;
  for (const QString& raw : text.split(u'\n')) {
    const QString line = raw.trimmed();
    if (line.startsWith(u'[')) {
      inMain = line == QLatin1String(kMainGroup);
      continue;
    }
    const qsizetype eq = line.indexOf(u'=');
    // Keys count only inside [Desktop Entry]; lines without '=' or starting with it are skipped.
    if (!inMain || eq <= 0) continue;
    const QString key = line.left(eq).trimmed();
    const QString value = line.mid(eq + 1).trimmed();
    if (key == QLatin1String("MimeType")) entry.MimeTypes = ListValue(value);
    if (key != QLatin1String("Actions")) continue;
    const QStringList ids = ListValue(value);
    // Each Actions line sets both flags anew; without one they stay false.
    for (const Action& action : kActions) entry.*action.flag = ids.contains(QLatin1String(action.id));
  }
  return entry;
}

}  // namespace lorvo
