#pragma once
// PLS play lists: the INI section "playlist" with "NumberOfEntries" and the
// keys "File1" to "FileN", each holding a track text. The section is read
// with the settings file's conventions (names ignore case, the first of a
// repeated key wins) through a keyed table, so a list of any length loads in
// linear time.
#include <QString>
#include <optional>

#include "playlist/file_list.h"

namespace lorvo {

class PlsFormat {
 public:
  // Nothing unless the section has a NumberOfEntries above 0. Reads up to
  // the highest File key present, so a huge count cannot make it loop; a
  // missing key in between gives an empty entry. Lengths are not stored.
  static std::optional<TFileList> Read(QStringView text);
  // The file text with the section "playlist" replaced and moved to the end;
  // the other sections of `existing` stay as they are.
  static QString Write(QStringView existing, const TFileList& entries);
};

}  // namespace lorvo
