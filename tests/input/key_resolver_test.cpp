/*
 * Drives ResolveKey through a table of keyboard situations and checks each decision's route,
 * action index and full-screen flag. Helper functions build KeySituation values: focus kind,
 * context menus built from ActionTable categories, full screen, modal depth and mouse capture.
 * Expected action names are turned into ActionTable indices, which is the index space a decision
 * uses. The shortcut list passed alongside runs parallel to that table, so changing one entry
 * rebinds only that action.
 */
#include "input/key_resolver.h"

#include <gtest/gtest.h>

#include <QString>

#include "input/action_table.h"
#include "input/virtual_keys.h"

namespace lorvo {
namespace {

using namespace vk;

// Searches ActionTable row by row for a matching Name. An unknown name records a test failure and
// returns -1.
int Index(const char* name) {
  const auto table = ActionTable();
  for (size_t i = 0; i < table.size(); ++i)
    if (qstrcmp(table[i].Name, name) == 0) return static_cast<int>(i);
  ADD_FAILURE() << name;
  return -1;
}

// Holds one code per ActionTable row in table order, so codes[i] is the default shortcut of action
// i.
std::vector<uint16_t> DefaultShortCuts() {
  std::vector<uint16_t> codes;
  for (const ActionInfo& info : ActionTable()) codes.push_back(info.ShortCut);
  return codes;
}

// The context menu of a control as the category's actions with their default keys.
std::vector<MenuItemKey> MenuOf(ActionCategory category, const char* disabled = nullptr) {
  // Each item carries its table index, its default key and an enabled flag. The flag is false only
  // for the row named by disabled; a null disabled leaves every item enabled.
  std::vector<MenuItemKey> items;
  const auto table = ActionTable();
  for (size_t i = 0; i < table.size(); ++i)
    if (table[i].Category == category)
      items.push_back({static_cast<int>(i), table[i].ShortCut, !disabled || qstrcmp(disabled, table[i].Name) != 0});
  return items;
}

struct Case {
  const char* Situation;
  KeySituation Input;
  KeyRoute Route;
  // Case's Action names the expected action, with nullptr expecting -1. LeaveFullScreen defaults
  // to false, so only the full-screen cases set it.
  const char* Action;  // nullptr: none
  bool LeaveFullScreen = false;
};

// Sets only the code and focus; every other field stays as a default-constructed KeySituation
// leaves it.
KeySituation Key(uint16_t code, FocusKind focus = FocusKind::Other) {
  KeySituation situation;
  situation.Code = code;
  situation.Focus = focus;
  return situation;
}

KeySituation InListBox(uint16_t code, const char* disabled = nullptr) {
  KeySituation situation = Key(code, FocusKind::ListBox);
  situation.ContextMenus = {MenuOf(ActionCategory::ListBox, disabled)};
  return situation;
}

KeySituation InFolderBox(uint16_t code) {
  KeySituation situation = Key(code, FocusKind::ComboBox);
  // The folder box's own menu comes first and its parent list box's menu second. With this order,
  // Ctrl+C resolves to the folder box item, while Ctrl+V still reaches the list box's paste.
  situation.ContextMenus = {MenuOf(ActionCategory::FolderBox), MenuOf(ActionCategory::ListBox)};
  return situation;
}

KeySituation FullScreen(uint16_t code, int modalDepth = 0) {
  KeySituation situation = Key(code);
  situation.FullScreen = true;
  situation.ModalDepth = modalDepth;
  return situation;
}

KeySituation Modal(uint16_t code) {
  // Building on InListBox gives a modal situation that still has a list-box menu. That lets the
  // cases show Return reaching ListBoxOpenAction at depth 1 while Space goes to the control.
  KeySituation situation = InListBox(code);
  situation.ModalDepth = 1;
  return situation;
}

KeySituation Captured(uint16_t code) {
  KeySituation situation = Key(code);
  situation.MouseCaptured = true;
  return situation;
}

TEST(ResolveKey, SituationsInOrder) {
  // The cases run independently and each states its situation. In the first, two actions share
  // Ctrl+T and the earlier table row is expected. "Left is no list key" shows a key missing from
  // the list-box menu falling through to the catalogue.
  const Case cases[] = {
      {"the first of two actions with one key wins", Key(Ctrl | 'T'), KeyRoute::Catalogue, "PlayModeChangeAction"},
      {"a plain key", Key(Space), KeyRoute::Catalogue, "PlayOrPauseAction"},
      {"keypad key", Key(Numpad8), KeyRoute::Catalogue, "VideoUpAction"},
      {"no action has the key", Key(0x1B), KeyRoute::Control, nullptr},
      {"no code", Key(0), KeyRoute::Control, nullptr},
      {"list box: Enter plays the selected track", InListBox(Return), KeyRoute::ContextMenu, "ListBoxOpenAction"},
      {"list box: Delete removes tracks", InListBox(Delete), KeyRoute::ContextMenu, "ListBoxDeleteAction"},
      {"list box: Ctrl+Up moves tracks", InListBox(Ctrl | Up), KeyRoute::ContextMenu, "ListBoxMovePreviousAction"},
      {"list box: Up moves the selection", InListBox(Up), KeyRoute::Control, nullptr},
      {"list box: Page Down", InListBox(Next), KeyRoute::Control, nullptr},
      {"list box: Home", InListBox(Home), KeyRoute::Control, nullptr},
      {"list box: Shift+End is no list key", InListBox(Shift | End), KeyRoute::Control, nullptr},
      {"list box: Left is no list key", InListBox(Left), KeyRoute::Catalogue, "MediumBackwardAction"},
      {"list box: a disabled menu item is passed over", InListBox(Return, "ListBoxOpenAction"), KeyRoute::Catalogue,
       "WheelListBoxAction"},
      {"folder box menu before its parent's", InFolderBox(Ctrl | 'C'), KeyRoute::ContextMenu, "SubBoxClipAction"},
      {"parent's menu reached from the folder box", InFolderBox(Ctrl | 'V'), KeyRoute::ContextMenu,
       "ListBoxPasteAction"},
      {"combo box: a letter is typed", Key('F', FocusKind::ComboBox), KeyRoute::Control, nullptr},
      {"combo box: Shift+letter is typed", Key(Shift | 'R', FocusKind::ComboBox), KeyRoute::Control, nullptr},
      {"combo box: Space is typed", Key(Space, FocusKind::ComboBox), KeyRoute::Control, nullptr},
      {"combo box: Ctrl+C copies text", Key(Ctrl | 'C', FocusKind::ComboBox), KeyRoute::Control, nullptr},
      {"combo box: Ctrl+X", Key(Ctrl | 'X', FocusKind::ComboBox), KeyRoute::Control, nullptr},
      {"combo box: Ctrl+Z", Key(Ctrl | 'Z', FocusKind::ComboBox), KeyRoute::Control, nullptr},
      {"combo box: Ctrl+V", Key(Ctrl | 'V', FocusKind::ComboBox), KeyRoute::Control, nullptr},
      {"combo box: other Ctrl keys are shortcuts", Key(Ctrl | 'O', FocusKind::ComboBox), KeyRoute::Catalogue,
       "OpenAddressAction"},
      {"combo box: Ctrl+Shift+C is no edit key", Key(Shift | Ctrl | 'C', FocusKind::ComboBox), KeyRoute::Control,
       nullptr},
      {"combo box: F2 reaches the catalogue", Key(F2, FocusKind::ComboBox), KeyRoute::Catalogue, "PropertyAction"},
      {"combo box: Alt keys are shortcuts", Key(Alt | 'D', FocusKind::ComboBox), KeyRoute::Catalogue,
       "FocusAddressBoxAction"},
      {"modal dialog open", Modal(Space), KeyRoute::Control, nullptr},
      {"context menus come before the modal check", Modal(Return), KeyRoute::ContextMenu, "ListBoxOpenAction"},
      {"mouse captured", Captured(Space), KeyRoute::Control, nullptr},
      {"full screen: Esc leaves", FullScreen(0x1B), KeyRoute::Control, nullptr, true},
      {"full screen: Windows key with Ctrl leaves", FullScreen(Ctrl | 0x5B), KeyRoute::Control, nullptr, true},
      {"full screen: right Windows key leaves", FullScreen(0x5C), KeyRoute::Control, nullptr, true},
      {"full screen: other keys stay shortcuts", FullScreen(Space), KeyRoute::Catalogue, "PlayOrPauseAction"},
      {"full screen: leaves even past a modal dialog", FullScreen(0x1B, 1), KeyRoute::Control, nullptr, true},
      {"windowed: Esc does not leave", Key(0x1B), KeyRoute::Control, nullptr, false},
  };
  // Computed once, so every case in the table resolves against the default bindings.
  const std::vector<uint16_t> shortCuts = DefaultShortCuts();
  for (const Case& c : cases) {
    const KeyDecision decision = ResolveKey(c.Input, shortCuts);
    EXPECT_EQ(decision.Route, c.Route) << c.Situation;
    // The expected value is the table index of the named action, or -1 when no action is expected.
    EXPECT_EQ(decision.Action, c.Action ? Index(c.Action) : -1) << c.Situation;
    EXPECT_EQ(decision.LeaveFullScreen, c.LeaveFullScreen) << c.Situation;
  }
}

// Binds Esc to an action and resolves it in full screen. The decision both leaves full screen and
// routes Esc to the catalogue, unlike the default table where full-screen Esc goes to the control.
TEST(ResolveKey, BoundEscapeIsProcessedAfterLeavingFullScreen) {
  std::vector<uint16_t> shortCuts = DefaultShortCuts();
  // Index("StopAction") indexes the parallel list, so only StopAction's shortcut changes.
  shortCuts[Index("StopAction")] = 0x1B;
  const KeyDecision decision = ResolveKey(FullScreen(0x1B), shortCuts);
  EXPECT_TRUE(decision.LeaveFullScreen);
  EXPECT_EQ(decision.Route, KeyRoute::Catalogue);
  EXPECT_EQ(decision.Action, Index("StopAction"));
}

}  // namespace
}  // namespace lorvo
