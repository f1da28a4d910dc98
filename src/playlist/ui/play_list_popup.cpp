/*
 * Drives the single pop-up list box that shows the play list's entries. Each Show method calls
 * Prepare with a PopupUse, and Prepare reads that use's row in kUses to choose the owner-drawn or
 * plain delegate, the hint, tracking and repeat-select settings, and the row limit. Prepare then
 * rebuilds the model, sizes the box and makes the playing entry current. The Show method places
 * the box and scrolls the playing entry to the middle. A choice in the box comes back through
 * Choose, which hides the box and asks the list to play that row.
 */
#include "playlist/ui/play_list_popup.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>

#include "controls/popup_list_box.h"
#include "controls/popup_list_geometry.h"
#include "playlist/play_list.h"
#include "playlist/play_list_model.h"
#include "playlist/ui/play_list_delegate.h"

namespace lorvo {
namespace {

// One row of settings for each PopupUse. MaxRows caps the visible row count that PopupRowCount
// computes from the number of entries.
struct PopupUseRow {
  PopupUse Use;
  bool OwnerDrawn;  // drawn like the list view, else the plain caption
  bool ShowItemHint;
  bool MouseTracking;
  bool RepeatSelect;
  int MaxRows;
};

constexpr PopupUseRow kUses[] = {
    {PopupUse::ListAction, true, false, false, true, 20},
    {PopupUse::TrackPanel, false, true, true, false, 20},
    {PopupUse::WheelList, true, false, false, true, 15},
};

constexpr int kActionWidth = 300;
constexpr int kPanelMinimumWidth = 200;

const PopupUseRow& RowOf(PopupUse use) {
  for (const PopupUseRow& row : kUses)
    if (row.Use == use) return row;
  // A use missing from kUses gets the list action's settings.
  return kUses[0];
}

QRect DesktopAt(const QPoint& at) {
  const QScreen* screen = QGuiApplication::screenAt(at);
  if (!screen) screen = QGuiApplication::primaryScreen();
  // With no screen at the point, the primary screen is used, and virtualGeometry spans the whole
  // virtual desktop rather than a single screen. With no screen at all, a 65536 by 65536 rectangle
  // at the origin is used.
  return screen ? screen->virtualGeometry() : QRect(0, 0, 1 << 16, 1 << 16);
}

}  // namespace

PlayListPopup::PlayListPopup(PlayList& list, const PlayListDelegate& viewDelegate, QObject* parent)
    : QObject(parent), list_(list), viewDelegate_(viewDelegate), control_(std::make_unique<TPopupListBox>()) {
  control_->setObjectName(QStringLiteral("PopupListBox"));
  model_ = new PlayListModel(list, this);
  delegate_ = new PlayListDelegate(this);
  plain_ = new QStyledItemDelegate(this);
  control_->setModel(model_);
  connect(control_.get(), &TPopupListBox::Selected, this, &PlayListPopup::Choose);
  // A change of the list while it is shown shows the new entries.
  connect(&list_, &PlayList::ListViewRebuild, this, [this] {
    // While the box is hidden the model is left as it was, because Prepare rebuilds it before
    // every showing.
    if (control_->isVisible()) model_->Rebuild();
  });
}

PlayListPopup::~PlayListPopup() = default;

bool PlayListPopup::Shown() const { return control_->isVisible(); }

void PlayListPopup::Hide() { control_->hide(); }

void PlayListPopup::Prepare(PopupUse use, int width) {
  use_ = use;
  const PopupUseRow& row = RowOf(use);
  if (row.OwnerDrawn) {
    // The view's look and hot row are copied at each showing, so changes to the view's style reach
    // the next pop-up.
    delegate_->SetStyle(viewDelegate_.Style());
    delegate_->SetHotRow(viewDelegate_.HotRow());
    control_->setItemDelegate(delegate_);
  } else {
    control_->setItemDelegate(plain_);
  }
  control_->SetShowItemHint(row.ShowItemHint);
  control_->SetMouseTracking(row.MouseTracking);
  control_->SetRepeatSelect(row.RepeatSelect);
  model_->Rebuild();
  const int rows = PopupRowCount(model_->rowCount(), row.MaxRows);
  control_->SetRowCount(0);
  control_->SetRowCount(rows);
  control_->setFixedWidth(width);
  const int current = list_.PlayIndex();
  // Without a playing entry in range, nothing is current or selected. SelectedRow then gives -1,
  // and ChooseSelected only hides the box.
  if (current >= 0 && current < model_->rowCount()) {
    control_->setCurrentIndex(model_->index(current));
  } else {
    control_->clearSelection();
    control_->setCurrentIndex({});
  }
  ScrollToMiddle(current);
}

void PlayListPopup::ScrollToMiddle(int row) {
  control_->verticalScrollBar()->setValue(PopupTopRow(row, control_->RowCount(), model_->rowCount()));
}

void PlayListPopup::ShowAtCursor() {
  Prepare(PopupUse::ListAction, kActionWidth);
  const QPoint cursor = QCursor::pos();
  control_->PopupAt(PopupListPosition(cursor, control_->size(), DesktopAt(cursor)));
  ScrollToMiddle(list_.PlayIndex());
}

void PlayListPopup::ShowCentredOn(const QRect& window) {
  Prepare(PopupUse::WheelList, WheelListWidth(window.width()));
  // Half of the box's size, which Prepare has already set, is subtracted so the box's centre lands
  // on the window's centre.
  control_->PopupAt(window.center() - QPoint(control_->width() / 2, control_->height() / 2));
  ScrollToMiddle(list_.PlayIndex());
}

int PlayListPopup::SelectedRow() const {
  const QModelIndex current = control_->currentIndex();
  // Being current is not enough: after clearSelection, the current index can remain unselected.
  return current.isValid() && control_->selectionModel()->isSelected(current) ? current.row() : -1;
}

void PlayListPopup::SelectRow(int row) {
  if (row < 0 || row >= model_->rowCount()) return;
  control_->setCurrentIndex(model_->index(row));
  ScrollToMiddle(row);
}

int PlayListPopup::EntryCount() const { return model_->rowCount(); }

void PlayListPopup::ChooseSelected() {
  const int row = SelectedRow();
  if (row >= 0)
    Choose(row);
  else
    control_->hide();
}

void PlayListPopup::ShowAtPanel(const QRect& panel) {
  Prepare(PopupUse::TrackPanel, std::max(kPanelMinimumWidth, panel.width()));
  const QRect desktop = DesktopAt(panel.center());
  int top = panel.bottom() + 1;
  // If the box would run past the desktop's bottom, it goes above the panel, with its bottom
  // touching the panel's top. For example, with panel top 960, panel bottom 1000, a box 300 high
  // and desktop bottom 1079, 1001 + 300 exceeds 1080, so top becomes 660.
  if (top + control_->height() > desktop.bottom() + 1) top = panel.top() - control_->height();
  control_->PopupAt(QPoint(panel.left(), top));
  ScrollToMiddle(list_.PlayIndex());
}

void PlayListPopup::Choose(int row) {
  control_->hide();
  // For the wheel list, choosing the entry that is already playing only closes the box. The other
  // uses call PlayTrack even for the current entry.
  if (use_ != PopupUse::WheelList || row != list_.PlayIndex()) list_.PlayTrack(row);
}

}  // namespace lorvo
