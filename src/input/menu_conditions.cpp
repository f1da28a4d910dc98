/*
 * Evaluates one menu condition against a snapshot of the window's bars, clipboard and state.
 */
#include "input/menu_conditions.h"

namespace lorvo {

bool Holds(MenuCondition condition, const MenuSituation& s) {
  switch (condition) {
    case MenuCondition::Always: return true;
    case MenuCondition::NoMenuBarShown: return !s.MenuBarPanelShown && !s.ToolBandMenuBarShown;
    case MenuCondition::FullScreenOrNoFrame: return s.FullScreen || (!s.TitleBarShown && !s.MenuBarPanelShown);
    case MenuCondition::ClipboardHasText: return s.ClipboardHasText;
    case MenuCondition::WindowRestorable: return s.WindowRestorable;
  }
  // Reached only for a value outside the enum; the item then counts as shown.
  return true;
}

}  // namespace lorvo
