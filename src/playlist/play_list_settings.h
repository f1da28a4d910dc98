#pragma once
// The settings the play list reads, with their stored defaults.
#include <cstdint>

namespace lorvo {

inline constexpr int kRandomPlayMode = 6;

struct PlayListSettings {
  bool ShowExt = true;
  uint8_t ResumeMode = 2;  // 0 never, 1 history, 2 history and opened files, 3 always
  bool ForcePlay = true;   // a restored state always plays
  bool AutoSave = false;   // write an edited play list file back when the list's origin changes
  bool FindDirectory = true;
  bool FindSameType = true;
  uint8_t PlayMode = 3;
  // Set by history navigation while it opens an entry: the current list is
  // tried before a list is loaded.
  bool HistoryNavigation = false;
};

}  // namespace lorvo
