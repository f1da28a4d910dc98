/*
 * Binds the list box's catalogue actions to methods that act on the play list view's selection;
 * kRows maps each action name to a member, and SetHandlers installs them all at construction.
 * Entries change only through PlayList, while the view keeps the selection, focus and scroll
 * position.
 */
#include "app/ui/list_box_actions.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <algorithm>

#include "input/action_catalogue.h"
#include "playlist/list_view_rules.h"
#include "playlist/play_list.h"
#include "playlist/play_list_model.h"
#include "playlist/ui/play_list_popup.h"
#include "playlist/ui/play_list_view.h"

namespace lorvo {
namespace {

constexpr ActionCatalogue::MethodRow<ListBoxActions> kRows[] = {
    {"ListBoxOpenAction", &ListBoxActions::Open},
    {"ListBoxSelectAllAction", &ListBoxActions::SelectAll},
    {"ListBoxSelectReverseAction", &ListBoxActions::SelectReverse},
    {"ListBoxMovePreviousAction", &ListBoxActions::MovePrevious},
    {"ListBoxMoveNextAction", &ListBoxActions::MoveNext},
    {"ListBoxCurrentAction", &ListBoxActions::ScrollToCurrent},
    {"ListBoxDeleteAction", &ListBoxActions::Delete},
    {"ListBoxCutAction", &ListBoxActions::Cut},
    {"ListBoxClipAction", &ListBoxActions::Clip},
    {"PopupListBoxAction", &ListBoxActions::Popup},
};

}  // namespace

ListBoxActions::ListBoxActions(ActionCatalogue& actions, PlayList& list, PlayListView& view, PlayListPopup& popup,
                               QObject* parent)
    : QObject(parent), list_(list), view_(view), popup_(popup) {
  actions.SetHandlers(*this, kRows);
}

void ListBoxActions::Open() {
  const int focused = view_.currentIndex().row();
  // Playing needs both a selection and a focused row; currentIndex().row() is -1 when no index is
  // current.
  if (view_.selectionModel()->hasSelection() && focused >= 0) list_.PlayTrack(focused);
}

void ListBoxActions::SelectAll() {
  const int top = view_.TopRow();
  view_.selectAll();
  view_.SetTopRow(top);
}

void ListBoxActions::SelectReverse() {
  const int top = view_.TopRow();
  const int count = view_.Model().rowCount();
  if (count > 0) {
    const QItemSelection all(view_.Model().index(0), view_.Model().index(count - 1));
    // One Toggle over the range from row 0 to count-1 flips each row: selected rows drop out and
    // all the others become selected.
    view_.selectionModel()->select(all, QItemSelectionModel::Toggle);
  }
  view_.SetTopRow(top);
}

void ListBoxActions::MovePrevious() { MoveByOne(-1); }
void ListBoxActions::MoveNext() { MoveByOne(1); }

void ListBoxActions::MoveByOne(int step) {
  // The target is the first selected row plus the step, clamped to the list: with rows {0,3} and
  // step -1 the block goes to 0; with 5 tracks and first row 4, step +1 keeps it at 4.
  const QList<int> rows = view_.SelectedRows();
  if (rows.isEmpty()) return;
  // The play list selects the moved block afterwards.
  list_.MoveTracks(rows, std::clamp(rows.first() + step, 0, list_.TrackCount() - 1));
}

void ListBoxActions::ScrollToCurrent() {
  const QModelIndex current = view_.Model().index(list_.PlayIndex());
  if (!current.isValid()) return;
  const QRect shown = view_.viewport()->rect();
  const QRect at = view_.visualRect(current);
  // A partly visible item also counts as out of sight, since either edge outside the viewport
  // scrolls it to the top.
  if (at.top() < shown.top() || at.bottom() > shown.bottom()) view_.SetTopRow(current.row());
}

void ListBoxActions::Delete() {
  const QList<int> rows = view_.SelectedRows();
  if (rows.isEmpty()) return;
  // Taken before deleting: a negative PlayIndex afterwards then means the playing entry was among
  // the deleted rows.
  const bool wasPlaying = list_.PlayIndex() >= 0;
  list_.DeleteTracks(rows);
  const int select = ReselectAfterDelete(rows, list_.TrackCount());
  view_.SelectRange(select, select);
  if (wasPlaying && list_.PlayIndex() < 0) list_.CloseTrack();
}

void ListBoxActions::Cut() {
  if (view_.SelectedRows().isEmpty()) return;
  // Clip runs before Delete, while the rows are still selected and their texts still exist.
  Clip();
  Delete();
}

void ListBoxActions::Clip() {
  QStringList texts;
  for (const int row : view_.SelectedRows()) texts << list_.TrackText(row);
  if (!texts.isEmpty()) QGuiApplication::clipboard()->setText(texts.join(u'\n'));
}

void ListBoxActions::Popup() {
  if (list_.TrackCount() > 0) popup_.ShowAtCursor();
}

}  // namespace lorvo
