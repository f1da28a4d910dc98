#pragma once
// What some menus ask of the window when they open: which bars show, the
// clipboard, the window state.
#include <cstdint>

namespace lorvo {

struct MenuSituation {
  bool FullScreen = false;
  bool TitleBarShown = true;
  bool MenuBarPanelShown = true;    // MainMenuBar in the menu bar panel
  bool ToolBandMenuBarShown = false;  // MenuBar in the tool band
  bool ClipboardHasText = false;
  bool WindowRestorable = false;    // minimised or maximised
};

enum class MenuCondition : uint8_t {
  Always,
  // The favorites and tools of the standard menu are at hand in a menu bar otherwise.
  NoMenuBarShown,
  // Exit is offered where the window shows no other way to close it.
  FullScreenOrNoFrame,
  ClipboardHasText,
  WindowRestorable,
};

bool Holds(MenuCondition condition, const MenuSituation& situation);

}  // namespace lorvo
