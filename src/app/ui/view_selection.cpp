#include "app/ui/view_selection.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <algorithm>

#include "input/action_catalogue.h"

namespace lorvo {
namespace {

// The list view's actions that act on the selected entries.
constexpr const char* kSelectionActions[] = {
    "ListBoxDeleteAction",        "ListBoxCutAction",       "ListBoxClipAction",
    "ListBoxChangeCaptionAction", "ListBoxClearInfoAction", "ListBoxChangeFileAction",
    "ListBoxRecycleFileAction",   "ListBoxCopyFileAction",  "ListBoxPropertyFileAction",
};

}  // namespace

ViewSelection::ViewSelection(QAbstractItemView& view, ActionCatalogue& actions)
    : QObject(&view), view_(view), actions_(actions) {
  // The view keeps its model for its life; the selection model is asked
  // directly, since it may report while the view is being destroyed.
  QItemSelectionModel* model = view_.selectionModel();
  if (model)
    connect(model, &QItemSelectionModel::selectionChanged, this, [this, model] { EnableActions(model->hasSelection()); });
  EnableActions(model && model->hasSelection());
}

void ViewSelection::EnableActions(bool selected) {
  for (const char* name : kSelectionActions)
    if (QAction* action = actions_.Find(QLatin1String(name))) actions_.SetEnabled(action, selected);
}

QList<int> ViewSelection::SelectedIndexes() const {
  QList<int> rows;
  if (const QItemSelectionModel* model = view_.selectionModel())
    for (const QModelIndex& index : model->selectedRows()) rows << index.row();
  std::sort(rows.begin(), rows.end());
  return rows;
}

void ViewSelection::SelectIndexes(const QList<int>& indexes) {
  QItemSelectionModel* selection = view_.selectionModel();
  if (!selection || !view_.model()) return;
  const QAbstractItemModel& model = *view_.model();
  QList<int> rows = indexes;
  std::sort(rows.begin(), rows.end());
  // One range per run of neighbouring rows, so selecting a long list stays cheap.
  QItemSelection ranges;
  for (qsizetype i = 0; i < rows.size();) {
    qsizetype end = i;
    while (end + 1 < rows.size() && rows[end + 1] == rows[end] + 1) ++end;
    const QModelIndex first = model.index(rows[i], 0);
    const QModelIndex last = model.index(rows[end], 0);
    if (first.isValid() && last.isValid()) ranges.select(first, last);
    i = end + 1;
  }
  // Making an item current scrolls to it; the first visible item stays.
  const int top = view_.verticalScrollBar()->value();
  if (!ranges.isEmpty()) selection->setCurrentIndex(ranges.first().topLeft(), QItemSelectionModel::NoUpdate);
  selection->select(ranges, QItemSelectionModel::ClearAndSelect);
  view_.verticalScrollBar()->setValue(top);
}

}  // namespace lorvo
