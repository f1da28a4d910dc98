/*
 * Turns the display's mouse events into calls on the gesture recogniser, which works with the
 * reactor; both call back into this object for the hold timer, the cursor and the status text. The
 * constructor links the reactor to the recogniser, makes both timers single-shot and watches the
 * display with mouse tracking on. Each mouse event first copies the margin and wait time from the
 * general settings, so a change counts from the next event. Wheel motion is sent on in whole
 * steps, and context-menu events are swallowed.
 */
#include "app/ui/gesture_window.h"

#include <QContextMenuEvent>
#include <QMainWindow>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>
#include <iterator>
#include <optional>

#include "app/messages.h"
#include "app/session.h"
#include "app/ui/status_bar_panels.h"
#include "playback/player.h"
#include "settings/general_settings.h"

namespace lorvo {
namespace {

// Maps Qt's mouse buttons to the gesture's; a button not listed here is ignored by ButtonOf and
// HeldOf.
constexpr struct {
  Qt::MouseButton Qt;
  MouseButton Button;
} kButtons[] = {
    {Qt::LeftButton, MouseButton::Left},   {Qt::RightButton, MouseButton::Right}, {Qt::MiddleButton, MouseButton::Middle},
    {Qt::BackButton, MouseButton::X1},     {Qt::ForwardButton, MouseButton::X2},
};

std::optional<MouseButton> ButtonOf(Qt::MouseButton button) {
  for (const auto& row : kButtons)
    if (row.Qt == button) return row.Button;
  return std::nullopt;
}

// Each held Qt button adds its bit; with left and middle held the result is ButtonBit(Left) |
// ButtonBit(Middle).
MouseButtons HeldOf(Qt::MouseButtons buttons) {
  MouseButtons held = 0;
  for (const auto& row : kButtons)
    if (buttons.testFlag(row.Qt)) held |= ButtonBit(row.Button);
  return held;
}

GestureModifiers ModifiersOf(Qt::KeyboardModifiers modifiers) {
  return {modifiers.testFlag(Qt::ShiftModifier), modifiers.testFlag(Qt::ControlModifier)};
}

}  // namespace

GestureWindow::GestureWindow(Session& session, QMainWindow& form, QWidget& display, Messages& messages,
                             StatusBarPanels& bar)
    : QObject(&form),
      session_(session),
      form_(form),
      display_(display),
      messages_(messages),
      bar_(bar),
      reactor_(session.Actions(), [&session]() -> const std::vector<MouseBinding>& { return session.MouseBindings().Bindings; },
               *this),
      gesture_(reactor_, *this) {
  // The recogniser is built from the reactor, so the reactor can only be pointed back at it here,
  // once both exist.
  reactor_.SetRecogniser(&gesture_);
  holdTimer_.setSingleShot(true);
  connect(&holdTimer_, &QTimer::timeout, this, [this] { gesture_.HoldTimerFired(); });
  cursorTimer_.setSingleShot(true);
  connect(&cursorTimer_, &QTimer::timeout, this, &GestureWindow::HideCursor);
  // Tracking sends moves with no button held, which the cursor timer and the recogniser both need.
  display_.setMouseTracking(true);
  display_.installEventFilter(this);
}

bool GestureWindow::eventFilter(QObject* watched, QEvent* event) {
  constexpr QEvent::Type kMouseEvents[] = {QEvent::MouseButtonPress, QEvent::MouseButtonDblClick,
                                           QEvent::MouseButtonRelease, QEvent::MouseMove,
                                           QEvent::Wheel,           QEvent::ContextMenu};
  // Only the mouse's events: the display also hears of its own destruction,
  // after the session has gone.
  if (watched != &display_ || std::find(std::begin(kMouseEvents), std::end(kMouseEvents), event->type()) ==
                                  std::end(kMouseEvents))
    return QObject::eventFilter(watched, event);
  // Read at every mouse event, so a settings change needs no notice.
  const GeneralSettings& general = session_.General();
  gesture_.SetMargin(general.MouseMargin);
  gesture_.SetWaitTime(general.MouseWaitTime);
  // Whether the window is active goes to releases and moves.
  const bool active = form_.isActiveWindow();
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      const std::optional<MouseButton> button = ButtonOf(mouse->button());
      // A button outside the table falls through to the display's own handling.
      if (!button) break;
      const MouseButtons held = HeldOf(mouse->buttons());
      const GestureModifiers modifiers = ModifiersOf(mouse->modifiers());
      if (event->type() == QEvent::MouseButtonPress)
        gesture_.ButtonDown(*button, modifiers, held, &display_, true, mouse->globalPosition().toPoint());
      else if (event->type() == QEvent::MouseButtonDblClick)
        gesture_.DoubleClick(*button, modifiers, held, &display_, true);
      else
        gesture_.ButtonUp(*button, modifiers, held, active);
      break;
    }
    case QEvent::MouseMove: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      // Every move shows the cursor and restarts its hide timer.
      ShowCursor();
      gesture_.Move(mouse->globalPosition().toPoint(), HeldOf(mouse->buttons()), active);
      break;
    }
    case QEvent::Wheel: {
      const auto* wheel = static_cast<QWheelEvent*>(event);
      // Whatever count Add returns is sent as that many steps of 120, its sign giving the
      // direction: 2 gives two calls with 120, -1 one call with -120.
      const int notches = wheel_.Add(wheel->angleDelta().y());
      for (int i = 0; i < std::abs(notches); ++i)
        gesture_.Wheel(notches > 0 ? 120 : -120, ModifiersOf(wheel->modifiers()), HeldOf(wheel->buttons()), &display_,
                       true);
      // The wheel is taken here and does not reach the display.
      return true;
    }
    // Returning true keeps the event from the display.
    case QEvent::ContextMenu: return true;
    default: break;
  }
  // Presses, releases and moves still go on to the display after the recogniser has seen them.
  return QObject::eventFilter(watched, event);
}

void GestureWindow::StartHoldTimer(int ms) { holdTimer_.start(ms); }
void GestureWindow::StopHoldTimer() { holdTimer_.stop(); }

bool GestureWindow::HidesCursor() const {
  const uint8_t mode = session_.General().CursorMode;
  // Any other mode keeps the cursor visible.
  return mode == 0 || (mode == 2 && form_.isFullScreen());
}

void GestureWindow::ShowCursor() {
  // The normal cursor returns, and it is blanked after kCursorHideMs unless another move restarts
  // the timer; the timer stops when the mode does not hide.
  display_.unsetCursor();
  if (HidesCursor())
    cursorTimer_.start(kCursorHideMs);
  else
    cursorTimer_.stop();
}

void GestureWindow::HideCursor() {
  // Checked again: the mode or the full screen may have changed during the wait.
  if (HidesCursor()) display_.setCursor(Qt::BlankCursor);
}

void GestureWindow::ShowProposal(const QString& text, int elementCount) {
  // A long gesture's text needs the whole bar.
  if (elementCount >= 3) bar_.SetFirstPanelWide(true);
  messages_.SetStatusText(text, kCursorHideMs);
  if (elementCount >= 2) messages_.ShowOsd(text);
}

void GestureWindow::RestoreStatus(bool clearOsd) {
  // The first panel is narrowed again and the player's state replaces the gesture's text.
  bar_.SetFirstPanelWide(false);
  messages_.ShowStateText(session_.Player().State());
  if (clearOsd) messages_.HideOsd();
}

}  // namespace lorvo
