/*
 * Moves the entries into a sort list whose file names end at "/", runs the mode's sort there and
 * hands the result back. Reversal works on the entries directly.
 */
#include "playlist/sorting/play_list_sort.h"

#include <algorithm>

#include "playlist/sorting/file_sort_list.h"

namespace lorvo {

bool SortPlayList(TFileList& entries, uint8_t mode, const SortSettings& settings, const CaptionKey& caption) {
  // Returns before the move, so a rejected call leaves the entries untouched.
  if (entries.size() < 2 || mode == kSortNone || mode >= kSortModeCount) return false;
  FileSortList list(std::move(entries), u'/', settings.SortCompare);
  list.SetReversed(settings.Reversed());
  switch (mode) {
    case kSortShuffle: list.Shuffle(); break;
    case kSortPath: list.SortByPath(); break;
    // A caption key replaces the file name here and is sorted without the secondary name pass.
    case kSortName: caption ? list.SortByKey(caption) : list.SortByName(); break;
    case kSortType: list.SortByType(); break;
    case kSortSize: list.SortBySize(); break;
    case kSortTime: list.SortByTime(); break;
  }
  entries = list.TakeItems();
  return true;
}

bool ReversePlayList(TFileList& entries) {
  if (entries.size() < 2) return false;
  std::reverse(entries.begin(), entries.end());
  return true;
}

}  // namespace lorvo
