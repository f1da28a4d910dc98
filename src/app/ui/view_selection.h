#pragma once
// The selection of an item view whose rows are the play list's entries, for
// the actions on selected entries; those actions are enabled only while
// something is selected.
#include <QObject>

#include "playlist/list_selection.h"

class QAbstractItemView;

namespace lorvo {

class ActionCatalogue;

class ViewSelection : public QObject, public ListSelection {
  Q_OBJECT
 public:
  // A child of the view.
  ViewSelection(QAbstractItemView& view, ActionCatalogue& actions);

  QList<int> SelectedIndexes() const override;
  void SelectIndexes(const QList<int>& indexes) override;

 private:
  void EnableActions(bool selected);

  QAbstractItemView& view_;
  ActionCatalogue& actions_;
};

}  // namespace lorvo
