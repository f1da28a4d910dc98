#pragma once
// The three name comparisons of sorted lists: locale order, logical order
// (digit runs read as numbers, case ignored, as file browsers sort) and the
// program's own natural order, which never turns digit runs into integers.
#include <QCollator>
#include <QCollatorSortKey>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace lorvo {

enum CompareMode : uint8_t { kLocaleCompare = 0, kLogicalCompare = 1, kNaturalCompare = 2 };

// Chunk-wise comparison: digit chunks sort before other chunks, other chunks
// compare ASCII case-insensitively, digit chunks by length after leading zeros,
// then as text, then the one with more leading zeros first.
int NaturalCompare(QStringView a, QStringView b);

// Compares the keys of one sort. Collation keys are built once per key so a
// large list is not collated again at every comparison.
class TextComparer {
 public:
  // An unknown mode compares in locale order.
  TextComparer(uint8_t mode, const QStringList& keys);
  int Compare(qsizetype a, qsizetype b) const;

 private:
  static QCollator MakeCollator(bool numeric);
  const QStringList& keys_;
  bool natural_ = false;
  std::vector<QCollatorSortKey> sortKeys_;
};

// Files and folders in the order of their names under `mode` (SortCompare),
// equal names keeping their order: the folder menus and the skin menu.
QFileInfoList SortedByName(QFileInfoList items, uint8_t mode);

}  // namespace lorvo
