/*
 * Presents the play list view and a search dialog to the list search through the SearchListView
 * and SearchDialogPort interfaces it implements. The search and its actions are created here and
 * call back into this object to read and set the selection, bring the list panel forward, and ask
 * for search values.
 */
#include "app/ui/list_search_window.h"

#include <QAction>
#include <QItemSelection>

#include "app/session.h"
#include "core/message_table.h"
#include "input/action_catalogue.h"
#include "input/modal_scope.h"
#include "playlist/play_list_model.h"
#include "playlist/ui/play_list_view.h"
#include "playlist/ui/search_dialog.h"

namespace lorvo {

ListSearchWindow::ListSearchWindow(Session& session, PlayListView& listBox,
                                   std::function<void(const Message&)> showMessage,
                                   std::function<bool(const QString&)> confirm, QWidget& form)
    : QObject(&form), session_(session), listBox_(listBox), form_(form), confirm_(std::move(confirm)) {
  search_ = std::make_unique<ListSearch>(session.General(), session.Searches(), session.List(), *this,
                                         std::move(showMessage));
  actions_ = std::make_unique<SearchActions>(session.Actions(), session.General(), session.Searches(), *search_,
                                             *this);
}

ListSearchWindow::~ListSearchWindow() = default;

int ListSearchWindow::FirstSelected() const {
  const QList<int> rows = listBox_.SelectedRows();
  return rows.isEmpty() ? -1 : rows.first();
}

void ListSearchWindow::ClearSelection() { listBox_.clearSelection(); }

bool ListSearchWindow::ShowListPanel() {
  // A hidden list is shown by executing the panel action only while it is unchecked, so an already
  // checked panel is not toggled off.
  if (listBox_.isHidden()) {
    QAction* panel = session_.Actions().Find(QStringLiteral("ListPanelAction"));
    if (panel && !panel->isChecked()) session_.Actions().Execute(panel);
  }
  if (revealList_) revealList_();
  // The result is whether the list is visible after both attempts; callers skip focusing and
  // selecting when it is not.
  return !listBox_.isHidden();
}

void ListSearchWindow::SelectOnly(int row) {
  if (!ShowListPanel()) return;
  listBox_.setFocus();
  const QModelIndex index = listBox_.Model().index(row);
  if (!index.isValid()) return;
  listBox_.selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
  listBox_.scrollTo(index);
}

void ListSearchWindow::SetSelection(const std::function<bool(int)>& selected, bool anySelected) {
  // One selection change for the whole list: 100,000 items stay quick.
  QItemSelection selection;
  const QAbstractItemModel& model = listBox_.Model();
  const int count = model.rowCount();
  int runStart = -1;
  // Looping to count inclusive closes a run that reaches the last row: with count 5 and rows 3 and
  // 4 selected, row 5 is not in, so the range 3..4 is added.
  for (int row = 0; row <= count; ++row) {
    const bool in = row < count && selected(row);
    if (in && runStart < 0) runStart = row;
    if (!in && runStart >= 0) {
      selection.select(model.index(runStart, 0), model.index(row - 1, 0));
      runStart = -1;
    }
  }
  listBox_.selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
  if (anySelected && ShowListPanel()) listBox_.setFocus();
}

std::optional<SearchDialogValues> ListSearchWindow::AskSearch(const SearchDialogValues& values) {
  SearchDialog dialog(values, confirm_, &form_);
  int result = QDialog::Rejected;
  {
    // The modal scope covers only exec, so the catalogue's modal state ends before the values are
    // read.
    ModalScope modal(session_.Actions().Modal());
    result = dialog.exec();
  }
  if (result != QDialog::Accepted) return std::nullopt;
  return dialog.Values();
}

}  // namespace lorvo
