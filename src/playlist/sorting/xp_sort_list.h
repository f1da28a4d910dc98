#pragma once
// A sort list whose plain sort uses one of the three name comparisons.
#include "playlist/sorting/sort_list.h"
#include "playlist/sorting/text_compare.h"

namespace lorvo {

class TXpSortList : public TSortList {
 public:
  explicit TXpSortList(TFileList items = {}, uint8_t compareMode = kLocaleCompare)
      : TSortList(std::move(items)), compareMode_(compareMode) {}

  uint8_t CompareMode() const { return compareMode_; }
  void SetCompareMode(uint8_t mode) { compareMode_ = mode; }

  // Sorts the item texts with the chosen comparison and algorithm.
  void Sort();

 private:
  uint8_t compareMode_;
};

}  // namespace lorvo
