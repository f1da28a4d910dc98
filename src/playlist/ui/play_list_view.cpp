/*
 * Shows the play list in a list view with extended selection, item hints, and drag and drop. When
 * the list signals ListViewRebuild, the view rebuilds its model and keeps its scroll position, and
 * it selects any range the list asks for. While the user drags selected rows inside the view, the
 * view tracks a drop target, draws an XOR mark and scrolls on a timer; dropping asks the list to
 * MoveTracks. Address text dropped from other controls is added as a track and then selected.
 * dragAllowed_, set on each press, and dropTarget_ carry state between the mouse and drag
 * handlers.
 */
#include "playlist/ui/play_list_view.h"

#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

#include "playlist/address_text.h"
#include "playlist/list_view_rules.h"
#include "playlist/play_list.h"
#include "playlist/play_list_model.h"
#include "playlist/ui/play_list_delegate.h"

namespace lorvo {
namespace {

// Height of the drop mark in pixels.
constexpr int kMarkHeight = 2;

}  // namespace

PlayListView::PlayListView(PlayList& list, QWidget* parent)
    : THintListBox(parent),
      list_(list),
      model_(new PlayListModel(list, this)),
      delegate_(new PlayListDelegate(this)),
      autoScroll_(new QTimer(this)) {
  setObjectName(QStringLiteral("ListBox"));
  setModel(model_);
  setItemDelegate(delegate_);
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setDragEnabled(true);
  setAcceptDrops(true);
  setDropIndicatorShown(false);
  // The view scrolls itself at its own pace while dragging.
  setAutoScroll(false);
  connect(autoScroll_, &QTimer::timeout, this, &PlayListView::AutoScrollTick);
  connect(&list_, &PlayList::ListViewRebuild, this, &PlayListView::Rebuild);
  connect(&list_, &PlayList::ListViewSelectRange, this, &PlayListView::SelectRange);
}

PlayListView::~PlayListView() = default;

QString PlayListView::AddressMimeType() { return QLatin1String(kAddressMime); }

QList<int> PlayListView::SelectedRows() const {
  QList<int> rows;
  // Ranges rather than indexes: select-all over 100,000 rows is one range.
  for (const QItemSelectionRange& range : selectionModel()->selection())
    for (int row = range.top(); row <= range.bottom(); ++row) rows << row;
  // Selection ranges can overlap or arrive out of order, so the rows are sorted and duplicates are
  // dropped, giving ascending unique rows for MoveTracks.
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  return rows;
}

void PlayListView::SelectRange(int first, int last) {
  const int count = model_->rowCount();
  // An empty or out-of-range request clears the selection, and a last row past the end is clamped.
  // For example, first 5 and last 99 with 20 rows selects rows 5 to 19.
  if (first < 0 || last < first || first >= count) {
    clearSelection();
    return;
  }
  last = std::min(last, count - 1);
  // Moves the current index to the first row without touching the selection, which the next call
  // replaces in full.
  selectionModel()->setCurrentIndex(model_->index(first), QItemSelectionModel::NoUpdate);
  selectionModel()->select(QItemSelection(model_->index(first), model_->index(last)),
                           QItemSelectionModel::ClearAndSelect);
}

int PlayListView::TopRow() const {
  if (model_->rowCount() == 0) return -1;
  // The row under the viewport's top-left pixel.
  return indexAt(QPoint(0, 0)).row();
}

void PlayListView::SetTopRow(int row) {
  if (row < 0 || row >= model_->rowCount()) return;
  scrollTo(model_->index(row), QAbstractItemView::PositionAtTop);
}

void PlayListView::Rebuild() {
  const int top = TopRow();
  HideItemHint();
  model_->Rebuild();
  // Keeps the old top row, clamped to the new count. When the list is now empty, the clamp gives
  // -1 and SetTopRow ignores it.
  SetTopRow(std::min(top, model_->rowCount() - 1));
}

QRect PlayListView::TextRect(int row) const {
  const QModelIndex index = model_->index(row);
  if (!index.isValid()) return {};
  return delegate_->TextRect(visualRect(index), font(), index, viewport()->width());
}

void PlayListView::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  const QModelIndex index = indexAt(at);
  // Cleared on every press, so a drag can only follow a press that allowed it.
  dragAllowed_ = false;
  if (!index.isValid()) {
    // A press beside the items clears the selection and starts nothing.
    clearSelection();
    event->accept();
    return;
  }
  if (event->button() == Qt::RightButton) {
    // A right press on a selected row keeps the whole selection; on an unselected row it makes
    // that row current.
    if (!selectionModel()->isSelected(index)) setCurrentIndex(index);
    event->accept();
    return;
  }
  // A drag can start only from the left button pressed over the row's text as TextRect measures
  // it. A press in the blank space still selects through the base class.
  dragAllowed_ = event->button() == Qt::LeftButton && TextRect(index.row()).contains(at);
  THintListBox::mousePressEvent(event);
}

void PlayListView::startDrag(Qt::DropActions) {
  if (!dragAllowed_) return;
  const QList<int> rows = SelectedRows();
  if (rows.isEmpty()) return;
  QModelIndexList indexes;
  for (const int row : rows) indexes << model_->index(row);
  auto* drag = new QDrag(this);
  drag->setMimeData(model_->mimeData(indexes));
  // Where the entries land decides what happens; the list itself moves them
  // on a drop inside, so nothing is removed here.
  drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
  // The mark and the scrolling are cleared once exec returns, whether or not a drop took place.
  StopDrag();
}

bool PlayListView::InternalDrag(const QDropEvent* event) const {
  // Only this view's own entries format counts as a move; anything else is handled as an outside
  // drag.
  return event->source() == this && event->mimeData()->hasFormat(PlayListModel::EntriesMimeType());
}

void PlayListView::dragEnterEvent(QDragEnterEvent* event) {
  if (InternalDrag(event)) {
    event->setDropAction(Qt::MoveAction);
    event->accept();
    FollowDrag(event->position().toPoint());
  } else if (event->mimeData()->hasFormat(AddressMimeType())) {
    event->setDropAction(Qt::CopyAction);
    event->accept();
  } else {
    // Files from outside are the window's to take.
    event->ignore();
  }
}

void PlayListView::dragMoveEvent(QDragMoveEvent* event) {
  if (InternalDrag(event)) {
    const QPoint at = event->position().toPoint();
    // Once the pointer leaves the viewport, the drag is refused there and the mark and scrolling
    // stop.
    if (!viewport()->rect().contains(at)) {
      event->ignore();
      StopDrag();
      return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
    FollowDrag(at);
  } else if (event->mimeData()->hasFormat(AddressMimeType())) {
    event->setDropAction(Qt::CopyAction);
    event->accept();
  } else {
    event->ignore();
  }
}

void PlayListView::dragLeaveEvent(QDragLeaveEvent*) { StopDrag(); }

void PlayListView::dropEvent(QDropEvent* event) {
  if (InternalDrag(event)) {
    event->setDropAction(Qt::MoveAction);
    event->accept();
    const int target = dropTarget_;
    StopDrag();
    const QList<int> rows = SelectedRows();
    if (target < 0 || rows.isEmpty()) return;
    // A single row dropped onto the current row is not a move.
    if (rows.size() <= 1 && target == currentIndex().row()) return;
    // The list selects the moved block.
    list_.MoveTracks(rows, target);
    return;
  }
  if (event->mimeData()->hasFormat(AddressMimeType())) {
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // The address text is trimmed and added as one track. If the list adds any entries, everything
    // from the first new one to the end is selected.
    const QString text = QString::fromUtf8(event->mimeData()->data(AddressMimeType())).trimmed();
    if (text.isEmpty()) return;
    const int first = list_.AddTracks({text});
    if (first >= 0) list_.SelectTracks(first, list_.TrackCount() - 1);
    return;
  }
  event->ignore();
}

int PlayListView::TargetAt(const QPoint& at) const {
  const int count = model_->rowCount();
  if (count == 0) return -1;
  const QModelIndex index = indexAt(at);
  // A point below the last item targets the last row; an empty list has no target.
  return index.isValid() ? index.row() : count - 1;
}

void PlayListView::FollowDrag(const QPoint& at) {
  const int target = TargetAt(at);
  if (target != dropTarget_) {
    dropTarget_ = target;
    viewport()->update();
  }
  // AutoScrollAt turns the pointer's height in the viewport and the row height into a step and an
  // interval. The timer restarts only when the interval changes, so a steady drag keeps its pace.
  const AutoScroll scroll =
      AutoScrollAt(at.y(), viewport()->height(), sizeHintForRow(0), target, model_->rowCount());
  scrollStep_ = scroll.Step;
  if (scroll.Step == 0) {
    autoScroll_->stop();
  } else if (!autoScroll_->isActive() || autoScroll_->interval() != scroll.Interval) {
    autoScroll_->start(scroll.Interval);
  }
}

void PlayListView::AutoScrollTick() {
  if (scrollStep_ == 0) return;
  QScrollBar* bar = verticalScrollBar();
  bar->setValue(bar->value() + scrollStep_);
  // Scrolling moves a different row under the pointer, so the target is recomputed from the
  // cursor's position even when the mouse has not moved.
  FollowDrag(viewport()->mapFromGlobal(QCursor::pos()));
}

void PlayListView::StopDrag() {
  autoScroll_->stop();
  scrollStep_ = 0;
  // Repaints only when a mark was drawn.
  if (dropTarget_ >= 0) viewport()->update();
  dropTarget_ = -1;
}

void PlayListView::paintEvent(QPaintEvent* event) {
  THintListBox::paintEvent(event);
  const int focused = currentIndex().row();
  // No mark is drawn when no drag is under way or when the target is the focused row itself.
  if (dropTarget_ < 0 || dropTarget_ == focused) return;
  // At the top edge of a target above the focused row, at the bottom edge
  // of one below it: where the moved rows will land.
  const QRect item = visualRect(model_->index(dropTarget_));
  // With focused row 10, target 4 draws at the top of row 4 and target 15 across the bottom two
  // pixels of row 15. XOR with white inverts the pixels, so the mark shows on any background.
  const int y = dropTarget_ < focused ? item.top() : item.bottom() + 1 - kMarkHeight;
  QPainter painter(viewport());
  painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  painter.fillRect(QRect(item.left(), y, viewport()->width(), kMarkHeight), Qt::white);
}

void PlayListView::resizeEvent(QResizeEvent* event) {
  THintListBox::resizeEvent(event);
  // What an item shows depends on the width.
  viewport()->update();
}

}  // namespace lorvo
