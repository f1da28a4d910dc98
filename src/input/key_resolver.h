#pragma once
// Decides where a key press in the main window goes, before the focused
// control sees it: the context menus of the focused control and its parents
// (innermost first), then the main window's filter (leaving full screen,
// modal dialogs and mouse capture, list box and combo box keys), then the
// catalogue in its order. A pure function of its inputs so that every
// situation can be tested without a screen.
#include <cstdint>
#include <span>
#include <vector>

namespace lorvo {

// What the focused control is, for the keys it keeps.
enum class FocusKind : uint8_t { Other, ListBox, ComboBox };

struct MenuItemKey {
  int Action;  // catalogue position
  uint16_t ShortCut;
  bool Enabled;
};

struct KeySituation {
  uint16_t Code = 0;
  // One entry per context menu, the focused control's first.
  std::vector<std::vector<MenuItemKey>> ContextMenus;
  bool FullScreen = false;
  int ModalDepth = 0;
  bool MouseCaptured = false;  // a drag is in progress
  FocusKind Focus = FocusKind::Other;
};

enum class KeyRoute : uint8_t {
  Control,      // not a shortcut: the focused control gets the key
  ContextMenu,  // run Action from a context menu
  Catalogue,    // execute Action; when it is disabled the control gets the key
};

struct KeyDecision {
  bool LeaveFullScreen = false;  // before anything else is done with the key
  KeyRoute Route = KeyRoute::Control;
  int Action = -1;
};

// `shortCuts` holds the catalogue's current codes in catalogue order.
KeyDecision ResolveKey(const KeySituation& situation, std::span<const uint16_t> shortCuts);

}  // namespace lorvo
