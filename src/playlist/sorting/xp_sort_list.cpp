#include "playlist/sorting/xp_sort_list.h"

namespace lorvo {

void TXpSortList::Sort() {
  QStringList keys;
  keys.reserve(items_.size());
  for (const TrackEntry& item : items_) keys.append(item.Text);
  const TextComparer comparer(compareMode_, keys);
  CustomSort([&comparer](qsizetype a, qsizetype b) { return comparer.Compare(a, b); });
}

QStringList SortedNames(const QStringList& names, uint8_t compareMode) {
  TFileList items;
  items.reserve(names.size());
  for (const QString& name : names) items.append({name, 0});
  TXpSortList sorted(std::move(items), compareMode);
  sorted.Sort();
  QStringList order;
  order.reserve(names.size());
  for (const TrackEntry& item : sorted.Items()) order << item.Text;
  return order;
}

}  // namespace lorvo
