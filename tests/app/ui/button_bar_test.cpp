/*
 * Drives the player's button bar over the playback fixture's action catalogue. The bar builds one
 * button per action in its row, asks for menus by name through a callback, and routes next and
 * previous presses through hold-to-seek. The fixture counts runs of NextAction and
 * AspectMenuAction, and creates each requested menu once by name, so tests can compare a button's
 * menu with the one handed out. Tests cover the built-in and stored rows, the large size, short
 * and held presses, menu buttons, and the chevron of a cut-off band.
 */
#include "app/ui/button_bar.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWidgetAction>
#include <gtest/gtest.h>

#include "controls/tool_band_area.h"
#include "input/action_images.h"
#include "playback/hold_to_seek.h"
#include "playback/skips_fixture.h"
#include "settings/button_section.h"

namespace lorvo::test {
namespace {

class ButtonBarTest : public SkipsFixture {
 protected:
  ButtonBarTest() {
    catalogue.SetHandler(QLatin1String("NextAction"), [this](QAction*) { ++nexts; });
    catalogue.SetHandler(QLatin1String("AspectMenuAction"), [this](QAction*) { ++menuActionRuns; });
    bar.Rebuild();
    bar.show();
  }
  // Creates a menu the first time its name is asked for and returns the same one after that. Its
  // parent is the bar, so it is deleted with the bar.
  QMenu* MenuNamed(const QString& name) {
    QMenu*& menu = menus[name];
    if (!menu) menu = new QMenu(name, &bar);
    return menu;
  }
  // The bar's buttons and separators from the left.
  QList<QAction*> Entries() const { return bar.actions(); }
  // The button whose default action is the named catalogue action, or null when the bar has none.
  TActionButton* ButtonOf(const char* action) const {
    for (TActionButton* button : bar.findChildren<TActionButton*>())
      if (button->defaultAction() == catalogue.Find(QLatin1String(action))) return button;
    return nullptr;
  }

  ActionImages images;
  HoldToSeek hold{catalogue, seek};
  QHash<QString, QMenu*> menus;
  // Declared after hold, images and menus because members are built in declaration order, and the
  // bar's constructor is given all three.
  TButtonBar bar{catalogue, hold, images, [this](const QString& name) { return MenuNamed(name); }};
  int nexts = 0;
  int menuActionRuns = 0;
};

TEST_F(ButtonBarTest, BuiltInRowMakesEachButtonByItsAction) {
  const QList<QAction*> entries = Entries();
  // The built-in row has 19 entries, with separators at indices 2 and 17. Normal buttons are 23 by
  // 22 with 16-pixel icons.
  ASSERT_EQ(entries.size(), 19);
  EXPECT_TRUE(entries[2]->isSeparator());
  EXPECT_TRUE(entries[17]->isSeparator());
  for (const char* name : {"PreviousHistoryAction", "StopAction", "NextAction", "ListPanelAction"})
    ASSERT_NE(ButtonOf(name), nullptr) << name;
  EXPECT_EQ(ButtonOf("StopAction")->size(), QSize(23, 22));
  EXPECT_EQ(ButtonOf("StopAction")->iconSize(), QSize(16, 16));
  EXPECT_FALSE(ButtonOf("StopAction")->icon().isNull());
  EXPECT_TRUE(ButtonOf("FullScreenAction")->isCheckable());
  // A menu-only action pops its menu at once. A button with both an action and a menu gets a
  // separate arrow, which makes it wider than 23.
  EXPECT_EQ(ButtonOf("AspectMenuAction")->popupMode(), QToolButton::InstantPopup);
  EXPECT_EQ(ButtonOf("AspectMenuAction")->menu(), menus.value("AspectMenu"));
  EXPECT_EQ(ButtonOf("PropertyAction")->popupMode(), QToolButton::MenuButtonPopup);
  EXPECT_EQ(ButtonOf("PropertyAction")->menu(), menus.value("FilterMenu"));
  EXPECT_GT(ButtonOf("PropertyAction")->width(), 23);
  EXPECT_TRUE(ButtonOf("NextAction")->toolTip().endsWith(QStringLiteral(" (長押しで早送り)")));
  EXPECT_TRUE(ButtonOf("PreviousAction")->toolTip().endsWith(QStringLiteral(" (長押しで早戻し)")));
}

TEST_F(ButtonBarTest, StoredRowWithUnknownNamesShowsSeparatorsAndLargeButtonsRebuild) {
  ButtonSettings stored;
  // The unknown name becomes a separator instead of being dropped, so the row keeps three entries.
  // Each button sits in a QWidgetAction.
  stored.Items = {"StopAction", "RemovedAction", "NextAction"};
  bar.Content().Read(stored);
  bar.Rebuild();
  QList<QAction*> entries = Entries();
  ASSERT_EQ(entries.size(), 3);
  EXPECT_TRUE(entries[1]->isSeparator());
  EXPECT_EQ(qobject_cast<QWidgetAction*>(entries[0])->defaultWidget(), ButtonOf("StopAction"));

  // Large buttons are 31 by 30 with 24-pixel icons and raise the bar's minimum height to 30.
  // Switching back restores the small size.
  bar.SetLargeButton(true);
  entries = Entries();
  ASSERT_EQ(entries.size(), 3);
  EXPECT_EQ(ButtonOf("StopAction")->size(), QSize(31, 30));
  EXPECT_EQ(ButtonOf("StopAction")->iconSize(), QSize(24, 24));
  EXPECT_EQ(bar.minimumHeight(), 30);
  bar.SetLargeButton(false);
  EXPECT_EQ(ButtonOf("NextAction")->size(), QSize(23, 22));
}

TEST_F(ButtonBarTest, ShortClickOnAHoldButtonRunsItsActionOnRelease) {
  TActionButton* next = ButtonOf("NextAction");
  ASSERT_NE(next, nullptr);
  // A press only starts the hold: the action is held, the timer runs, and NextAction runs once, on
  // release.
  QTest::mousePress(next, Qt::LeftButton, {}, next->rect().center());
  EXPECT_EQ(hold.Held(), catalogue.Find(u"NextAction"));
  EXPECT_TRUE(hold.ButtonTimer().isActive());
  EXPECT_TRUE(next->isDown());
  EXPECT_EQ(nexts, 0);
  QTest::mouseRelease(next, Qt::LeftButton, {}, next->rect().center());
  EXPECT_EQ(nexts, 1);
  EXPECT_EQ(hold.Held(), nullptr);
  EXPECT_FALSE(next->isDown());
}

TEST_F(ButtonBarTest, HeldButtonPausesOutsideAndRunsNothingMoreOnRelease) {
  Open(longVideo, false);
  TActionButton* next = ButtonOf("NextAction");
  QTest::mousePress(next, Qt::LeftButton, {}, next->rect().center());
  // Firing the timer's handler directly turns the press into a seek without waiting.
  hold.ButtonTimerTimer();
  EXPECT_TRUE(seek.IsSeeking());
  // Moving outside the button stops the timer and the seek and raises the button. Moving back in
  // resumes both.
  QMouseEvent out(QEvent::MouseMove, QPointF(-20, 5), next->mapToGlobal(QPointF(-20, 5)), Qt::NoButton,
                  Qt::LeftButton, {});
  QApplication::sendEvent(next, &out);
  EXPECT_FALSE(hold.ButtonTimer().isActive());
  EXPECT_FALSE(seek.IsSeeking());
  EXPECT_FALSE(next->isDown());
  QMouseEvent in(QEvent::MouseMove, QPointF(5, 5), next->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::LeftButton,
                 {});
  QApplication::sendEvent(next, &in);
  EXPECT_TRUE(hold.ButtonTimer().isActive());
  EXPECT_TRUE(seek.IsSeeking());
  // The hold became a seek, so the release ends the seek without running NextAction.
  QTest::mouseRelease(next, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_FALSE(seek.IsSeeking());
  EXPECT_EQ(nexts, 0);
}

TEST_F(ButtonBarTest, MenuButtonOpensItsMenuAndNeverRunsItsAction) {
  TActionButton* aspect = ButtonOf("AspectMenuAction");
  QMenu* menu = menus.value("AspectMenu");
  menu->addAction(QStringLiteral("item"));
  bool shown = false;
  // Once the menu is about to show, a zero timer closes it, so the click returns from the menu's
  // loop.
  QObject::connect(menu, &QMenu::aboutToShow, menu, [&] {
    shown = true;
    QTimer::singleShot(0, menu, &QMenu::close);
  });
  QTest::mouseClick(aspect, Qt::LeftButton, {}, aspect->rect().center());
  EXPECT_TRUE(shown);
  EXPECT_EQ(menuActionRuns, 0);
}

TEST_F(ButtonBarTest, ACutOffBandListsTheButtonsActionsAndMenusBehindItsChevron) {
  ToolBandArea area;
  area.AddBand(1, &bar, true);
  // A 120-pixel area is too narrow for the band, so the chevron shows, and its menu lists the
  // actions of the cut-off buttons.
  area.resize(120, 40);
  area.show();
  auto* chevron = area.findChild<QToolButton*>(QStringLiteral("Chevron1"));
  ASSERT_NE(chevron, nullptr);
  ASSERT_TRUE(chevron->isVisible());
  chevron->click();
  auto* menu = area.findChild<QMenu*>(QStringLiteral("ChevronMenu"));
  ASSERT_NE(menu, nullptr);
  const QList<QAction*> items = menu->actions();
  EXPECT_TRUE(items.contains(catalogue.Find(u"ListPanelAction")));
  // A drop-down button's menu, under the caption of the button's action.
  const struct {
    const char* Menu;
    const char* Action;
  } dropDowns[] = {{"FilterMenu", "PropertyAction"}, {"AspectMenu", "AspectMenuAction"}};
  for (const auto& [menuName, action] : dropDowns) {
    const auto entry = std::find_if(items.begin(), items.end(),
                                    [&](const QAction* item) { return item->menu() == menus.value(menuName); });
    ASSERT_NE(entry, items.end()) << menuName;
    EXPECT_EQ((*entry)->text(), catalogue.Find(QLatin1String(action))->text()) << menuName;
  }
  // The entries are plain actions, never the bar's widget wrappers.
  for (QAction* item : items) EXPECT_EQ(qobject_cast<QWidgetAction*>(item), nullptr);
  EXPECT_EQ(ButtonOf("ListPanelAction")->parentWidget(), &bar) << "the button stays on the bar";
  menu->close();
  // Unparented before the area is destroyed at the end of scope, so the area does not delete the
  // fixture's member bar.
  bar.setParent(nullptr);  // the fixture owns the bar, not the area
}

}  // namespace
}  // namespace lorvo::test
