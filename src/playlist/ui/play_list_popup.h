#pragma once
// The window's one pop-up list of the play list's entries, shown in the ways
// the window asks for: at the pointer by the pop-up list action, centred on
// the window as the wheel list, or over the status bar's track panel. A
// chosen entry plays; the wheel list plays it only when it is not the current
// one.
#include <QObject>
#include <QRect>
#include <memory>

class QStyledItemDelegate;

namespace lorvo {

class PlayList;
class PlayListDelegate;
class PlayListModel;
class TPopupListBox;

enum class PopupUse {
  ListAction,  // drawn like the list view, at the pointer, 300 pixels wide
  TrackPanel,  // plain captions with item hints, over the status bar's panel
  WheelList,   // drawn like the list view, centred on the window, stepped by the wheel
};

class PlayListPopup : public QObject {
  Q_OBJECT
 public:
  // `viewDelegate` gives the look of the list view, which the list action's
  // pop-up copies.
  PlayListPopup(PlayList& list, const PlayListDelegate& viewDelegate, QObject* parent = nullptr);
  ~PlayListPopup() override;

  // At the pointer, inside the desktop.
  void ShowAtCursor();
  // Below the panel (screen coordinates), or above it when the desktop ends.
  void ShowAtPanel(const QRect& panel);
  // Centred on the window (screen coordinates), as the wheel list.
  void ShowCentredOn(const QRect& window);
  bool Shown() const;
  void Hide();
  // The selected entry, -1 without one; selecting scrolls it to the middle.
  int SelectedRow() const;
  void SelectRow(int row);
  int EntryCount() const;
  // Hides the list and plays the selected entry, as a choice in it would.
  void ChooseSelected();
  TPopupListBox& Control() const { return *control_; }

 private:
  void Prepare(PopupUse use, int width);
  void ScrollToMiddle(int row);
  void Choose(int row);

  PlayList& list_;
  const PlayListDelegate& viewDelegate_;
  std::unique_ptr<TPopupListBox> control_;
  PlayListModel* model_;
  PlayListDelegate* delegate_;
  QStyledItemDelegate* plain_;
  PopupUse use_ = PopupUse::ListAction;
};

}  // namespace lorvo
