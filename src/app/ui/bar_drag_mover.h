#pragma once
// Dragging an empty area of the menu bar or a button bar moves the window, and
// a double click there fits the window to the picture, so a window without a
// title bar can still be moved.
#include <QObject>
#include <functional>

class QWidget;

namespace lorvo {

// Whether a press on an empty bar area starts moving the window.
struct BarDragState {
  bool TitleBarShown = true;
  bool ControlForm = true;
  bool NormalState = true;
  bool FullScreen = false;
  bool PopupListShown = false;
};
bool BarDragMovesWindow(const BarDragState& state);

class BarDragMover : public QObject {
  Q_OBJECT
 public:
  BarDragMover(QWidget& window, std::function<BarDragState()> state, std::function<void()> resizeForm,
               QObject* parent = nullptr);
  // Watches `bar` (a QMenuBar or QToolBar) for presses on its empty areas.
  void Watch(QWidget* bar);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& window_;
  std::function<BarDragState()> state_;
  std::function<void()> resizeForm_;
};

}  // namespace lorvo
