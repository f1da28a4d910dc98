/*
 * Reads and writes play list text in the M3U layout as a TFileList of track texts with lengths.
 * Read splits the text into lines at any line break and walks them from the end, so that each
 * "#EXTINF:" line gives its seconds, as milliseconds, to the line before it. Write puts a header
 * first and then, for each entry, its text followed by its "#EXTINF:" line, which is the order
 * Read expects.
 */
#include "playlist/m3u_format.h"

#include <algorithm>
#include <limits>

namespace lorvo {
namespace {

constexpr QStringView kHeader = u"#EXTM3U";
constexpr QStringView kLengthTag = u"#EXTINF:";

// The seconds of an "#EXTINF:" line as a Duration: milliseconds when
// positive, the number itself otherwise, 0 when it is not a number.
int32_t LengthOf(QStringView line) {
  const qsizetype comma = line.indexOf(u',');
  if (comma < 0) return 0;
  bool ok = false;
  // The number sits between the tag and the first comma: "#EXTINF:215,Title" gives 215, which
  // becomes 215000.
  const qlonglong seconds = line.sliced(kLengthTag.size(), comma - kLengthTag.size()).toLongLong(&ok);
  if (!ok) return 0;
  constexpr qlonglong kMax = std::numeric_limits<int32_t>::max(), kMin = std::numeric_limits<int32_t>::min();
  // Seconds above kMax / 1000 (2147483) saturate instead of overflowing when multiplied; zero and
  // negative values pass through unscaled and are clamped below.
  const qlonglong value = seconds > 0 ? (seconds > kMax / 1000 ? kMax : seconds * 1000) : seconds;
  return static_cast<int32_t>(std::clamp(value, kMin, kMax));
}

}  // namespace

QList<QStringView> StoredLines(QStringView text) {
  QList<QStringView> lines;
  qsizetype start = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] != u'\r' && text[i] != u'\n') continue;
    lines.append(text.sliced(start, i - start));
    // CR LF counts as one break, while a lone CR or LF each ends a line; empty lines stay in the
    // list as empty views.
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  // A last line without a line break still counts.
  if (start < text.size()) lines.append(text.sliced(start));
  return lines;
}

std::optional<TFileList> M3uFormat::Read(QStringView text) {
  const QList<QStringView> lines = StoredLines(text);
  // Walked from the end so that a length line reaches the entry before it.
  std::vector<int32_t> lengths(lines.size(), 0);
  TFileList entries;
  for (qsizetype i = lines.size() - 1; i >= 0; --i) {
    const QStringView line = lines[i];
    if (line.isEmpty()) continue;
    if (line.startsWith(u'#')) {
      // The length line at i belongs to the line at i - 1, which the backward walk reaches next; a
      // length line at index 0 has no entry and is dropped.
      if (i > 0 && line.startsWith(kLengthTag, Qt::CaseInsensitive)) lengths[i - 1] = LengthOf(line);
      continue;
    }
    entries.append({line.toString(), lengths[i]});
  }
  // Text with no entry lines, such as a header alone, gives no list.
  if (entries.isEmpty()) return std::nullopt;
  std::reverse(entries.begin(), entries.end());
  return entries;
}

QString M3uFormat::Write(const TFileList& entries) {
  QString text = kHeader.toString() + QStringLiteral("\r\n");
  qsizetype size = text.size();
  // 24 extra characters per entry are reserved for the tag, the number and the two line breaks.
  for (const TrackEntry& entry : entries) size += entry.Text.size() + 24;
  text.reserve(size);
  for (const TrackEntry& entry : entries) {
    // Milliseconds become whole seconds, truncated (215999 gives 215); negative lengths are
    // written as they are, as Read takes them back.
    const int32_t seconds = entry.Duration < 0 ? entry.Duration : entry.Duration / 1000;
    text += entry.Text;
    text += QStringLiteral("\r\n#EXTINF:");
    text += QString::number(seconds);
    text += QStringLiteral(",\r\n");
  }
  return text;
}

}  // namespace lorvo
