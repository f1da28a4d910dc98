/*
 * Maps mouse events on the status bar to calls on a StatusBarTarget and keeps no state of its own.
 * Click dispatches each button to one handler, and Wheel handles single notches. Each handler
 * decides from the panel index, the icon flag and the pointer's x. Every query and action goes
 * through the target, so the rules do not depend on which widget delivers the events.
 */
#include "app/status_bar_clicks.h"

#include <array>

namespace lorvo {

namespace {

constexpr int kCaptionPanel = 3;

// The menus behind a right click, by panel.
constexpr std::array<const char*, 4> kPanelMenus{"PlayCompMenuAction", "RateMenuAction", "SortMenuAction",
                                                 "SortMenuAction"};

// A middle click on panel 0 swaps the repeat variant of the play mode; modes
// without one (2, 5, 6) are left as they are.
constexpr std::array<int, 7> kRepeatVariant{1, 0, 2, 4, 3, 5, 6};
// Seven: the number of play modes the wheel cycles through.
constexpr int kPlayModeCount = int(kRepeatVariant.size());

}  // namespace

void StatusBarClicks::Click(StatusBarButton button, const StatusBarPoint& point) {
  switch (button) {
    case StatusBarButton::LeftDown: LeftDown(point); break;
    case StatusBarButton::LeftDoubleClick: LeftDoubleClick(point); break;
    case StatusBarButton::LeftUp: LeftUp(point); break;
    case StatusBarButton::RightUp: RightUp(point); break;
    case StatusBarButton::MiddleUp: MiddleUp(point); break;
  }
}

void StatusBarClicks::LeftDown(const StatusBarPoint& point) {
  // The right-most kPopupEdge pixels also count as the caption panel. With a bar 500 wide, any x
  // from 472 up opens the list.
  const bool atCaption = point.Panel == kCaptionPanel || point.X >= point.BarWidth - kPopupEdge;
  // Opens only for a non-empty list, and never a second time while it is already shown.
  if (atCaption && !target_.ListEmpty() && !target_.PopupListShown()) target_.ShowPopupList(kCaptionPanel);
}

void StatusBarClicks::LeftDoubleClick(const StatusBarPoint& point) {
  // A double click on the play-mode icon does nothing here, because its single clicks already
  // change the mode.
  if (point.Panel == kCaptionPanel && target_.PopupListShown())
    target_.ClosePopupListAndPlayNext();
  else if (!(point.Panel == 0 && point.OnIcon))
    target_.EmptyBarDoubleClick();
}

void StatusBarClicks::LeftUp(const StatusBarPoint& point) {
  // While a completion mode is set, a click on the icon clears that mode instead of changing the
  // play mode.
  if (point.Panel != 0 || !point.OnIcon) return;
  if (target_.CompletionModeSet())
    target_.ResetCompletionMode();
  else
    target_.Execute(QStringLiteral("PlayModeChangeAction"));
}

void StatusBarClicks::RightUp(const StatusBarPoint& point) {
  // Clicks beside the panels (-1) or past the table are ignored. Panels 2 and 3 open the same sort
  // menu.
  if (point.Panel < 0 || size_t(point.Panel) >= kPanelMenus.size()) return;
  target_.Execute(QLatin1String(kPanelMenus[size_t(point.Panel)]));
}

void StatusBarClicks::MiddleUp(const StatusBarPoint& point) {
  switch (point.Panel) {
    case 0: {
      const int mode = target_.PlayMode();
      // Modes outside the table, or that map to themselves, are left unchanged; for example 3
      // becomes 4 and 4 becomes 3.
      if (mode >= 0 && size_t(mode) < kRepeatVariant.size() && kRepeatVariant[size_t(mode)] != mode)
        target_.SetPlayMode(kRepeatVariant[size_t(mode)]);
      break;
    }
    case 1: target_.SetRate(1); break;
    case 2:
    case 3: target_.PlayRandomTrack(); break;
    default: break;
  }
}

void StatusBarClicks::Wheel(bool forward, const StatusBarPoint& point) {
  switch (point.Panel) {
    case 0:
      // A completion mode holds the play mode where it is.
      if (!target_.CompletionModeSet())
        target_.SetPlayMode((target_.PlayMode() + (forward ? kPlayModeCount - 1 : 1)) % kPlayModeCount);
      break;
    case 1: target_.Execute(QLatin1String(forward ? "RateUpAction" : "RateDownAction")); break;
    case 2:
    // Inverted: a forward notch steps to the previous track.
    case 3: target_.StepTrack(!forward); break;
    default: break;
  }
}

}  // namespace lorvo
