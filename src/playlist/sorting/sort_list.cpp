/*
 * Sorts by ordering a vector of item positions with the caller's comparison, then rebuilds the
 * list in that order, so the comparison sees the positions from before the sort. The algorithm
 * field chooses merge sort or std::sort, and the Reversed flag turns either result around. Shuffle
 * and Reverse change the items in place.
 */
#include "playlist/sorting/sort_list.h"

#include <QDateTime>
#include <algorithm>
#include <vector>

namespace lorvo {
namespace {

using Order = std::vector<qsizetype>;

// Bounds are inclusive, and work must be as long as order. On a tie the right index wins: with
// equal items at positions 0 and 1, the merge gives 1, 0.
void MergeSort(Order& order, Order& work, qsizetype first, qsizetype last, const TSortList::Comparison& compare) {
  if (last - first < 1) return;
  const qsizetype middle = (first + last) / 2;
  MergeSort(order, work, first, middle, compare);
  MergeSort(order, work, middle + 1, last, compare);
  qsizetype left = first, right = middle + 1, out = first;
  while (left <= middle && right <= last)
    work[out++] = compare(order[left], order[right]) < 0 ? order[left++] : order[right++];
  while (left <= middle) work[out++] = order[left++];
  while (right <= last) work[out++] = order[right++];
  // Copies the merged run back, so the enclosing merge reads it from order.
  std::copy(work.begin() + first, work.begin() + last + 1, order.begin() + first);
}

bool AsciiEqualIgnoringCase(QStringView a, QStringView b) {
  if (a.size() != b.size()) return false;
  for (qsizetype i = 0; i < a.size(); ++i) {
    char16_t x = a[i].unicode(), y = b[i].unicode();
    // Only A to Z fold, so "É" and "é" stay different.
    if (x >= u'A' && x <= u'Z') x += 32;
    if (y >= u'A' && y <= u'Z') y += 32;
    if (x != y) return false;
  }
  return true;
}

}  // namespace

void TSortList::CustomSort(const Comparison& compare) {
  const qsizetype count = items_.size();
  if (count > 1) {
    Order order(count);
    for (qsizetype i = 0; i < count; ++i) order[i] = i;
    if (algorithm_ == kMergeSort) {
      Order work(count);
      MergeSort(order, work, 0, count - 1, compare);
    } else {
      std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return compare(a, b) < 0; });
    }
    TFileList sorted;
    sorted.reserve(count);
    for (qsizetype i : order) sorted.append(std::move(items_[i]));
    items_ = std::move(sorted);
  }
  // Also applies to a list of one item or none, where it changes nothing.
  if (reversed_) Reverse();
}

void TSortList::CopyItem(qsizetype a, qsizetype b) {
  if (a < 0 || b < 0 || a >= items_.size() || b >= items_.size()) return;
  items_[a] = items_[b];
}

void TSortList::Shuffle(qsizetype count) {
  QRandomGenerator random(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
  Shuffle(count, random);
}

void TSortList::Shuffle(qsizetype count, QRandomGenerator& random) {
  const qsizetype size = items_.size();
  if (size < 2) return;
  if (count <= 0) count = size;
  for (qsizetype i = 0; i < count; ++i) {
    // Both positions are drawn for each swap; when a equals b that step has no effect.
    const qsizetype a = random.bounded(size), b = random.bounded(size);
    items_.swapItemsAt(a, b);
  }
}

void TSortList::Reverse() { std::reverse(items_.begin(), items_.end()); }

qsizetype TSortList::IndexOf(QStringView text, Qt::CaseSensitivity cs) const {
  for (qsizetype i = 0; i < items_.size(); ++i)
    if (cs == Qt::CaseSensitive ? items_[i].Text == text : AsciiEqualIgnoringCase(items_[i].Text, text)) return i;
  return -1;
}

}  // namespace lorvo
