#pragma once
// The list view's selection as the actions on selected entries see it.
#include <QList>

namespace lorvo {

class ListSelection {
 public:
  virtual ~ListSelection() = default;
  // The entry indexes of the selected items, ascending.
  virtual QList<int> SelectedIndexes() const = 0;
  // Selects exactly these entries; the first visible item stays where it is.
  virtual void SelectIndexes(const QList<int>& indexes) = 0;
};

}  // namespace lorvo
