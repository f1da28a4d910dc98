#pragma once
// The window's one pop-up list of the play list's entries, shown in the ways
// the window asks for: at the pointer by the pop-up list action, or over the
// status bar's track panel. A chosen entry plays.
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
  bool Shown() const;
  void Hide();
  TPopupListBox& Control() const { return *control_; }

 private:
  void Prepare(PopupUse use, int width);
  void Choose(int row);

  PlayList& list_;
  const PlayListDelegate& viewDelegate_;
  std::unique_ptr<TPopupListBox> control_;
  PlayListModel* model_;
  PlayListDelegate* delegate_;
  QStyledItemDelegate* plain_;
};

}  // namespace lorvo
