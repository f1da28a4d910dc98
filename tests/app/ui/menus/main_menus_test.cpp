/*
 * Tests MainMenus, which builds named QMenus, both menu bars and context menus over one
 * ActionCatalogue and a window. The fixture opens the catalogue's gate. It opens a menu by
 * emitting aboutToShow, because that is when places ask their MenuFiller, mirrors copy their
 * source and the current MenuSituation is applied. FakeFiller counts the queries, so tests can
 * check when filling happens. Handlers, close functions and situations are set on the catalogue or
 * the menus before a menu opens, and each opening reads them again.
 */
#include "app/ui/menus/main_menus.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

#include "app/ui/menus/action_proxy.h"
#include "input/action_catalogue.h"
#include "support/wait_for.h"

namespace lorvo {
namespace {

// Returns the stored entries unchanged and counts every call, so a test can change entries between
// openings and check how often the place asked.
class FakeFiller : public MenuFiller {
 public:
  std::vector<MenuEntry> Entries() override {
    ++asked;
    return entries;
  }
  std::vector<MenuEntry> entries;
  int asked = 0;
};

// A plain item with only a caption and, when given, the callback run on choosing it.
MenuEntry Item(const QString& caption, std::function<void()> choose = {}) {
  MenuEntry entry;
  entry.Caption = caption;
  entry.Choose = std::move(choose);
  return entry;
}

MenuEntry Separator() {
  MenuEntry entry;
  entry.Type = MenuEntry::Kind::Separator;
  return entry;
}

class MainMenusTest : public testing::Test {
 protected:
  MainMenusTest() { catalogue_.SetGateOpen(true); }

  // Looks a menu up by name; an unknown name is a non-fatal failure that returns null.
  QMenu* Menu(const char* name) {
    QMenu* menu = menus_.Menu(QLatin1String(name));
    EXPECT_NE(menu, nullptr) << name;
    return menu;
  }
  QAction* Action(const char* name) { return catalogue_.Find(QLatin1String(name)); }

  // What the user sees when the menu opens: the visible items' captions,
  // "-" for a separator.
  static QStringList Open(QMenu* menu) {
    // Only visible items count, so the hidden markers around filled places never appear in the
    // result.
    emit menu->aboutToShow();
    QStringList shown;
    for (const QAction* item : menu->actions())
      if (item->isVisible()) shown << (item->isSeparator() ? QStringLiteral("-") : item->text());
    return shown;
  }
  // Searches only the menu's direct items, not nested sub-menus.
  static QMenu* SubMenu(QMenu* menu, const QString& caption) {
    for (QAction* item : menu->actions())
      if (item->menu() && item->text() == caption) return item->menu();
    ADD_FAILURE() << caption.toStdString();
    return nullptr;
  }
  static QAction* ItemOf(QMenu* menu, const QString& caption) {
    for (QAction* item : menu->actions())
      if (item->text() == caption) return item;
    ADD_FAILURE() << caption.toStdString();
    return nullptr;
  }
  // The situation is copied into the lambda, so changing the local MenuSituation afterwards takes
  // effect only through another call, as the paste and tray tests do.
  void SetSituation(MenuSituation situation) {
    menus_.SetSituation([situation] { return situation; });
  }

  ActionCatalogue catalogue_;
  QWidget window_;
  // Declared after the catalogue and the window, so both already exist when the menus are built
  // from them.
  MainMenus menus_{catalogue_, &window_};
};

// Fixed captions are used for sub-menus, and each action item uses the catalogue action's own
// text, so the test does not depend on how the actions are captioned.
TEST_F(MainMenusTest, FixedItemsAreTheCatalogueActionsInTheOrderOfTheMenu) {
  const QStringList file = {
      QStringLiteral("開く(&O)"), QStringLiteral("追加(&A)"), QStringLiteral("履歴(&H)"),
      Action("ClearAction")->text(), Action("UpdateAction")->text(), QStringLiteral("-"),
      Action("RecycleFileAction")->text(), Action("CopyFileAction")->text(), QStringLiteral("-"),
      Action("SyncListAction")->text(), Action("SaveListAction")->text(), Action("SaveListAsAction")->text(),
      QStringLiteral("-"), Action("SaveImageAction")->text(), Action("SaveImageAsAction")->text(),
      QStringLiteral("-"), Action("PrintImageAsAction")->text(), QStringLiteral("-"),
      QStringLiteral("スキン(&S)"), QStringLiteral("プリセット(&C)"), QStringLiteral("-"),
      Action("ExitAction")->text()};
  EXPECT_EQ(Open(Menu("FileMenu")), file);
  // The item is the catalogue's QAction itself, so its state and handler are shared.
  EXPECT_TRUE(Menu("FileMenu")->actions().contains(Action("ExitAction")));
  EXPECT_EQ(Open(SubMenu(Menu("FileMenu"), QStringLiteral("スキン(&S)"))),
            (QStringList{QStringLiteral("デフォルト(&D)"), QStringLiteral("-")}));

  QMenu* play = Menu("PlayMenu");
  QMenu* sizes = SubMenu(play, QStringLiteral("サイズ(&S)"));
  QMenu* placing = SubMenu(sizes, QStringLiteral("配置(&P)"));
  ASSERT_NE(placing, nullptr);
  EXPECT_EQ(placing->actions().back(), Action("VideoCenterAction"));
}

// A place is a pair of hidden actions: InsertStart, whose status tip names the feature that fills
// it, then InsertEnd. An empty History menu has only these two.
TEST_F(MainMenusTest, FilledPlacesLieBetweenHiddenMarkersNamingWhatFillsThem) {
  const QList<QAction*> items = Menu("HistoryMenu")->actions();
  ASSERT_EQ(items.size(), 2);
  EXPECT_EQ(items[0]->text(), QStringLiteral("InsertStart"));
  EXPECT_EQ(items[0]->statusTip(), QStringLiteral("History"));
  EXPECT_EQ(items[1]->text(), QStringLiteral("InsertEnd"));
  EXPECT_FALSE(items[0]->isVisible());
  EXPECT_FALSE(items[1]->isVisible());
  EXPECT_EQ(Menu("SeekTimeMenu")->actions().first()->statusTip(), QStringLiteral("SeekMenu"));
  // The tool place's start marker is second to last, so the tools go at the very end of the list
  // box menu.
  EXPECT_EQ(Menu("ListBoxMenu")->actions().at(Menu("ListBoxMenu")->actions().size() - 2)->statusTip(),
            QStringLiteral("TargetTool"));
}

// The bar, the tool buttons, AllMenu and DisplayMenu all hold the same six QMenu objects, in the
// same order.
TEST_F(MainMenusTest, BothMenuBarsAndTheWholeMenusShowTheSameSixMenus) {
  QMenuBar bar;
  menus_.BuildMenuBar(&bar);
  QToolBar band;
  menus_.BuildMenuButtons(&band);
  QList<QToolButton*> buttons;
  // qobject_cast yields null for any widget that is not a QToolButton, so a wrong widget fails the
  // menu comparisons below.
  for (QAction* item : band.actions()) buttons << qobject_cast<QToolButton*>(band.widgetForAction(item));
  const char* names[] = {"FileMenu", "PlayMenu", "VisibleMenu", "FavoriteMenu", "ToolMenu", "HelpMenu"};
  ASSERT_EQ(bar.actions().size(), 6);
  ASSERT_EQ(buttons.size(), 6);
  for (int i = 0; i < 6; ++i) {
    QMenu* menu = Menu(names[i]);
    EXPECT_EQ(bar.actions()[i]->menu(), menu);
    EXPECT_EQ(buttons[i]->menu(), menu);
    EXPECT_EQ(buttons[i]->text(), menu->title());
    EXPECT_EQ(Menu("AllMenu")->actions()[i]->menu(), menu);
    EXPECT_EQ(Menu("DisplayMenu")->actions()[i]->menu(), menu);
  }
  EXPECT_EQ(bar.actions()[0]->text(), QStringLiteral("ファイル(&F)"));
  EXPECT_EQ(bar.actions()[5]->text(), QStringLiteral("ヘルプ(&H)"));
}

// A real click on an item runs its action only while the catalogue gate is open. After the gate
// closes, the counter stays at 1.
TEST_F(MainMenusTest, ClickingAnItemExecutesItsActionThroughTheCatalogueGate) {
  int updates = 0;
  catalogue_.SetHandler(u"UpdateAction", [&](QAction*) { ++updates; });
  window_.show();
  QMenu* file = Menu("FileMenu");
  auto click = [&] {
    // The window was shown first, so mapToGlobal has a real position and the pop-up can be
    // exposed.
    file->popup(window_.mapToGlobal(QPoint(0, 0)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(file));
    QTest::mouseClick(file, Qt::LeftButton, {}, file->actionGeometry(Action("UpdateAction")).center());
  };
  click();
  EXPECT_EQ(updates, 1);
  EXPECT_FALSE(file->isVisible());

  catalogue_.SetGateOpen(false);
  click();
  EXPECT_EQ(updates, 1);
}

// Check marks live on the catalogue's own QAction objects. Both mirrors insert those same objects,
// so a single SetChecked shows in every menu.
TEST_F(MainMenusTest, CheckMarksAreSharedByTheMenuBarTheContextMenusAndTheMirrors) {
  catalogue_.SetHandler(ActionFamily::PlayModes, [](QAction*, std::optional<int>) {});
  catalogue_.SetChecked(Action("PlayModeListAction"), true);
  QMenu* mirror = SubMenu(SubMenu(Menu("PlayMenu"), QStringLiteral("制御(&C)")), QStringLiteral("再生モード(&S)"));
  QMenu* standardMirror = SubMenu(Menu("StandardMenu"), QStringLiteral("再生モード(&P)"));
  Open(mirror);
  Open(standardMirror);
  EXPECT_TRUE(mirror->actions().contains(Action("PlayModeListAction")));
  EXPECT_TRUE(standardMirror->actions().contains(Action("PlayModeListAction")));
  EXPECT_TRUE(Action("PlayModeListAction")->isChecked());

  // A mirror's copies follow the source each time it opens, never piling up.
  const QStringList shown = Open(mirror);
  // Seven items, the play modes; reopening the menu gives the same list, so each opening replaces
  // the earlier copies.
  EXPECT_EQ(shown.size(), 7);
  EXPECT_EQ(Open(mirror), shown);
  EXPECT_EQ(Open(standardMirror).size(), 14);  // two headings, seven play modes, five completion modes
  // Heading items such as this one are disabled.
  EXPECT_FALSE(ItemOf(standardMirror, QStringLiteral("-毎回-"))->isEnabled());
}

// The tray's sound sub-menu copies a menu that is itself a mirror. It gets the original's 16
// items, with its headings at 0 and 12, and not a copy of copies.
TEST_F(MainMenusTest, AMirrorOfAMirrorCopiesTheOriginalMenu) {
  QMenu* sound = SubMenu(Menu("NotifyIconMenu"), QStringLiteral("音声設定(&S)"));
  const QStringList shown = Open(sound);
  ASSERT_EQ(shown.size(), 16);
  EXPECT_EQ(shown.first(), QStringLiteral("-音量-"));
  EXPECT_EQ(shown[1], Action("MuteChangeAction")->text());
  EXPECT_EQ(shown[12], QStringLiteral("-バランス-"));
  EXPECT_TRUE(sound->actions().contains(Action("BalanceRight100Action")));
  EXPECT_EQ(Open(sound), shown);
}

// Every source item is hidden, so the mirror shows only its disabled empty-case item.
TEST_F(MainMenusTest, AMirrorOfAMenuWithNothingVisibleShowsNone) {
  for (const char* mode : {"PlayModeTrackAction", "PlayModeTrackRepeatAction", "PlayModeTrackExitAction",
                           "PlayModeListAction", "PlayModeListRepeatAction", "PlayModeListExitAction",
                           "PlayModeRandomAction"})
    Action(mode)->setVisible(false);
  QMenu* mirror = SubMenu(Menu("NotifyIconMenu"), QStringLiteral("再生モード(&P)"));
  EXPECT_EQ(Open(mirror), QStringList{QStringLiteral("(なし)")});
  EXPECT_FALSE(ItemOf(mirror, QStringLiteral("(なし)"))->isEnabled());
}

// Each opening asks the filler again: three openings give three queries. The menu shrinks with the
// entries, and with none left it shows the empty-case item.
TEST_F(MainMenusTest, PlacesAskTheirFeatureEachTimeTheMenuOpens) {
  FakeFiller history;
  menus_.SetFiller(MenuPlace::History, &history);
  QString chosen;
  history.entries = {Item(QStringLiteral("&1: a.m3u"), [&] { chosen = QStringLiteral("a"); }),
                     Item(QStringLiteral("&2: b.m3u"), [&] { chosen = QStringLiteral("b"); })};
  QMenu* menu = Menu("HistoryMenu");
  EXPECT_EQ(Open(menu), (QStringList{QStringLiteral("&1: a.m3u"), QStringLiteral("&2: b.m3u")}));
  ItemOf(menu, QStringLiteral("&2: b.m3u"))->trigger();
  EXPECT_EQ(chosen, QStringLiteral("b"));

  history.entries.pop_back();
  EXPECT_EQ(Open(menu), QStringList{QStringLiteral("&1: a.m3u")});
  history.entries.clear();
  EXPECT_EQ(Open(menu), QStringList{QStringLiteral("(なし)")});
  EXPECT_EQ(history.asked, 3);

  // The file menu's history sub-menu is filled by the same feature.
  history.entries = {Item(QStringLiteral("&1: c.m3u"))};
  // A second menu bound to the same place asks the same filler.
  QMenu* fileHistory = SubMenu(Menu("FileMenu"), QStringLiteral("履歴(&H)"));
  EXPECT_EQ(Open(fileHistory).last(), QStringLiteral("&1: c.m3u"));
}

// With no filler, the filter and stream places show only the empty-case item. Favorites and
// presets keep just their fixed items: the option action and a separator, and three items.
TEST_F(MainMenusTest, PlacesWithoutAFeatureShowTheirEmptyCase) {
  EXPECT_EQ(Open(Menu("FilterMenu")), QStringList{QStringLiteral("(なし)")});
  EXPECT_EQ(Open(Menu("StreamMenu")), QStringList{QStringLiteral("(なし)")});
  EXPECT_EQ(Open(Menu("NotifyIconMenu")).first(), QStringLiteral("(なし)"));
  // Favorites and presets add nothing of their own when empty.
  EXPECT_EQ(Open(Menu("FavoriteMenu")), (QStringList{Action("OptionFavoriteAction")->text(), QStringLiteral("-")}));
  EXPECT_EQ(Open(SubMenu(Menu("FileMenu"), QStringLiteral("プリセット(&C)"))).size(), 3);
}

// An entry bound to Track0Action runs the Tracks family handler with index 0. ShortcutOf appends a
// tab and that action's key in native text, and a Default entry is drawn bold.
TEST_F(MainMenusTest, EntriesBoundToAnActionExecuteItAndShowItsState) {
  int played = -1;
  catalogue_.SetHandler(ActionFamily::Tracks, [&](QAction*, std::optional<int> value) { played = value.value_or(-1); });
  Action("Track0Action")->setShortcut(QKeySequence(Qt::Key_1));
  FakeFiller tracks;
  MenuEntry first;
  first.Caption = QStringLiteral("1. first");
  first.Action = QStringLiteral("Track0Action");
  first.ShortcutOf = QStringLiteral("Track0Action");
  MenuEntry current = Item(QStringLiteral("2. second"), [] {});
  current.Checked = true;
  current.Default = true;
  tracks.entries = {first, current};
  menus_.SetFiller(MenuPlace::Tracks, &tracks);

  QMenu* menu = SubMenu(SubMenu(Menu("PlayMenu"), QStringLiteral("リスト(&L)")), QStringLiteral("トラック(&T)"));
  const QStringList shown = Open(menu);
  ASSERT_EQ(shown.size(), 2);
  EXPECT_EQ(shown[0], QStringLiteral("1. first\t") + QKeySequence(Qt::Key_1).toString(QKeySequence::NativeText));
  QAction* second = ItemOf(menu, QStringLiteral("2. second"));
  EXPECT_TRUE(second->isChecked());
  EXPECT_TRUE(second->font().bold());

  ItemOf(menu, shown[0])->trigger();
  EXPECT_EQ(played, 0);
  // Removing the family handler disables the bound item, so its enabled state follows whether a
  // handler exists.
  catalogue_.SetHandler(ActionFamily::Tracks, {});
  EXPECT_FALSE(ItemOf(menu, shown[0])->isEnabled());
}

// Entries sharing a RadioGroup number get one QActionGroup, and other numbers get another. The
// second pass checks that a new opening restores English's check from its entry after Japanese was
// chosen.
TEST_F(MainMenusTest, EntriesOfOneRadioGroupExcludeEachOther) {
  FakeFiller streams;
  for (const char* name : {"Japanese", "English", "Subtitles"}) streams.entries.push_back(Item(QLatin1String(name), [] {}));
  streams.entries[0].RadioGroup = 1;
  streams.entries[1].RadioGroup = 1;
  streams.entries[1].Checked = true;
  streams.entries[2].RadioGroup = 2;
  menus_.SetFiller(MenuPlace::Streams, &streams);
  QMenu* menu = Menu("StreamMenu");
  for (int opening = 0; opening < 2; ++opening) {
    Open(menu);
    QAction* japanese = ItemOf(menu, QStringLiteral("Japanese"));
    QAction* english = ItemOf(menu, QStringLiteral("English"));
    ASSERT_NE(japanese->actionGroup(), nullptr);
    EXPECT_EQ(japanese->actionGroup(), english->actionGroup());
    EXPECT_NE(ItemOf(menu, QStringLiteral("Subtitles"))->actionGroup(), english->actionGroup());
    EXPECT_TRUE(english->isChecked());
    japanese->trigger();
    EXPECT_FALSE(english->isChecked());
  }
}

// A sub-menu entry's filler is not asked when its parent opens, only each time the sub-menu itself
// opens: twice here. The shared_ptr keeps it alive.
TEST_F(MainMenusTest, EntrySubMenusAreFilledWhenTheyOpen) {
  auto folder = std::make_shared<FakeFiller>();
  folder->entries = {Item(QStringLiteral("このフォルダを開く(&O)"), [] {}), Separator(),
                     Item(QStringLiteral("clip.mp4"), [] {})};
  MenuEntry entry;
  entry.Type = MenuEntry::Kind::SubMenu;
  entry.Caption = QStringLiteral("&1: Videos");
  entry.Items = folder;
  FakeFiller favorites;
  favorites.entries = {entry};
  menus_.SetFiller(MenuPlace::Favorites, &favorites);

  Open(Menu("FavoriteMenu"));
  // Not asked before the sub-menu itself opens.
  QMenu* sub = SubMenu(Menu("FavoriteMenu"), QStringLiteral("&1: Videos"));
  EXPECT_EQ(folder->asked, 0);
  EXPECT_EQ(Open(sub).size(), 3);
  EXPECT_EQ(Open(sub).size(), 3);
  EXPECT_EQ(folder->asked, 2);
}

// Up to three file tools stand directly at the end of the menu. A fourth moves them all into a
// tools sub-menu that holds four items.
TEST_F(MainMenusTest, FileToolsStandDirectlyUnlessThereAreMany) {
  FakeFiller tools;
  menus_.SetFiller(MenuPlace::FileTools, &tools);
  for (int i = 0; i < 3; ++i) tools.entries.push_back(Item(QStringLiteral("tool %1").arg(i), [] {}));
  QMenu* menu = Menu("ListBoxMenu");
  QStringList shown = Open(menu);
  EXPECT_FALSE(shown.contains(QStringLiteral("ツール(&T)")));
  EXPECT_EQ(shown.mid(shown.size() - 3), (QStringList{QStringLiteral("tool 0"), QStringLiteral("tool 1"),
                                                       QStringLiteral("tool 2")}));

  tools.entries.push_back(Item(QStringLiteral("tool 3"), [] {}));
  shown = Open(menu);
  EXPECT_EQ(shown.last(), QStringLiteral("ツール(&T)"));
  EXPECT_EQ(Open(SubMenu(menu, QStringLiteral("ツール(&T)"))).size(), 4);

  tools.entries.clear();
  shown = Open(Menu("SubBoxMenu"));
  // With no tools, the place's empty-case item is last.
  EXPECT_EQ(shown.last(), QStringLiteral("(なし)"));
}

// Favorites, tools and an Exit item appear in the standard menu only when both the title bar and
// the menu bar panel are hidden.
TEST_F(MainMenusTest, TheStandardMenuOffersFavoritesToolsAndExitOnlyWhereTheWindowLacksThem) {
  catalogue_.SetCloseFunction([] {});
  QMenu* standard = Menu("StandardMenu");
  MenuSituation usual;
  SetSituation(usual);
  QStringList shown = Open(standard);
  EXPECT_FALSE(shown.contains(QStringLiteral("お気に入り(&A)")));
  EXPECT_FALSE(shown.contains(QStringLiteral("ツール(&T)")));
  // The proxy item shows the action's caption and its key.
  const QString exitText = WithShortcutText(Action("ExitAction")->text(), Action("ExitAction"));
  EXPECT_NE(shown.last(), exitText);

  MenuSituation bare;
  bare.TitleBarShown = false;
  bare.MenuBarPanelShown = false;
  SetSituation(bare);
  shown = Open(standard);
  EXPECT_TRUE(shown.contains(QStringLiteral("お気に入り(&A)")));
  EXPECT_TRUE(shown.contains(QStringLiteral("ツール(&T)")));
  EXPECT_EQ(shown.last(), exitText);

  // Exit stays in the file menu whatever the standard menu shows.
  SetSituation(usual);
  // Going back to the usual situation leaves Exit in the file menu.
  Open(standard);
  EXPECT_TRUE(Open(Menu("FileMenu")).contains(Action("ExitAction")->text()));
}

// Full screen alone also brings Exit into the standard menu. It stays disabled until a close
// function exists and becomes enabled as soon as one is set, without reopening the menu.
// Triggering it starts the catalogue's quit timer.
TEST_F(MainMenusTest, TheStandardMenuExitFollowsTheActionAndExecutesIt) {
  MenuSituation fullScreen;
  fullScreen.FullScreen = true;
  SetSituation(fullScreen);
  QMenu* standard = Menu("StandardMenu");
  Open(standard);
  QAction* exit = standard->actions().back();
  EXPECT_EQ(exit->text(), WithShortcutText(Action("ExitAction")->text(), Action("ExitAction")));
  EXPECT_FALSE(exit->isEnabled());
  int closed = 0;
  catalogue_.SetCloseFunction([&] { ++closed; });
  EXPECT_TRUE(exit->isEnabled());
  exit->trigger();
  EXPECT_TRUE(catalogue_.QuitTimer().isActive());
  // The quit timer runs once: the window closes once, however late it fires.
  EXPECT_TRUE(test::WaitFor([&] { return closed > 0; }));
  QTest::qWait(20);
  EXPECT_EQ(closed, 1);
}

// While the menu shows with no text on the clipboard, paste is disabled. Hiding the menu enables
// it again, so the key can still paste later.
TEST_F(MainMenusTest, PasteIsOfferedOnlyWithTextOnTheClipboardWhileTheMenuShows) {
  catalogue_.SetHandler(u"ListBoxPasteAction", [](QAction*) {});
  QAction* paste = Action("ListBoxPasteAction");
  QMenu* menu = Menu("ListBoxMenu");
  MenuSituation situation;
  SetSituation(situation);
  Open(menu);
  EXPECT_FALSE(paste->isEnabled());
  emit menu->aboutToHide();
  EXPECT_TRUE(paste->isEnabled());  // the key still pastes what is copied later

  situation.ClipboardHasText = true;
  SetSituation(situation);
  Open(menu);
  EXPECT_TRUE(paste->isEnabled());
}

// Restore is enabled in the tray menu only when the situation says the window is restorable.
TEST_F(MainMenusTest, TheTrayMenuRestoresOnlyARestorableWindow) {
  catalogue_.SetHandler(u"RestoreAction", [](QAction*) {});
  MenuSituation situation;
  SetSituation(situation);
  Open(Menu("NotifyIconMenu"));
  EXPECT_FALSE(Action("RestoreAction")->isEnabled());
  situation.WindowRestorable = true;
  SetSituation(situation);
  Open(Menu("NotifyIconMenu"));
  EXPECT_TRUE(Action("RestoreAction")->isEnabled());
}

// Seek bar commands take the catalogue action's icon. They stay disabled until a handler is
// registered for that command, and a registration counts from the next opening. Commands without a
// handler remain disabled.
TEST_F(MainMenusTest, SeekBarCommandsRunTheWindowsHandlerWithTheActionsPictures) {
  QPixmap red(16, 16);
  red.fill(Qt::red);
  Action("SelStartAction")->setIcon(QIcon(red));
  QMenu* menu = Menu("SeekBarMenu");
  Open(menu);
  QAction* start = ItemOf(menu, QStringLiteral("ここを開始位置(&S)"));
  EXPECT_FALSE(start->isEnabled());
  EXPECT_FALSE(start->icon().isNull());

  int starts = 0;
  menus_.SetCommandHandler(MenuCommand::SelStartHere, [&] { ++starts; });
  Open(menu);
  ASSERT_TRUE(start->isEnabled());
  start->trigger();
  EXPECT_EQ(starts, 1);
  EXPECT_FALSE(ItemOf(menu, QStringLiteral("ここに移動(&P)"))->isEnabled());
}

// After InstallPopupHandlers, PlayCompMenuAction pops up its menu. AttachContextMenu makes a
// right-click request on the widget show only the named menu.
TEST_F(MainMenusTest, PopupActionsAndRightClicksShowTheirMenus) {
  menus_.InstallPopupHandlers();
  window_.show();
  ASSERT_TRUE(catalogue_.Execute(u"PlayCompMenuAction"));
  QMenu* menu = Menu("PlayCompleteMenu");
  EXPECT_TRUE(menu->isVisible());
  menu->hide();

  QWidget display(&window_);
  menus_.AttachContextMenu(&display, u"DisplayMenu");
  emit display.customContextMenuRequested(QPoint(5, 5));
  EXPECT_TRUE(Menu("DisplayMenu")->isVisible());
  Menu("DisplayMenu")->hide();
  EXPECT_FALSE(Menu("FileMenu")->isVisible());
}

// SetShortCut takes a key code: as the expectations show, 0x4000 with 'P' becomes Ctrl+P, and 0
// clears the key.
TEST_F(MainMenusTest, ItemsShowTheirActionsKeysAsTheyChange) {
  QAction* play = Action("PlayOrPauseAction");
  EXPECT_EQ(play->shortcut(), QKeySequence(Qt::Key_Space));
  EXPECT_EQ(Action("SlowForwardAction")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Right));
  catalogue_.SetShortCut(catalogue_.IndexOf(play), 0x4000 | 'P');
  EXPECT_EQ(play->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
  catalogue_.SetShortCut(catalogue_.IndexOf(play), 0);
  EXPECT_TRUE(play->shortcut().isEmpty());
}

}  // namespace
}  // namespace lorvo
