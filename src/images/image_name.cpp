/*
 * Builds frame file names from a caption and a position, and checks that a name lies directly in
 * its folder. The caption is sanitised first and then cut, so that the whole name with its
 * position suffix fits in 255 UTF-8 bytes.
 */
#include "images/image_name.h"

#include <QDir>
#include <QFileInfo>

namespace lorvo {

namespace {

constexpr int kNameBytes = 255;  // NAME_MAX of the usual file systems

QString TwoDigits(int64_t value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

bool Unsafe(QChar c) {
  return c.unicode() < 0x20 || c.unicode() == 0x7f || QStringView(u"/\\:*?\"<>|").contains(c);
}

QString Sanitised(const QString& caption) {
  QString name;
  name.reserve(caption.size());
  for (QChar c : caption) name += Unsafe(c) ? QLatin1Char('_') : c;
  qsizetype start = 0;
  while (start < name.size() && (name[start] == QLatin1Char('.') || name[start].isSpace())) ++start;
  return name.mid(start);
}

// The longest start of text whose UTF-8 form takes at most `bytes`, never
// splitting a surrogate pair.
QString CutToBytes(const QString& text, qsizetype bytes) {
  qsizetype used = 0, end = 0;
  while (end < text.size()) {
    // A high surrogate in the last place is taken on its own.
    const qsizetype width = text[end].isHighSurrogate() && end + 1 < text.size() ? 2 : 1;
    const qsizetype size = text.mid(end, width).toUtf8().size();
    if (used + size > bytes) break;
    used += size;
    end += width;
  }
  return text.left(end);
}

}  // namespace

QString ImagePositionText(int32_t positionMs, int32_t lengthMs) {
  const int64_t position = std::max<int64_t>(positionMs, 0);
  const QString seconds = TwoDigits(position / 1000 % 60) + QLatin1Char('s');
  const QString ms = QStringLiteral("%1ms").arg(position % 1000, 3, 10, QLatin1Char('0'));
  // The length picks the pattern: for 65432 ms a 90-second track gives "01m05s432ms" and a
  // 30-second one "05s432ms".
  if (lengthMs >= 3600000)
    return TwoDigits(position / 3600000) + QLatin1Char('h') + TwoDigits(position / 60000 % 60) + QLatin1Char('m') +
           seconds + ms;
  if (lengthMs / 60000 % 60 != 0) return TwoDigits(position / 60000 % 60) + QLatin1Char('m') + seconds + ms;
  if (lengthMs / 1000 % 60 != 0) return seconds + ms;
  return ms;
}

QString ImageFileName(const QString& caption, int32_t positionMs, int32_t lengthMs, const QString& extension) {
  const QString suffix = QStringLiteral(" (") + ImagePositionText(positionMs, lengthMs) + QLatin1Char(')') + extension;
  // The suffix is reserved first: " (03s004ms).jpg" takes 15 bytes, which leaves 240 for the
  // caption.
  const QString base = CutToBytes(Sanitised(caption), std::max<qsizetype>(0, kNameBytes - suffix.toUtf8().size()));
  // A caption with nothing left still names the frame by its position.
  return (base.isEmpty() ? QStringLiteral("_") : base) + suffix;
}

QString ImagePathInside(const QString& folder, const QString& fileName) {
  // Names that are or contain a path step are refused, and the cleaned path must still have the
  // folder itself as its parent.
  if (fileName.isEmpty() || fileName == QLatin1String(".") || fileName == QLatin1String("..") ||
      fileName.contains(QLatin1Char('/')))
    return {};
  const QDir dir(folder);
  const QString path = QDir::cleanPath(dir.absoluteFilePath(fileName));
  return QFileInfo(path).absolutePath() == dir.absolutePath() ? path : QString();
}

}  // namespace lorvo
