/*
 * Checks the static menu tables against the action catalogue. Every action an item names must
 * exist under exactly that name. Menu names must be unique and end in "Menu", every referenced
 * menu must exist, and mirror chains must never loop. Popup-menu bindings must match the
 * PopupMenus family, and the whole menus must share the menu bar's six buttons. ForEachItem visits
 * nested items depth-first, so each check also covers sub-menus.
 */
#include "input/menu_table.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QSet>

#include "input/action_catalogue.h"
#include "input/action_families.h"

namespace lorvo {
namespace {

// Calls `visit` for every item of the menu and of its sub-menus.
template <typename Visit>
void ForEachItem(std::span<const MenuItem> items, const Visit& visit) {
  // Visits an item before its sub-items; recursion ends at an item whose Items span is empty.
  for (const MenuItem& item : items) {
    visit(item);
    ForEachItem(item.Items, visit);
  }
}

TEST(MenuTableTest, EveryActionNamedInAMenuIsInTheCatalogueWithThatExactName) {
  ActionCatalogue catalogue;
  int actions = 0;
  for (const MenuInfo& menu : MenuTable()) {
    ForEachItem(menu.Items, [&](const MenuItem& item) {
      if (item.Kind == MenuItemKind::Action) {
        const QAction* action = catalogue.Find(QLatin1String(item.Name));
        // The ASSERT only returns from this lambda for one item, so the visit goes on with the
        // rest.
        ASSERT_NE(action, nullptr) << menu.Name << ": " << item.Name;
        EXPECT_EQ(action->objectName(), QLatin1String(item.Name)) << menu.Name;
        ++actions;
      }
      // PictureOf also names a catalogue action, but here it is only checked to exist.
      if (item.PictureOf) {
        EXPECT_NE(catalogue.Find(QLatin1String(item.PictureOf)), nullptr) << item.PictureOf;
      }
    });
  }
  // A lower bound, so an empty or truncated table fails.
  EXPECT_GT(actions, 300);
  // Each opening rule pairs a menu with an action, and both must resolve.
  for (const OpeningRule& rule : OpeningRules()) {
    EXPECT_NE(FindMenuInfo(QLatin1String(rule.Menu)), nullptr) << rule.Menu;
    EXPECT_NE(catalogue.Find(QLatin1String(rule.Action)), nullptr) << rule.Action;
  }
}

TEST(MenuTableTest, MenuNamesAreUniqueAndEveryReferencedMenuExists) {
  QSet<QString> names;
  for (const MenuInfo& menu : MenuTable()) {
    EXPECT_FALSE(names.contains(QLatin1String(menu.Name))) << menu.Name;
    names.insert(QLatin1String(menu.Name));
    EXPECT_TRUE(QLatin1String(menu.Name).endsWith(QLatin1String("Menu"))) << menu.Name;
    ForEachItem(menu.Items, [&](const MenuItem& item) {
      if (item.Kind == MenuItemKind::Mirror || item.Kind == MenuItemKind::Menu) {
        EXPECT_NE(FindMenuInfo(QLatin1String(item.Name)), nullptr) << menu.Name << " -> " << item.Name;
      }
      // These four kinds need a caption. A heading's caption must also be longer than two
      // characters and start and end with '-'.
      if (item.Kind == MenuItemKind::SubMenu || item.Kind == MenuItemKind::Menu ||
          item.Kind == MenuItemKind::Heading || item.Kind == MenuItemKind::Command) {
        EXPECT_NE(item.Caption, nullptr) << menu.Name;
      }
      if (item.Kind == MenuItemKind::Heading) {
        const QString caption = QString::fromUtf8(item.Caption);
        EXPECT_TRUE(caption.size() > 2 && caption.startsWith(u'-') && caption.endsWith(u'-')) << item.Caption;
      }
    });
  }
  // Pins the exact number of menus and shows that an unknown name looks up as null.
  EXPECT_EQ(names.size(), 39);
  EXPECT_EQ(FindMenuInfo(u"NoSuchMenu"), nullptr);
}

// A mirror that reached itself again would copy forever.
bool MirrorsReach(const MenuInfo& menu, QSet<QString>& path) {
  // path holds only the menus on the current mirror chain. Removing a menu on the way back lets
  // two separate chains reach the same menu without counting as a cycle. Only Mirror items are
  // followed, and FindMenuInfo's result is dereferenced directly.
  if (path.contains(QLatin1String(menu.Name))) return true;
  path.insert(QLatin1String(menu.Name));
  bool cycle = false;
  ForEachItem(menu.Items, [&](const MenuItem& item) {
    if (item.Kind == MenuItemKind::Mirror) cycle = cycle || MirrorsReach(*FindMenuInfo(QLatin1String(item.Name)), path);
  });
  path.remove(QLatin1String(menu.Name));
  return cycle;
}

TEST(MenuTableTest, MirrorsNeverReachTheirOwnMenu) {
  for (const MenuInfo& menu : MenuTable()) {
    QSet<QString> path;
    EXPECT_FALSE(MirrorsReach(menu, path)) << menu.Name;
  }
}

TEST(MenuTableTest, EveryPopupMenuActionShowsAMenu) {
  QSet<QString> bound;
  // A set collapses duplicate actions. Equality with the family set means every family member has
  // a binding, and no binding names an action outside the family.
  for (const PopupMenuBinding& binding : PopupMenuBindings()) {
    EXPECT_NE(FindMenuInfo(QLatin1String(binding.Menu)), nullptr) << binding.Menu;
    bound.insert(QLatin1String(binding.Action));
  }
  QSet<QString> family;
  for (const FamilyMember& member : ActionFamilyInfo(ActionFamily::PopupMenus).Members)
    family.insert(QLatin1String(member.Name));
  EXPECT_EQ(bound, family);
}

TEST(MenuTableTest, TheWholeMenuHoldsTheSixMenusOfTheMenuBar) {
  const QStringList captions = {QStringLiteral("ファイル(&F)"), QStringLiteral("再生(&P)"), QStringLiteral("表示(&V)"),
                                QStringLiteral("お気に入り(&A)"), QStringLiteral("ツール(&T)"), QStringLiteral("ヘルプ(&H)")};
  ASSERT_EQ(MenuBarButtons().size(), 6u);
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(QString::fromUtf8(MenuBarButtons()[i].Caption), captions[int(i)]);
  for (const char* whole : {"AllMenu", "DisplayMenu"}) {
    const MenuInfo* menu = FindMenuInfo(QLatin1String(whole));
    ASSERT_NE(menu, nullptr);
    // Compares pointers, so both whole menus must span the same storage as MenuBarButtons.
    EXPECT_EQ(menu->Items.data(), MenuBarButtons().data()) << whole;
  }
}

TEST(MenuConditionsTest, StandardMenuRulesFollowTheBarsAndFullScreen) {
  struct Case {
    bool fullScreen, titleBar, menuPanel, toolBand;
    bool noMenuBar, exitShown;
  };
  // NoMenuBarShown holds when neither the menu panel nor the tool band's menu bar is shown.
  // FullScreenOrNoFrame holds in full screen, or when the title bar, menu panel and tool band are
  // all hidden.
  const Case cases[] = {
      {false, true, true, false, false, false},   // the usual window
      {false, true, false, true, false, false},   // menus at hand in the tool band
      {false, true, false, false, true, false},   // no menu bar, but a title bar to close with
      {false, false, true, false, false, false},  // the menu bar stands in for the title bar
      {false, false, false, false, true, true},   // nothing to close the window with
      {true, true, true, false, false, true},     // full screen hides the frame
  };
  for (const Case& c : cases) {
    MenuSituation s;
    s.FullScreen = c.fullScreen;
    s.TitleBarShown = c.titleBar;
    s.MenuBarPanelShown = c.menuPanel;
    s.ToolBandMenuBarShown = c.toolBand;
    EXPECT_EQ(Holds(MenuCondition::NoMenuBarShown, s), c.noMenuBar);
    EXPECT_EQ(Holds(MenuCondition::FullScreenOrNoFrame, s), c.exitShown);
    EXPECT_TRUE(Holds(MenuCondition::Always, s));
  }
}

}  // namespace
}  // namespace lorvo
