/*
 * Maps tray events to numbered slots and runs the action bound to a slot through the catalogue,
 * passing clicks and double clicks through DoubleClickUndo first. ActivationPairing turns bare
 * activations into clicks or double clicks by their timing.
 */
#include "system/tray_slots.h"

#include <QAction>

#include "input/action_catalogue.h"

namespace lorvo {

int TraySlot(const TrayEvent& event) {
  const int button = static_cast<int>(event.Button);
  switch (event.What) {
    case TrayEvent::Kind::Click: return button;
    // Double clicks sit five above the clicks: a right double click (Right is 1) is slot 6.
    case TrayEvent::Kind::DoubleClick: return 5 + button;
    case TrayEvent::Kind::WheelUp: return 10;
    case TrayEvent::Kind::WheelDown: return 11;
  }
  // Only a Kind value outside the enum gets here.
  return -1;
}

TraySlotDispatcher::TraySlotDispatcher(ActionCatalogue& actions, std::function<QString(int)> slotAction)
    : actions_(actions), slotAction_(std::move(slotAction)) {}

bool TraySlotDispatcher::Bound(int slot) const { return !slotAction_(slot).isEmpty(); }

bool TraySlotDispatcher::Dispatch(const TrayEvent& event) {
  // While a modal dialog is active nothing runs, and the undo bookkeeping is skipped as well.
  if (actions_.Modal().Active()) return false;
  const QString name = slotAction_(TraySlot(event));
  QAction* action = name.isEmpty() ? nullptr : actions_.Find(name);
  if (event.What == TrayEvent::Kind::Click) {
    undo_.Clicked(actions_, action);
  } else if (event.What == TrayEvent::Kind::DoubleClick) {
    if (QAction* toggle = undo_.DoubleClicked(action)) actions_.Execute(toggle);
  }
  return action && actions_.Execute(action);
}

TrayEvent ActivationPairing::Activate(qint64 nowMs, int doubleClickIntervalMs) {
  if (pending_ && nowMs - lastClickMs_ <= doubleClickIntervalMs) {
    pending_ = false;
    return {TrayEvent::Kind::DoubleClick, TrayButton::Left};
  }
  pending_ = true;
  lastClickMs_ = nowMs;
  return {TrayEvent::Kind::Click, TrayButton::Left};
}

}  // namespace lorvo
