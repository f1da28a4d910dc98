/*
 * Routes one key code in a fixed order. First comes an enabled matching item in the context menus,
 * innermost first. Then come the full-screen exit check, the modal and capture blocks, and the
 * keys the focused control keeps. Last is the first catalogue position holding the code.
 */
#include "input/key_resolver.h"

#include <algorithm>

#include "input/virtual_keys.h"

namespace lorvo {
namespace {

constexpr uint16_t kModifierBits = vk::Shift | vk::Ctrl | vk::Alt;
constexpr uint8_t kEscape = 0x1B, kLeftWindows = 0x5B, kRightWindows = 0x5C;
constexpr uint8_t kF1 = 0x70, kF24 = 0x87;

constexpr uint8_t kListBoxKeys[] = {vk::Up, vk::Down, vk::Prior, vk::Next, vk::End, vk::Home};
constexpr uint16_t kComboBoxCtrlKeys[] = {vk::Ctrl | 'Z', vk::Ctrl | 'X', vk::Ctrl | 'C', vk::Ctrl | 'V'};

bool LeavesFullScreen(uint8_t key) { return key == kEscape || key == kLeftWindows || key == kRightWindows; }

// The keys the focused control keeps before the catalogue is asked.
bool ControlKeepsKey(FocusKind focus, uint16_t code) {
  const uint8_t key = code & 0xFF;
  const uint16_t modifiers = code & kModifierBits;
  switch (focus) {
    case FocusKind::ListBox:
      return modifiers == 0 && std::ranges::find(kListBoxKeys, key) != std::end(kListBoxKeys);
    case FocusKind::ComboBox:
      // Combo box: F1 to F24 and any Alt combination go on to the catalogue. Plain keys stay with
      // the control, and with Ctrl held only Ctrl+Z/X/C/V stay; Ctrl+O, for example, goes on.
      if ((key >= kF1 && key <= kF24) || (modifiers & vk::Alt)) return false;
      return !(modifiers & vk::Ctrl) || std::ranges::find(kComboBoxCtrlKeys, code) != std::end(kComboBoxCtrlKeys);
    case FocusKind::Other:
      return false;
  }
  return false;
}

}  // namespace

KeyDecision ResolveKey(const KeySituation& situation, std::span<const uint16_t> shortCuts) {
  KeyDecision decision;
  const uint16_t code = situation.Code;
  if (code == 0) return decision;
  // A context-menu match returns at once with LeaveFullScreen false, even in full screen. Disabled
  // items are passed over.
  for (const std::vector<MenuItemKey>& menu : situation.ContextMenus)
    for (const MenuItemKey& item : menu)
      if (item.Enabled && item.ShortCut == code) return {false, KeyRoute::ContextMenu, item.Action};

  decision.LeaveFullScreen = situation.FullScreen && LeavesFullScreen(code & 0xFF);
  // A modal dialog or mouse capture stops routing but keeps the full-screen decision just made.
  if (situation.ModalDepth > 0 || situation.MouseCaptured) return decision;
  if (ControlKeepsKey(situation.Focus, code)) return decision;
  // The first action with the code decides, enabled or not.
  const auto found = std::ranges::find(shortCuts, code);
  if (found != shortCuts.end()) {
    decision.Route = KeyRoute::Catalogue;
    decision.Action = static_cast<int>(found - shortCuts.begin());
  }
  return decision;
}

}  // namespace lorvo
