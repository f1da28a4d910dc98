#include "playlist/formats/m3u_format.h"

#include <algorithm>
#include <limits>

#include "playlist/track_text.h"

namespace lorvo {
namespace {

constexpr QStringView kHeader = u"#EXTM3U";
constexpr QStringView kLengthTag = u"#EXTINF:";

// The seconds of an "#EXTINF:" line as a Duration: milliseconds when
// positive, the number itself otherwise, 0 when it is not a number. A length
// beyond the 32-bit range is the longest one whole seconds can write back.
int32_t LengthOf(QStringView line) {
  const qsizetype comma = line.indexOf(u',');
  if (comma < 0) return 0;
  bool ok = false;
  const qlonglong seconds = line.sliced(kLengthTag.size(), comma - kLengthTag.size()).toLongLong(&ok);
  if (!ok) return 0;
  constexpr qlonglong kMax = std::numeric_limits<int32_t>::max() / 1000 * 1000;
  constexpr qlonglong kMin = std::numeric_limits<int32_t>::min();
  const qlonglong value = seconds > 0 ? (seconds > kMax / 1000 ? kMax : seconds * 1000) : seconds;
  return static_cast<int32_t>(std::clamp(value, kMin, kMax));
}

// The title after the length, as other players write it.
QString TitleOf(QStringView line) {
  const qsizetype comma = line.indexOf(u',');
  return comma < 0 ? QString() : line.sliced(comma + 1).trimmed().toString();
}

// A line as read, without the blanks that may indent a comment: the same
// blanks (controls and spaces) a track name loses, so that a line reading as
// a name beginning with "#" is a comment here too and never comes back from
// the file written of it as one.
QStringView Unindented(QStringView line) {
  qsizetype i = 0;
  while (i < line.size() && line[i].unicode() >= 1 && line[i].unicode() <= u' ') ++i;
  return line.sliced(i);
}

bool IsComment(QStringView line) { return Unindented(line).startsWith(u'#'); }
bool IsLengthLine(QStringView line) { return Unindented(line).startsWith(kLengthTag, Qt::CaseInsensitive); }

// Other players' layout: a length line comes before the first entry.
bool LengthLinesLead(const QList<QStringView>& lines) {
  for (QStringView line : lines) {
    if (line.isEmpty()) continue;
    if (!IsComment(line)) return false;
    if (IsLengthLine(line)) return true;
  }
  return false;
}

// This program's own layout: walked from the end so that a length line
// reaches the entry before it.
TFileList ReadEntryThenLength(const QList<QStringView>& lines) {
  std::vector<int32_t> lengths(lines.size(), 0);
  TFileList entries;
  for (qsizetype i = lines.size() - 1; i >= 0; --i) {
    const QStringView line = lines[i];
    if (line.isEmpty()) continue;
    if (IsComment(line)) {
      if (i > 0 && IsLengthLine(line)) lengths[i - 1] = LengthOf(Unindented(line));
      continue;
    }
    entries.append({line.toString(), lengths[i]});
  }
  std::reverse(entries.begin(), entries.end());
  return entries;
}

// Other players' layout: each length line and its title describe the entry
// after it. There a negative length means "unknown", never a failed track.
TFileList ReadLengthThenEntry(const QList<QStringView>& lines) {
  TFileList entries;
  int32_t length = 0;
  QString title;
  for (QStringView line : lines) {
    if (line.isEmpty()) continue;
    if (IsComment(line)) {
      if (IsLengthLine(line)) {
        length = std::max(LengthOf(Unindented(line)), 0);
        title = TitleOf(Unindented(line));
      }
      continue;
    }
    entries.append({WithDefaultCaption(line.toString(), title), length});
    length = 0;
    title.clear();
  }
  return entries;
}

}  // namespace

QList<QStringView> StoredLines(QStringView text) {
  QList<QStringView> lines;
  qsizetype start = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] != u'\r' && text[i] != u'\n') continue;
    lines.append(text.sliced(start, i - start));
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.append(text.sliced(start));
  return lines;
}

std::optional<TFileList> M3uFormat::Read(QStringView text) {
  const QList<QStringView> lines = StoredLines(text);
  TFileList entries = LengthLinesLead(lines) ? ReadLengthThenEntry(lines) : ReadEntryThenLength(lines);
  if (entries.isEmpty()) return std::nullopt;
  return entries;
}

QString M3uFormat::Write(const TFileList& entries) {
  QString text = kHeader.toString() + QStringLiteral("\r\n");
  qsizetype size = text.size();
  for (const TrackEntry& entry : entries) size += entry.Text.size() + 24;
  text.reserve(size);
  for (const TrackEntry& entry : entries) {
    const int32_t seconds = entry.Duration < 0 ? entry.Duration : entry.Duration / 1000;
    text += entry.Text;
    text += QStringLiteral("\r\n#EXTINF:");
    text += QString::number(seconds);
    text += QStringLiteral(",\r\n");
  }
  return text;
}

}  // namespace lorvo
