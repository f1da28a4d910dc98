/*
 * Keeps mimeapps.list as a list of lines, each with its own text and line ending, so a file that
 * is read and written back unchanged gives the same bytes. Lookups scan the lines each time; group
 * headers decide whether the following key lines count, and when a group or key appears more than
 * once the last one wins. Edits change one line's value part, or insert or erase whole lines,
 * keeping the file's line ending style and whether its last line ends with a newline.
 */
#include "system/mime_apps_list.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace lorvo {
namespace {

// Only spaces and tabs are skipped.
QByteArray LeftTrimmed(const QByteArray& text) {
  qsizetype i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  return text.mid(i);
}

// The group a header line opens, or nothing for any other line.
std::optional<QByteArray> HeaderName(const QByteArray& text) {
  const QByteArray t = text.trimmed();
  // "  [Default Applications] " gives "Default Applications"; "[]" gives an empty name.
  if (t.size() < 2 || !t.startsWith('[') || !t.endsWith(']')) return std::nullopt;
  return t.mid(1, t.size() - 2);
}

// The key of a "key=value" line; comments and other lines have none.
std::optional<QByteArray> KeyOf(const QByteArray& text) {
  const QByteArray t = LeftTrimmed(text);
  const qsizetype eq = t.indexOf('=');
  // "=x" (eq 0) and a line without "=" (eq -1) have no key, and neither has a comment line.
  if (t.startsWith('#') || eq <= 0) return std::nullopt;
  // "a/b = x" gives the key "a/b".
  return t.left(eq).trimmed();
}

// Where the value of a key line starts: after "=" and the blanks behind it.
qsizetype ValueStart(const QByteArray& text) {
  // Only called on key lines, so "=" is present; in "a/b=  x" the value starts at index 6.
  qsizetype i = text.indexOf('=') + 1;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  return i;
}

}  // namespace

MimeAppsList MimeAppsList::FromBytes(const QByteArray& bytes) {
  MimeAppsList list;
  qsizetype start = 0;
  // "a\r\nb" gives the lines ("a", "\r\n") and ("b", ""); "a\n" gives only ("a", "\n") with no
  // empty trailing line; empty bytes give no lines.
  while (start < bytes.size()) {
    const qsizetype newline = bytes.indexOf('\n', start);
    if (newline < 0) {
      list.lines_.push_back({bytes.mid(start), {}});
      break;
    }
    // The newline > start check keeps an empty line from reading the byte before it.
    const bool crlf = newline > start && bytes[newline - 1] == '\r';
    const qsizetype textEnd = crlf ? newline - 1 : newline;
    list.lines_.push_back({bytes.mid(start, textEnd - start), crlf ? QByteArray("\r\n") : QByteArray("\n")});
    start = newline + 1;
  }
  return list;
}

QByteArray MimeAppsList::ToBytes() const {
  QByteArray bytes;
  for (const Line& line : lines_) bytes += line.text + line.end;
  return bytes;
}

MimeAppsList::LoadResult MimeAppsList::Load(const QString& path) {
  // Cleared first, so a Missing or Unreadable result leaves an empty list.
  lines_.clear();
  QFile file(path);
  if (!file.exists()) return LoadResult::Missing;
  if (!file.open(QIODevice::ReadOnly)) return LoadResult::Unreadable;
  *this = FromBytes(file.readAll());
  return LoadResult::Loaded;
}

bool MimeAppsList::Save(const QString& path) const {
  QDir().mkpath(QFileInfo(path).path());
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  const QByteArray bytes = ToBytes();
  if (file.write(bytes) != bytes.size()) {
    // Cancelling leaves the target file as it was.
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

bool MimeAppsList::HasGroup(QStringView group) const { return LastHeader(group).has_value(); }

// Chooses the last header, the same group whose keys KeyLine finds last.
std::optional<size_t> MimeAppsList::LastHeader(QStringView group) const {
  const QByteArray name = group.toUtf8();
  std::optional<size_t> found;
  for (size_t i = 0; i < lines_.size(); ++i) {
    if (HeaderName(lines_[i].text) == name) found = i;
  }
  return found;
}

// One past the group's last line: the next header, or the end of the list.
size_t MimeAppsList::GroupEnd(size_t header) const {
  size_t i = header + 1;
  while (i < lines_.size() && !HeaderName(lines_[i].text)) ++i;
  return i;
}

std::optional<size_t> MimeAppsList::KeyLine(QStringView group, QStringView key) const {
  const QByteArray groupName = group.toUtf8();
  const QByteArray keyName = key.toUtf8();
  std::optional<size_t> found;
  bool inGroup = false;
  for (size_t i = 0; i < lines_.size(); ++i) {
    if (const auto header = HeaderName(lines_[i].text)) {
      inGroup = *header == groupName;
    } else if (inGroup && KeyOf(lines_[i].text) == keyName) {
      found = i;
    }
  }
  return found;
}

std::optional<QString> MimeAppsList::Value(QStringView group, QStringView key) const {
  const auto line = KeyLine(group, key);
  if (!line) return std::nullopt;
  const QByteArray& text = lines_[*line].text;
  return QString::fromUtf8(text.mid(ValueStart(text)));
}

QStringList MimeAppsList::Keys(QStringView group) const {
  const QByteArray groupName = group.toUtf8();
  QStringList keys;
  bool inGroup = false;
  for (const Line& line : lines_) {
    if (const auto header = HeaderName(line.text)) {
      inGroup = *header == groupName;
    } else if (const auto key = KeyOf(line.text); inGroup && key) {
      const QString name = QString::fromUtf8(*key);
      if (!keys.contains(name)) keys << name;
    }
  }
  return keys;
}

void MimeAppsList::SetValue(QStringView group, QStringView key, const QString& value) {
  if (const auto line = KeyLine(group, key)) {
    QByteArray& text = lines_[*line].text;
    // Keeps the key and the spacing before the value, so "a/b = x.desktop;" set to "y;" gives "a/b
    // = y;".
    text = text.left(ValueStart(text)) + value.toUtf8();
    return;
  }
  const QByteArray keyLine = key.toUtf8() + '=' + value.toUtf8();
  const auto header = LastHeader(group);
  if (!header) {
    // A missing group is appended at the end of the file.
    InsertLine(lines_.size(), '[' + group.toUtf8() + ']');
    InsertLine(lines_.size(), keyLine);
    return;
  }
  // The new key goes right after the last key line of the last such group, or right after the
  // header when it has no keys, so comments or blank lines behind the keys stay behind them.
  size_t at = *header + 1;
  for (size_t i = at; i < GroupEnd(*header); ++i) {
    if (KeyOf(lines_[i].text)) at = i + 1;
  }
  InsertLine(at, keyLine);
}

void MimeAppsList::RemoveKey(QStringView group, QStringView key) {
  if (const auto line = KeyLine(group, key)) EraseLine(*line);
}

void MimeAppsList::RemoveEmptyGroup(QStringView group) {
  const auto header = LastHeader(group);
  // Only a header followed directly by another header or the end is removed; a comment or blank
  // line keeps the group.
  if (header && GroupEnd(*header) == *header + 1) EraseLine(*header);
}

// The first non-empty ending, or "\n" when no line has one.
QByteArray MimeAppsList::LineEnding() const {
  for (const Line& line : lines_) {
    if (!line.end.isEmpty()) return line.end;
  }
  return "\n";
}

// A file that ended without a line ending keeps ending without one: the line
// added behind it takes that place, and gives it back when it is removed.
void MimeAppsList::InsertLine(size_t at, const QByteArray& text) {
  QByteArray end = LineEnding();
  // For example, "a=b" with no ending, plus an appended "c=d", gives "a=b\n" and then "c=d" with
  // no ending.
  if (at == lines_.size() && !lines_.empty() && lines_.back().end.isEmpty()) {
    lines_.back().end = end;
    end.clear();
  }
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), Line{text, end});
}

void MimeAppsList::EraseLine(size_t at) {
  // When the last line without an ending is erased, the line before it gives up its ending, so
  // "a=b\nc=d" becomes "a=b" again.
  if (at + 1 == lines_.size() && lines_[at].end.isEmpty() && at > 0) lines_[at - 1].end.clear();
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(at));
}

}  // namespace lorvo
