#pragma once
// The tray icon's twelve slots: which click, double click or wheel turn over
// the icon runs which action. Clicks and double clicks follow the toggles'
// double-click rule; nothing runs while a modal dialog is open.
#include <QString>
#include <functional>

#include "input/double_click_undo.h"

namespace lorvo {

class ActionCatalogue;

enum class TrayButton { Left, Right, Middle, X1, X2 };

struct TrayEvent {
  enum class Kind { Click, DoubleClick, WheelUp, WheelDown };
  Kind What = Kind::Click;
  TrayButton Button = TrayButton::Left;  // for clicks and double clicks
};

// Slot 0 … 4 for the clicks, 5 … 9 for the double clicks, 10 and 11 for a
// notch up and down.
int TraySlot(const TrayEvent& event);

class TraySlotDispatcher {
 public:
  // `slotAction` gives the name bound to a slot, empty for none.
  TraySlotDispatcher(ActionCatalogue& actions, std::function<QString(int slot)> slotAction);

  // True when the slot's action ran.
  bool Dispatch(const TrayEvent& event);
  // Whether the slot has an action at all (the wheel is only watched then).
  bool Bound(int slot) const;

 private:
  ActionCatalogue& actions_;
  std::function<QString(int)> slotAction_;
  DoubleClickUndo undo_;
};

// The desktop reports a bare activation of the icon: a second one within the
// double-click interval is the left double click, not another click.
class ActivationPairing {
 public:
  TrayEvent Activate(qint64 nowMs, int doubleClickIntervalMs);
  // Another event came between: the next activation is a click again.
  void Reset() { pending_ = false; }

 private:
  qint64 lastClickMs_ = 0;
  bool pending_ = false;  // the last activation was a click that may still pair
};

}  // namespace lorvo
