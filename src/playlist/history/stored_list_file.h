#pragma once
// The history, favorites and search history files: one line per entry, code
// page 932 with CR LF (UTF-8 with a byte-order mark when a name needs it).
// Names inside are resolved against the file's folder when read and may be
// written relative to it.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace lorvo {

class PlayListFile;

// Shared by the history, favorites and search history.
struct StoredListSettings {
  int HistoryMax = 1000;  // most history and search entries kept; negative for no limit
  bool RelativePath = false;
};

enum class StoredList { History, Favorites, Search };

struct StoredListRead {
  enum class Status {
    Read,     // lines holds the file's entries
    Missing,  // no such file: the list starts empty
    Failed,   // unreadable or no reader accepted it: the list stays as it was
  };
  Status status = Status::Missing;
  QStringList lines;
};

class StoredListFile {
 public:
  // A file with a play list extension is imported through `importer` (its
  // entries' lengths ignored); without an importer it fails.
  static StoredListRead Read(StoredList kind, const QString& path, const PlayListFile* importer = nullptr);
  // The entries held by a file's bytes; `path` gives the folder names resolve against.
  static QStringList Parse(StoredList kind, const QString& path, const QByteArray& bytes);
  // The bytes of a file holding `lines`, names made relative to the file's
  // folder when `relativePath` is on.
  static QByteArray Bytes(StoredList kind, const QString& path, const QStringList& lines, bool relativePath);
  // Writes the file whole or not at all.
  static bool Write(StoredList kind, const QString& path, const QStringList& lines, bool relativePath);
};

// A favorites entry that shows as a separator and is never opened.
inline constexpr QStringView kFavoriteSeparator = u"-";

}  // namespace lorvo
