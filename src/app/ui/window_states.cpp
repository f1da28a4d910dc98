/*
 * Keeps the main window's normal, minimised, maximised and full-screen state in step with the
 * stored "Window" settings and with the four window-state actions. The constructor filters the
 * window's events, wires a handler to each action and sets the actions' enabled and checked marks
 * once; after that, each WindowStateChange refreshes those marks. Apply writes stored values into
 * the window and Collect reads them back, both through the codes 0, 1 and 2. Every full-screen
 * switch passes through the optional wrap, and only SetFullScreen reports it to the user.
 */
#include "app/ui/window_states.h"

#include <QAction>
#include <QEvent>
#include <QMainWindow>

#include "core/message_table.h"
#include "input/action_catalogue.h"

namespace lorvo {
namespace {

// The stored WindowState codes; Apply and Collect must use the same ones.
constexpr int kNormal = 0;
constexpr int kMinimised = 1;
constexpr int kMaximised = 2;

}  // namespace

WindowStates::WindowStates(QMainWindow& form, ActionCatalogue& actions,
                           std::function<void(const Message&)> showMessage)
    : QObject(&form), form_(form), actions_(actions), showMessage_(std::move(showMessage)) {
  form_.installEventFilter(this);
  WireActions();
  RefreshActions();
}

void WindowStates::Apply(const WindowSettings& values) {
  const bool visible = form_.isVisible();
  if (stateAllowed_) {
    // Only the minimised and maximised bits are cleared, so a full-screen bit already set survives
    // the change.
    Qt::WindowStates state = form_.windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    if (values.WindowState == kMaximised) state |= Qt::WindowMaximized;
    if (values.WindowState == kMinimised && visible) state |= Qt::WindowMinimized;
    // With stored 1 on a hidden window nothing is set, so the window does not start minimised
    // while invisible; stored 2 is set even while hidden.
    if (values.WindowState == kNormal || values.WindowState == kMaximised || visible) form_.setWindowState(state);
  }
  if (visible) SwitchFullScreen(values.FullScreen);
}

void WindowStates::Collect(WindowSettings& values) const {
  const Qt::WindowStates state = form_.windowState();
  // Minimised is tested first, so a window that is both minimised and maximised is stored as 1.
  values.WindowState = state & Qt::WindowMinimized ? kMinimised : state & Qt::WindowMaximized ? kMaximised : kNormal;
  values.FullScreen = state.testFlag(Qt::WindowFullScreen);
}

void WindowStates::SetFullScreen(bool on) {
  if (SwitchFullScreen(on) && showMessage_) showMessage_(ToggleMessage(Toggle::FullScreen, on));
}

bool WindowStates::SwitchFullScreen(bool on) {
  // Returning false for no change keeps SetFullScreen from reporting a switch that did not happen.
  if (form_.isFullScreen() == on) return false;
  const auto switchWindow = [this, on] {
    // Leaving full screen returns to the state before it (maximised or normal).
    form_.setWindowState(on ? form_.windowState() | Qt::WindowFullScreen
                            : form_.windowState() & ~Qt::WindowFullScreen);
    if (!form_.isVisible()) form_.show();
  };
  // The wrap decides what happens around the switch and must call switchWindow itself, or the
  // window never changes.
  if (wrap_)
    wrap_(on, switchWindow);
  else
    switchWindow();
  return true;
}

void WindowStates::Unminimise() {
  if (form_.isMinimized()) form_.setWindowState(form_.windowState() & ~Qt::WindowMinimized);
}

void WindowStates::Restore() {
  SetFullScreen(false);
  form_.showNormal();
}

void WindowStates::Minimise() {
  SetFullScreen(false);
  form_.showMinimized();
}

void WindowStates::WireActions() {
  const ActionCatalogue::HandlerRow rows[] = {
      {"FullScreenAction",
       [this](QAction* sender) {
         Unminimise();
         // Unminimising first makes full screen apply to a window on screen; the catalogue's
         // ToggleState gives the new value from the sender and the current state.
         SetFullScreen(actions_.ToggleState(sender, form_.isFullScreen()));
       }},
      {"RestoreAction", [this](QAction*) { Restore(); }},
      {"MinimizeAction", [this](QAction*) { Minimise(); }},
      {"MaximizeAction",
       [this](QAction*) {
         // Full screen is left through SetFullScreen, so this exit is wrapped and reported like
         // the others.
         SetFullScreen(false);
         form_.showMaximized();
       }},
  };
  actions_.SetHandlers(rows);
}

bool WindowStates::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &form_ && event->type() == QEvent::WindowStateChange) RefreshActions();
  // The filter only watches; every event still goes on to the window.
  return QObject::eventFilter(watched, event);
}

void WindowStates::RefreshActions() {
  const bool minimised = form_.isMinimized();
  // A minimised window counts as not maximised, so Restore is enabled and Maximize stays enabled
  // for it.
  const bool maximised = !minimised && form_.isMaximized();
  const struct {
    const char* name;
    bool enabled;
  } states[] = {
      {"RestoreAction", minimised || maximised},
      {"MinimizeAction", !minimised},
      {"MaximizeAction", !maximised},
  };
  for (const auto& s : states) actions_.SetEnabled(actions_.Find(QLatin1String(s.name)), s.enabled);
  actions_.SetChecked(actions_.Find(QStringLiteral("FullScreenAction")), form_.isFullScreen());
}

}  // namespace lorvo
