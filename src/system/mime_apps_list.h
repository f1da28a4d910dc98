#pragma once
// The user's mimeapps.list, edited line by line: a change touches only the
// value of the one line it concerns, or adds or removes that line; every other
// byte (comments, other groups, order, each line's own ending, a missing
// final newline) is written back as it was read. Keys are compared exactly.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace lorvo {

class MimeAppsList {
 public:
  enum class LoadResult { Loaded, Missing, Unreadable };

  static MimeAppsList FromBytes(const QByteArray& bytes);
  QByteArray ToBytes() const;
  LoadResult Load(const QString& path);
  // The whole file or nothing.
  bool Save(const QString& path) const;

  bool IsEmpty() const { return lines_.empty(); }
  bool HasGroup(QStringView group) const;
  // A key's value is that of its last line among the group's headers, as the
  // desktop reads a key given twice.
  std::optional<QString> Value(QStringView group, QStringView key) const;
  QStringList Keys(QStringView group) const;
  // Replaces the value of that line, or adds a line after the last key of the
  // group's last header, or the group at the end of the file.
  void SetValue(QStringView group, QStringView key, const QString& value);
  // Removes the line Value() reads.
  void RemoveKey(QStringView group, QStringView key);
  // Removes the group's last header when nothing follows it in its group.
  void RemoveEmptyGroup(QStringView group);

 private:
  struct Line {
    QByteArray text;  // without its line ending
    QByteArray end;   // "\n", "\r\n", or empty for a last line without one
  };
  std::optional<size_t> LastHeader(QStringView group) const;
  // The index of the next header after `header`, or the end of the file.
  size_t GroupEnd(size_t header) const;
  std::optional<size_t> KeyLine(QStringView group, QStringView key) const;
  void InsertLine(size_t at, const QByteArray& text);
  void EraseLine(size_t at);
  QByteArray LineEnding() const;

  std::vector<Line> lines_;
};

}  // namespace lorvo
