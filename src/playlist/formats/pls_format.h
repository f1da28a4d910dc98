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
  // More entries than any real list holds: a count above it reads this many.
  static constexpr int kMaxEntries = 1'000'000;

  struct ReadResult {
    TFileList entries;
    bool capped = false;  // NumberOfEntries was above kMaxEntries
  };

  // Nothing unless the section has a NumberOfEntries above 0. Reads the
  // File keys present up to that count, in number order, so a huge count
  // costs nothing. A "Title" key of the same number becomes the caption of
  // an entry that has none. Lengths are not stored.
  static std::optional<ReadResult> Read(QStringView text);
  // The file text with the section "playlist" replaced and moved to the end;
  // the other sections of `existing` stay as they are.
  static QString Write(QStringView existing, const TFileList& entries);
};

}  // namespace lorvo
