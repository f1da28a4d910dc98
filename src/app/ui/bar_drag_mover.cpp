/*
 * Moves a window when the user presses on an empty spot of a watched menu bar or tool bar, and
 * calls the resize callback on a double click there. The state callback is read once for each
 * qualifying click, and BarDragMovesWindow decides from that state whether a press may start the
 * move.
 */
#include "app/ui/bar_drag_mover.h"

#include <QMenuBar>
#include <QMouseEvent>
#include <QWindow>

namespace lorvo {

// A hidden title bar, or ControlForm, allows the move, but only for a normal window that is not
// full screen and has no pop-up list open; the struct's defaults give true.
bool BarDragMovesWindow(const BarDragState& state) {
  return (!state.TitleBarShown || state.ControlForm) && state.NormalState && !state.FullScreen &&
         !state.PopupListShown;
}

BarDragMover::BarDragMover(QWidget& window, std::function<BarDragState()> state, std::function<void()> resizeForm,
                           QObject* parent)
    : QObject(parent), window_(window), state_(std::move(state)), resizeForm_(std::move(resizeForm)) {}

void BarDragMover::Watch(QWidget* bar) {
  if (bar) bar->installEventFilter(this);
}

namespace {

// A menu bar is empty where no menu title is; a tool bar where no button is.
bool EmptyAt(QWidget* bar, const QPoint& point) {
  if (auto* menuBar = qobject_cast<QMenuBar*>(bar)) return menuBar->actionAt(point) == nullptr;
  QWidget* child = bar->childAt(point);
  return child == nullptr || child->inherits("QToolBarSeparator");
}

}  // namespace

bool BarDragMover::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick) return false;
  auto* mouse = static_cast<QMouseEvent*>(event);
  auto* bar = static_cast<QWidget*>(watched);
  if (mouse->button() != Qt::LeftButton || !EmptyAt(bar, mouse->position().toPoint())) return false;
  const BarDragState state = state_();
  if (type == QEvent::MouseButtonDblClick) {
    if (!state.ControlForm) return false;
    resizeForm_();
    return true;
  }
  if (!BarDragMovesWindow(state) || !window_.windowHandle()) return false;
  // The window manager moves the window; where it cannot, nothing happens.
  return window_.windowHandle()->startSystemMove();
}

}  // namespace lorvo
