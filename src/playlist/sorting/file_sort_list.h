#pragma once
// The play list's key sorts: by path, name, extension, type, size, time or a
// caption. Each entry's Duration travels with it.
#include <QChar>
#include <QString>
#include <functional>
#include <optional>

#include "playlist/sorting/xp_sort_list.h"

namespace lorvo {

class FileSortList : public TXpSortList {
 public:
  using KeyFunction = std::function<QString(const QString& text)>;

  // `optionChar` ends an item's file name ("/" for track texts, none for plain names).
  explicit FileSortList(TFileList items = {}, QChar optionChar = QChar(), uint8_t compareMode = kLogicalCompare)
      : TXpSortList(std::move(items), compareMode), optionChar_(optionChar) {}

  // The name part of an item the keys are taken from. Local track texts give
  // their file name; an address ends at its first "/", so addresses share the
  // key "scheme:" and stay together.
  QString FilePart(const QString& text) const;

  void SortByPath();
  void SortByName();
  void SortByExt();
  void SortByType();
  void SortBySize();
  void SortByTime();
  void SortByKey(const KeyFunction& key);

 private:
  // Sorts once, or for the secondary keys twice after a sort by name: the
  // merge sort run twice keeps entries of equal key in name order, and the
  // name sort itself always runs ascending so that holds in both directions.
  void SortByKeyOf(const KeyFunction& key, bool secondary, std::optional<uint8_t> compareMode = std::nullopt);

  QChar optionChar_;
};

}  // namespace lorvo
