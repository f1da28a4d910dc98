#pragma once
// A list of texts, each with its integer (the play list's Duration), that
// sorts by a comparison of item positions, shuffles and reverses itself.
#include <QRandomGenerator>
#include <QString>
#include <cstdint>
#include <functional>

#include "playlist/file_list.h"

namespace lorvo {

enum SortAlgorithm : uint8_t { kQuickSort = 0, kMergeSort = 2 };

class TSortList {
 public:
  // Compares the items at two positions, as they were when the sort began.
  using Comparison = std::function<int(qsizetype, qsizetype)>;

  explicit TSortList(TFileList items = {}) : items_(std::move(items)) {}
  virtual ~TSortList() = default;

  const TFileList& Items() const { return items_; }
  TFileList TakeItems() { return std::move(items_); }
  qsizetype Count() const { return items_.size(); }

  bool Reversed() const { return reversed_; }
  void SetReversed(bool reversed) { reversed_ = reversed; }
  uint8_t Algorithm() const { return algorithm_; }
  void SetAlgorithm(uint8_t algorithm) { algorithm_ = algorithm; }

  // Runs the chosen algorithm; with Reversed set the list is reversed after.
  // The merge sort takes the right item on ties, so equal keys come out in the
  // reverse of their former order and a second sort restores it.
  void CustomSort(const Comparison& compare);
  // Copies item b (text and integer) over item a.
  void CopyItem(qsizetype a, qsizetype b);
  // Exchanges two uniformly drawn items `count` times (0: the item count).
  void Shuffle(qsizetype count = 0);
  void Shuffle(qsizetype count, QRandomGenerator& random);
  void Reverse();
  // Linear search; case is ignored for ASCII letters unless `cs` says otherwise.
  qsizetype IndexOf(QStringView text, Qt::CaseSensitivity cs = Qt::CaseInsensitive) const;

 protected:
  TFileList items_;

 private:
  bool reversed_ = false;
  uint8_t algorithm_ = kQuickSort;
};

}  // namespace lorvo
