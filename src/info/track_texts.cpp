/*
 * Formats facts about a track's file and medium as short texts, each empty when its value is
 * missing or not positive, so callers can drop that line. The two size texts share UnitText and
 * ByteCount, and TrackHint composes the file texts with time texts into labelled lines, keeping
 * only those with a value.
 */
#include "info/track_texts.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <cmath>
#include <numeric>

#include "core/message_table.h"
#include "core/path_rules.h"
#include "core/time_text.h"

namespace lorvo {

namespace {

struct SizeUnit {
  int shift;
  const char16_t* name;
};
// Tried largest first, so UnitText takes the first unit the size reaches.
constexpr SizeUnit kSizeUnits[] = {{30, u" GB"}, {20, u" MB"}, {10, u" KB"}};

QString ByteCount(qint64 bytes, const QLocale& locale) { return WordingText(Wording::ByteCount).arg(locale.toString(bytes)); }

// The unit text of a size of at least a kilobyte; empty below. Fixed
// decimals carry no thousands separators.
QString UnitText(qint64 bytes, const QLocale& locale) {
  // Example: 1536 bytes is below 2^30 and 2^20, and 1536/1024 = 1.5 gives "1.50 KB"; 500 bytes
  // reaches no unit and gives empty, so the callers fall back to ByteCount.
  QLocale fixed = locale;
  fixed.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
  for (const SizeUnit& unit : kSizeUnits) {
    const double value = double(bytes) / double(qint64(1) << unit.shift);
    if (value >= 1.0) return fixed.toString(value, 'f', 2) + QString::fromUtf16(unit.name);
  }
  return {};
}

// A figure of 1e15 or more is printed as it is rather than converted to qint64 and reduced.
bool IsWhole(double value) { return value == std::floor(value) && value < 1e15; }

}  // namespace

QString DateText(const QString& fileName, const QLocale& locale) {
  const QFileInfo file(fileName);
  if (IsInternetAddress(fileName) || !file.exists()) return {};
  return locale.toString(file.lastModified(), QLocale::ShortFormat);
}

QString ShortSizeText(qint64 bytes, const QLocale& locale) {
  const QString unit = UnitText(bytes, locale);
  return unit.isEmpty() ? ByteCount(bytes, locale) : unit;
}

QString LongSizeText(qint64 bytes, const QLocale& locale) {
  const QString unit = UnitText(bytes, locale);
  return unit.isEmpty() ? ByteCount(bytes, locale) : unit + QStringLiteral(" (") + ByteCount(bytes, locale) + u')';
}

QString TypeText(const QString& fileName) {
  const QMimeType type = QMimeDatabase().mimeTypeForFile(fileName, QMimeDatabase::MatchExtension);
  return type.isDefault() ? QString() : type.comment();
}

QString AspectRatioText(double x, double y) {
  if (!(x > 0.0) || !(y > 0.0)) return {};
  if (IsWhole(x) && IsWhole(y)) {
    // Example: 1920 and 1080 have the divisor 120, giving "16:9"; 1.5 and 1 are not both whole and
    // give "1.5:1".
    const qint64 a = qint64(x), b = qint64(y), divisor = std::gcd(a, b);
    return QString::number(a / divisor) + u':' + QString::number(b / divisor);
  }
  return QString::number(x) + u':' + QString::number(y);
}

QString BitRateText(qint64 bitsPerSecond, const QLocale& locale) {
  if (bitsPerSecond <= 0) return {};
  if (bitsPerSecond < 1000) return locale.toString(bitsPerSecond) + QStringLiteral(" bps");
  // Integer division truncates: 128000 gives "128 kbps" and 1999 gives "1 kbps".
  return locale.toString(bitsPerSecond / 1000) + QStringLiteral(" kbps");
}

QString FrameRateText(double framesPerSecond, const QLocale& locale) {
  if (!(framesPerSecond > 0.0)) return {};
  return locale.toString(framesPerSecond, 'f', 2) + QStringLiteral(" fps");
}

QString TrackHint(const TrackHintEntry& entry, const QLocale& locale) {
  const bool file = !IsInternetAddress(entry.fileName);
  const QFileInfo info(entry.fileName);
  // Only a local regular file has a size; a folder, a missing file or an Internet address gives 0
  // and so no size line.
  const qint64 size = file && info.isFile() ? info.size() : 0;
  const auto time = [](int ms) { return ms > 0 ? TimeText(ms, true, true) : QString(); };
  // The track number is one-based from index and left out when the list draws it; the folder and
  // type lines need a local file, and a time of 0 or less leaves its line out.
  const struct {
    const char16_t* label;
    QString value;
  } lines[] = {
      {u"トラック: ", entry.showTrackInfo ? QString() : QString::number(entry.index + 1)},
      {u"名前: ", entry.caption},
      {u"場所: ", file && !entry.fileName.isEmpty() ? QDir::toNativeSeparators(info.absolutePath()) : QString()},
      {u"種類: ", file ? TypeText(entry.fileName) : QString()},
      {u"更新日時: ", DateText(entry.fileName, locale)},
      {u"サイズ: ", size > 0 ? ShortSizeText(size, locale) : QString()},
      {u"位置: ", time(entry.position)},
      {u"開始: ", time(entry.selStart)},
      {u"終了: ", time(entry.selEnd)},
      {u"長さ: ", time(entry.duration)},
  };
  QString hint;
  for (const auto& line : lines)
    if (!line.value.isEmpty()) hint += QString::fromUtf16(line.label) + line.value + u'\n';
  // Trailing blanks and line breaks go.
  qsizetype end = hint.size();
  while (end > 0 && hint[end - 1].isSpace()) --end;
  // Each line ends in a line break; the trimming drops the last one, along with any blanks that
  // end the last value.
  return hint.left(end);
}

}  // namespace lorvo
