#pragma once
// Reading and writing play list files (M3U, PLS, ASX). Files are byte text in
// code page 932 with CR LF lines, or UTF-8 with a byte-order mark when code
// page 932 cannot hold a name; ".m3u8" files are UTF-8, and so is any list
// that is valid UTF-8 beyond ASCII. Names inside are relative to the file's
// folder.
#include <QString>
#include <optional>

#include "playlist/file_list.h"

namespace lorvo {

class FileTypes;

class PlayListFile {
 public:
  explicit PlayListFile(const FileTypes& types) : types_(types) {}

  // The entries of a play list file, made absolute; nothing when the file is
  // missing or no reader recognised it.
  std::optional<TFileList> ReadPlayListFile(const QString& path) const;
  // The same from the file's bytes; `path` names the format and the folder.
  std::optional<TFileList> ReadPlayListBytes(const QString& path, const QByteArray& bytes) const;

  // Writes `entries` whole in the format of the file's extension, names made
  // relative to its folder when `relativePath` is on. False when the
  // extension names no format or the file could not be written.
  bool WritePlayListFile(const QString& path, const TFileList& entries, bool relativePath) const;
  // The bytes that would be written; nothing for an unknown extension.
  std::optional<QByteArray> PlayListBytes(const QString& path, const TFileList& entries, bool relativePath,
                                          const QByteArray& existing = {}) const;

  // The reader tried for a file given under another play list extension.
  enum class Format { M3u, Pls, Asx };
  static std::optional<Format> FormatOf(const QString& path);

 private:
  std::optional<TFileList> Parse(Format format, const QString& path, QStringView text) const;
  std::optional<TFileList> ParseUnknown(const QString& path, QStringView text) const;

  const FileTypes& types_;
};

}  // namespace lorvo
