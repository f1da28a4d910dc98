/*
 * Tests ButtonBarContent, an ordered row of button entries in which an empty name is a separator,
 * and MakeButton, which picks a button's style and optional menu from an action's table entry.
 * InsertButton always puts the new entry at the left end, SetDefaultButtons replaces the whole
 * row, and Read and Write copy entries from and to ButtonSettings.
 */
#include "input/button_bar_content.h"

#include <gtest/gtest.h>

#include "input/menu_table.h"
#include "settings/button_section.h"

namespace lorvo {
namespace {

// Exact-case search through the action table; it returns null when the name is absent.
const ActionInfo* InfoOf(const char* name) {
  for (const ActionInfo& info : ActionTable())
    if (QLatin1String(info.Name) == QLatin1String(name)) return &info;
  return nullptr;
}

// SetDefaultButtons replaces the row, so the ExitAction inserted first is gone. The default row
// has 19 entries, four of them separators. ButtonAction gives an empty string both for a separator
// and for an index past the end.
TEST(ButtonBarContent, BuiltInRowLeftToRight) {
  ButtonBarContent bar;
  bar.InsertButton(QStringLiteral("ExitAction"));
  bar.SetDefaultButtons();
  EXPECT_EQ(bar.Entries(), QStringList({"PreviousHistoryAction", "NextHistoryAction", "", "PlayOrPauseAction",
                                        "StopAction", "PreviousAction", "NextAction", "", "ZoomStretchAction",
                                        "Zoom100Action", "FullScreenAction", "", "AspectMenuAction", "RateMenuAction",
                                        "ColorInputAction", "StreamChangeAction", "PropertyAction", "",
                                        "ListPanelAction"}));
  EXPECT_EQ(bar.ButtonCount(), 19);
  EXPECT_EQ(bar.ButtonAction(2), QString());
  EXPECT_EQ(bar.ButtonAction(18), QStringLiteral("ListPanelAction"));
  EXPECT_EQ(bar.ButtonAction(19), QString());  // beyond the row: none
}

// Each insert goes to index 0, so the last entry inserted ends up leftmost, and a list must be
// inserted from its last entry to its first to keep its order. Read restores entries exactly,
// separators included, and Write copies out the current row.
TEST(ButtonBarContent, EachButtonGoesToTheLeftEndSoListsAreInsertedLastFirst) {
  ButtonBarContent bar;
  bar.InsertButton(QStringLiteral("StopAction"));
  bar.InsertButton(QString());
  bar.InsertButton(QStringLiteral("PlayAction"));
  EXPECT_EQ(bar.Entries(), QStringList({"PlayAction", "", "StopAction"}));

  ButtonSettings stored;
  stored.Items = {"NextAction", "", "", "PauseAction"};
  bar.Read(stored);
  EXPECT_EQ(bar.Entries(), stored.Items);
  bar.InsertButton(QStringLiteral("StopAction"));
  ButtonSettings written;
  bar.Write(written);
  EXPECT_EQ(written.Items, QStringList({"StopAction", "NextAction", "", "", "PauseAction"}));

  bar.ClearButtons();
  EXPECT_EQ(bar.ButtonCount(), 0);
}

// The argument picks the larger size: 31 by 30 instead of 23 by 22.
TEST(ButtonBarContent, ButtonSizes) {
  EXPECT_EQ(ButtonBarContent::ButtonSize(false), QSize(23, 22));
  EXPECT_EQ(ButtonBarContent::ButtonSize(true), QSize(31, 30));
}

// Check and Hold styles follow the action's kind, DropDown and Menu styles carry the name of their
// menu, and a null entry gives Separator. Comparing two QLatin1Strings built from null pointers
// counts them as equal, which covers the cases without a menu.
TEST(ButtonBarContent, ButtonStyleFromTheAction) {
  const struct {
    const char* action;
    ButtonStyle style;
    const char* menu;
  } cases[] = {
      {"StopAction", ButtonStyle::Plain, nullptr},
      {"FullScreenAction", ButtonStyle::Check, nullptr},
      {"ListPanelAction", ButtonStyle::Check, nullptr},
      {"NextAction", ButtonStyle::Hold, nullptr},
      {"PreviousAction", ButtonStyle::Hold, nullptr},
      {"OpenFileAction", ButtonStyle::DropDown, "HistoryMenu"},
      {"BrowseAction", ButtonStyle::DropDown, "HistoryMenu"},
      {"PreviousHistoryAction", ButtonStyle::DropDown, "PreviousHistoryMenu"},
      {"ColorInputAction", ButtonStyle::DropDown, "ColorMenu"},
      {"PropertyAction", ButtonStyle::DropDown, "FilterMenu"},
      {"StreamChangeAction", ButtonStyle::DropDown, "StreamMenu"},
      {"AspectMenuAction", ButtonStyle::Menu, "AspectMenu"},
      {"PlayCompMenuAction", ButtonStyle::Menu, "PlayCompleteMenu"},
      {"CompModeMenuAction", ButtonStyle::Menu, "CompleteModeMenu"},
      {"FavoriteMenuAction", ButtonStyle::Menu, "FavoriteMenu"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.action);
    const ActionInfo* info = InfoOf(c.action);
    ASSERT_NE(info, nullptr);
    const ButtonMaking making = MakeButton(info);
    EXPECT_EQ(making.Style, c.style);
    EXPECT_EQ(QLatin1String(making.Menu), QLatin1String(c.menu));
  }
  EXPECT_EQ(MakeButton(nullptr).Style, ButtonStyle::Separator);
}

// For every table entry, any menu MakeButton names must exist in the menu table. An entry with no
// menu whose kind is Repeat, HoldForward or HoldBackward must get the Hold style.
TEST(ButtonBarContent, EveryKindTwoThreeAndFourActionHoldsAndEveryNamedMenuExists) {
  for (const ActionInfo& info : ActionTable()) {
    SCOPED_TRACE(info.Name);
    const ButtonMaking making = MakeButton(&info);
    if (making.Menu) {
      EXPECT_NE(FindMenuInfo(QLatin1String(making.Menu)), nullptr);
    } else if (info.Tag == ActionKind::Repeat || info.Tag == ActionKind::HoldForward ||
               info.Tag == ActionKind::HoldBackward) {
      EXPECT_EQ(making.Style, ButtonStyle::Hold);
    }
  }
}

}  // namespace
}  // namespace lorvo
