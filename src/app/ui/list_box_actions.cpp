#include "app/ui/list_box_actions.h"

#include <QAction>
#include <QListWidget>
#include <algorithm>

#include "input/action_catalogue.h"
#include "playlist/play_list.h"

namespace lorvo {
namespace {

constexpr ActionCatalogue::MethodRow<ListBoxActions> kRows[] = {
    {"ListBoxOpenAction", &ListBoxActions::Open},
    {"ListBoxSelectAllAction", &ListBoxActions::SelectAll},
    {"ListBoxSelectReverseAction", &ListBoxActions::SelectReverse},
    {"ListBoxMovePreviousAction", &ListBoxActions::MovePrevious},
    {"ListBoxMoveNextAction", &ListBoxActions::MoveNext},
    {"ListBoxCurrentAction", &ListBoxActions::ScrollToCurrent},
};

}  // namespace

ListBoxActions::ListBoxActions(ActionCatalogue& actions, PlayList& list, QListWidget& view, QObject* parent)
    : QObject(parent), list_(list), view_(view) {
  actions.SetHandlers(*this, kRows);
}

QList<int> ListBoxActions::SelectedRows() const {
  QList<int> rows;
  for (const QListWidgetItem* item : view_.selectedItems()) rows << view_.row(item);
  std::sort(rows.begin(), rows.end());
  return rows;
}

void ListBoxActions::Open() {
  if (!view_.selectedItems().isEmpty() && view_.currentRow() >= 0) list_.PlayTrack(view_.currentRow());
}

void ListBoxActions::SelectAll() { view_.selectAll(); }

void ListBoxActions::SelectReverse() {
  for (int i = 0; i < view_.count(); ++i) view_.item(i)->setSelected(!view_.item(i)->isSelected());
}

void ListBoxActions::MovePrevious() { MoveByOne(-1); }
void ListBoxActions::MoveNext() { MoveByOne(1); }

void ListBoxActions::MoveByOne(int step) {
  const QList<int> rows = SelectedRows();
  if (rows.isEmpty()) return;
  // The play list selects the moved block afterwards.
  list_.MoveTracks(rows, std::clamp(rows.first() + step, 0, list_.TrackCount() - 1));
}

void ListBoxActions::ScrollToCurrent() {
  QListWidgetItem* current = view_.item(list_.PlayIndex());
  if (!current) return;
  const QRect shown = view_.viewport()->rect();
  const QRect at = view_.visualItemRect(current);
  if (at.top() < shown.top() || at.bottom() > shown.bottom()) view_.scrollToItem(current, QAbstractItemView::PositionAtTop);
}

}  // namespace lorvo
