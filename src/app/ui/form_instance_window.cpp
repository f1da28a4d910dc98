/*
 * Shows the main window to the other players' windows: State reads its frame, visibility,
 * minimised state and, only on X11, its window id. It reports the window disabled while a modal
 * depth is active. Restore and Minimize go to the window states and Raise to the foreground
 * callback. SetGeometry places the frame at once, unless the window is shown but not yet exposed;
 * the frame then waits in pending_ until the first Expose event that finds the window exposed.
 */
#include "app/ui/form_instance_window.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QWindow>

#include "app/ui/window_states.h"
#include "input/modal_depth.h"

namespace lorvo {

void PlaceFrame(QWidget& window, const QRect& frame) {
  // The size is the client area's; the position is the frame's.
  const QRect client = window.geometry();
  const QRect outer = window.frameGeometry();
  // The border is the frame's margin around the client area; for a client at (8,31) inside a frame
  // at (0,0), with 8 pixels at right and bottom, it is (8,31,8,8).
  const QMargins border(client.left() - outer.left(), client.top() - outer.top(), outer.right() - client.right(),
                        outer.bottom() - client.bottom());
  // resize takes the client size, so the border comes off first: an 800x600 frame with that border
  // gives a 784x561 client.
  window.resize(frame.size().shrunkBy(border));
  // For a top-level widget, move places the frame's corner, so no border is added back.
  window.move(frame.topLeft());
}

FormInstanceWindow::FormInstanceWindow(QMainWindow& form, WindowStates& states, const ModalDepth& modal,
                                       std::function<bool()> forceForeground)
    : form_(form), states_(states), modal_(modal), forceForeground_(std::move(forceForeground)) {}

InstanceWindowState FormInstanceWindow::State() const {
  InstanceWindowState state;
  state.Geometry = form_.frameGeometry();
  state.Visible = form_.isVisible();
  state.Enabled = form_.isEnabled() && !modal_.Active();
  state.Minimized = form_.isMinimized();
  // Only an X window is found in the X server's stacking order.
  if (QGuiApplication::platformName() == QLatin1String("xcb")) state.WindowId = form_.internalWinId();
  return state;
}

void FormInstanceWindow::Restore() { states_.Restore(); }

void FormInstanceWindow::Minimize() { states_.Minimise(); }

void FormInstanceWindow::Raise() { forceForeground_(); }

void FormInstanceWindow::SetGeometry(const QRect& frame) {
  QWindow* window = form_.windowHandle();
  if (form_.isVisible() && window && !window->isExposed()) {
    // The filter is installed only once; a second call before exposure just replaces the waiting
    // frame.
    if (!pending_) window->installEventFilter(this);
    pending_ = frame;
    return;
  }
  PlaceFrame(form_, frame);
}

bool FormInstanceWindow::eventFilter(QObject* watched, QEvent* event) {
  QWindow* window = form_.windowHandle();
  if (watched == window && event->type() == QEvent::Expose && pending_ && window->isExposed()) {
    window->removeEventFilter(this);
    // The filter goes and pending_ is cleared before placing, so a later SetGeometry starts
    // afresh.
    PlaceFrame(form_, *std::exchange(pending_, std::nullopt));
  }
  // The event goes on unchanged; the filter only watches.
  return QObject::eventFilter(watched, event);
}

}  // namespace lorvo
