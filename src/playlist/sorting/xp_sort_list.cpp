/*
 * Sorts the list by copying each item's text into a key list, which a TextComparer in the chosen
 * mode orders through CustomSort.
 */
#include "playlist/sorting/xp_sort_list.h"

namespace lorvo {

void TXpSortList::Sort() {
  QStringList keys;
  keys.reserve(items_.size());
  for (const TrackEntry& item : items_) keys.append(item.Text);
  const TextComparer comparer(compareMode_, keys);
  CustomSort([&comparer](qsizetype a, qsizetype b) { return comparer.Compare(a, b); });
}

}  // namespace lorvo
