#pragma once
// The play list's view in the window's list panel: one row per entry over a
// PlayListModel, several rows selected at once, rows dragged to a new place
// with an insertion mark and automatic scrolling, entries dragged out to
// other controls, and an address dropped in added to the list.
#include <QList>

#include "controls/hint_list_box.h"

class QTimer;

namespace lorvo {

class PlayList;
class PlayListDelegate;
class PlayListModel;

class PlayListView : public THintListBox {
  Q_OBJECT
 public:
  PlayListView(PlayList& list, QWidget* parent = nullptr);
  ~PlayListView() override;

  PlayListModel& Model() const { return *model_; }
  PlayListDelegate& Delegate() const { return *delegate_; }

  // The entry indexes of the selected rows, in ascending order.
  QList<int> SelectedRows() const;
  // Exactly rows first..last become selected; an invalid range clears the
  // selection.
  void SelectRange(int first, int last);
  // Every row again after a change of the list (the view follows the list's
  // signals itself); the first visible row stays.
  void Rebuild();
  // The first visible row, or -1.
  int TopRow() const;
  void SetTopRow(int row);
  // The part of a row that holds its text, in viewport coordinates.
  QRect TextRect(int row) const;
  // The row a drop would move the selection to, or -1 (while dragging).
  int DropTarget() const { return dropTarget_; }

  // The MIME type of an address dragged from the address box.
  static QString AddressMimeType();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void startDrag(Qt::DropActions supportedActions) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  bool InternalDrag(const QDropEvent* event) const;
  // The row under a point, or the last row below the rows.
  int TargetAt(const QPoint& at) const;
  void FollowDrag(const QPoint& at);
  void StopDrag();
  void AutoScrollTick();

  PlayList& list_;
  PlayListModel* model_;
  PlayListDelegate* delegate_;
  QTimer* autoScroll_;
  int scrollStep_ = 0;
  int dropTarget_ = -1;
  // The press that may start a drag was on an item's text.
  bool dragAllowed_ = false;
};

}  // namespace lorvo
