#pragma once
// M3U play lists: "#EXTM3U", then per entry its track text followed by an
// "#EXTINF:<seconds>," line describing the entry before it. Other players
// write each "#EXTINF:<seconds>,<title>" line before its entry instead; a file
// whose first length line comes before its first entry is read that way.
#include <QString>
#include <optional>

#include "playlist/file_list.h"

namespace lorvo {

class M3uFormat {
 public:
  // Nothing when no line is an entry (neither empty nor a comment; a comment
  // may be indented with blanks).
  static std::optional<TFileList> Read(QStringView text);
  // The whole file, lines ended by CR LF.
  static QString Write(const TFileList& entries);
};

// Splits stored text into lines at CR LF, CR or LF.
QList<QStringView> StoredLines(QStringView text);

}  // namespace lorvo
