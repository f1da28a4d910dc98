// The history, track and favorites places of the real menus, filled from the
// play list, the history and the favorites when they open, and what their
// items and the favorite and history actions do.
#include "playlist/history/list_menus.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QWidget>
#include <optional>

#include "playlist/history/favorite_actions.h"
#include "playlist/history/history_actions.h"
#include "app/ui/menus/main_menus.h"
#include "core/path_rules.h"
#include "playlist/history/history_fixture.h"
#include "input/action_catalogue.h"
#include "playlist/history/favorite_commands.h"
#include "playlist/history/favorite_list.h"
#include "playlist/formats/play_list_file.h"
#include "playlist/formats/play_list_saver.h"
#include "playlist/sorting/sort_mode_control.h"

namespace lorvo::test {
namespace {

class NoSaveUi : public SaveListUi {
 public:
  std::optional<Choice> AskSaveName(const QString&, const QStringList&, int) override { return std::nullopt; }
  void ShowSaved() override {}
  void ShowError(const QString&) override {}
};

// Answers the history dialog with what it shows for one choice, or cancels.
class ScriptedChooser : public HistoryChooser {
 public:
  std::optional<QStringList> ChooseHistoryTexts(const Texts& texts) override {
    ++asked;
    if (!choice) return std::nullopt;
    return texts(choice->first, choice->second);
  }
  std::optional<std::pair<HistoryKind, bool>> choice;
  int asked = 0;
};

class ListMenusTest : public PlayOrderTest {
 protected:
  ListMenusTest() {
    actions.SetGateOpen(true);
    menus.InstallPopupHandlers();
    for (const MenuPlace place : {MenuPlace::History, MenuPlace::NewerHistory, MenuPlace::OlderHistory,
                                  MenuPlace::Tracks, MenuPlace::Favorites})
      menus.SetFiller(place, listMenus.Filler(place));
  }

  QString In(const char* name) const { return folder.File(QString::fromUtf8(name)); }
  QAction* Action(const char* name) { return actions.Find(QLatin1String(name)); }

  // The visible items between the menu's first filled place's markers.
  static QList<QAction*> Filled(QMenu* menu) {
    emit menu->aboutToShow();
    QList<QAction*> items;
    bool inside = false;
    for (QAction* item : menu->actions()) {
      if (item->text() == QLatin1String("InsertStart")) inside = true;
      else if (item->text() == QLatin1String("InsertEnd")) break;
      else if (inside && item->isVisible()) items << item;
    }
    return items;
  }
  // The captions without the keys shown after a tab.
  static QStringList Captions(const QList<QAction*>& items) {
    QStringList captions;
    for (const QAction* item : items)
      captions << (item->isSeparator() ? QStringLiteral("-") : item->text().section(u'\t', 0, 0));
    return captions;
  }
  QList<QAction*> Filled(const char* menu) { return Filled(menus.Menu(QLatin1String(menu))); }
  static QAction* Item(const QList<QAction*>& items, const QString& caption) {
    for (QAction* item : items)
      if (item->text() == caption || item->text().startsWith(caption + u'\t')) return item;
    ADD_FAILURE() << caption.toStdString();
    return nullptr;
  }

  TempFolder folder;
  ActionCatalogue actions;
  QWidget window;
  MainMenus menus{actions, &window};
  FakeMessages favoriteMessages;
  FavoriteList favorites{settings, favoriteMessages};
  PlayListFile files{types};
  NoSaveUi saveUi;
  PlayListSaver saver{files, saveUi};
  Answers answers;
  FavoriteCommands commands{favorites, list, player, player, saver, files, types, settings, answers};
  MenuSettings menuSettings;
  ListMenus listMenus{{actions, list, history, order, player, favorites, commands, types, files},
                      [this] { return menuSettings; }};
};

TEST_F(ListMenusTest, HistoryMenusOpenTheEntryChosen) {
  Fill(3);
  for (int i = 0; i < 3; ++i) Play(i);
  // Newest first: the current entry is c1, b1 and a1 are older.
  EXPECT_EQ(Captions(Filled("PreviousHistoryMenu")), QStringList({"&1: b1", "&2: a1"}));
  EXPECT_EQ(Captions(Filled("NextHistoryMenu")), QStringList({"(なし)"}));
  EXPECT_FALSE(Filled("NextHistoryMenu").first()->isEnabled());

  Item(Filled("PreviousHistoryMenu"), "&2: a1")->trigger();
  EXPECT_EQ(history.HistoryIndex(), 2);
  EXPECT_EQ(list.PlayIndex(), 0);
  EXPECT_EQ(Captions(Filled("NextHistoryMenu")), QStringList({"&1: b1", "&2: c1"}));
  Item(Filled("NextHistoryMenu"), "&2: c1")->trigger();
  EXPECT_EQ(history.HistoryIndex(), 0);
  EXPECT_EQ(list.PlayIndex(), 2);

  // The lists tracks came from; entries added one by one have none.
  EXPECT_EQ(Captions(Filled("HistoryMenu")), QStringList({"(なし)"}));
  const QString source = folder.Write("l.m3u", "x");
  sources.playLists[source] = {{QStringLiteral("t.mp3"), 0}};
  history.RecordPlay(Played(QStringLiteral("t.mp3"), source));
  ASSERT_EQ(Captions(Filled("HistoryMenu")), QStringList({"&1: " + source}));
  Filled("HistoryMenu").first()->trigger();
  EXPECT_EQ(list.ListFileName(), source);
}

TEST_F(ListMenusTest, TrackMenuChoosesTheEntryOrPausesTheCurrentOne) {
  Fill(3);
  Play(1);
  const QList<QAction*> tracks = Filled("NotifyIconMenu");
  ASSERT_EQ(Captions(tracks), QStringList({"a1", "b1", "c1"}));
  EXPECT_TRUE(tracks[1]->isChecked());
  EXPECT_FALSE(tracks[0]->isChecked());
  // The shortcut of the numbered track action is shown beside the first ten.
  Action("Track0Action")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_1));
  EXPECT_EQ(Filled("NotifyIconMenu")[0]->text(),
            "a1\t" + Action("Track0Action")->shortcut().toString(QKeySequence::NativeText));

  Filled("NotifyIconMenu")[2]->trigger();
  EXPECT_EQ(list.PlayIndex(), 2);
  player.snapshot.PlayState = 6;
  player.log.clear();
  Filled("NotifyIconMenu")[2]->trigger();
  EXPECT_EQ(player.log, QStringList({"pause"}));
  EXPECT_EQ(list.PlayIndex(), 2);

  list.CloseList();
  EXPECT_EQ(Captions(Filled("NotifyIconMenu")), QStringList({"(なし)"}));
}

TEST_F(ListMenusTest, FavoritesMenuOpensFavoritesFoldersAndPlayListEntries) {
  const QString dir = folder.MakeFolder("dir");
  const QString song = folder.Write("dir/song.mp3", "x");
  const QString m3u = folder.Write("list.m3u", "#EXTM3U\r\ndir/song.mp3\r\n");
  const QString track = folder.Write("track.avi", "x");
  favorites.AddFavorites({track, "-", dir, m3u});

  const QList<QAction*> items = Filled("FavoriteMenu");
  EXPECT_EQ(Captions(items), QStringList({"すべて開く(&O)", "-", "track.avi", "-", "dir", "list.m3u", "-"}));
  EXPECT_TRUE(items[0]->font().bold());

  // A folder opens as a sub-menu of its media.
  QMenu* sub = items[4]->menu();
  ASSERT_NE(sub, nullptr);
  emit sub->aboutToShow();
  EXPECT_EQ(Captions(sub->actions()), QStringList({"このフォルダを開く(&O)", "-", "song.mp3"}));
  sub->actions()[2]->trigger();
  EXPECT_EQ(list.PlayFileName(), song);

  // A play list's entry opens with the list it came from.
  QMenu* listMenu = items[5]->menu();
  ASSERT_NE(listMenu, nullptr);
  emit listMenu->aboutToShow();
  ASSERT_GE(listMenu->actions().size(), 3);
  EXPECT_EQ(listMenu->actions()[2]->text(), "song.mp3");
  // The loaded track is in the list: nothing to add.
  EXPECT_EQ(listMenu->actions().size(), 3);
  list.CloseList();
  listMenu->actions()[2]->trigger();
  EXPECT_EQ(list.PlayFileName(), song);
  EXPECT_EQ(list.ListFileName(), m3u);

  Item(Filled("FavoriteMenu"), "track.avi")->trigger();
  EXPECT_EQ(list.PlayFileName(), track);

  // Without favorites the place holds only what can be added.
  favorites.ClearFavorites();
  list.CloseList();
  EXPECT_TRUE(Filled("FavoriteMenu").isEmpty());
}

TEST_F(ListMenusTest, PlayListSubMenuAddsTheLoadedTrack) {
  const QString m3u = folder.Write("list.m3u", "#EXTM3U\r\n");
  const QString other = folder.Write("other.avi", "x");
  favorites.AddFavorite(m3u);
  ASSERT_TRUE(list.OpenTrackText(other));
  const QList<QAction*> items = Filled("FavoriteMenu");
  QMenu* listMenu = items[0]->menu();
  ASSERT_NE(listMenu, nullptr);
  emit listMenu->aboutToShow();
  const QList<QAction*> inList = listMenu->actions();
  ASSERT_EQ(Captions(inList), QStringList({"このプレイリストを開く(&O)", "-", "-", "other.avi を追加(&A)"}));
  inList[3]->trigger();
  EXPECT_TRUE(folder.Read("list.m3u").contains("other.avi"));
}

class FavoriteActionsTest : public ListMenusTest {
 protected:
  FavoriteActions favoriteActions{actions, favorites, commands, [] { return QList<int>{1, 2}; },
                                  [] { return false; }};
};

TEST_F(FavoriteActionsTest, NumberedActionsFollowTheFavorites) {
  EXPECT_EQ(Action("Favorite0Action")->text(), "お気に入り1(&1)");
  EXPECT_FALSE(Action("Favorite0Action")->isEnabled());
  EXPECT_FALSE(Action("FavoriteClearAction")->isEnabled());

  const QString track = folder.Write("R&B.avi", "x");
  favorites.AddFavorites({track, "-"});
  // The caption shows the name as written, with no accelerator taken from it.
  EXPECT_EQ(Action("Favorite0Action")->text(), "R&&B");
  EXPECT_EQ(Action("Favorite0Action")->statusTip(), "R&B");
  EXPECT_TRUE(Action("Favorite0Action")->isEnabled());
  EXPECT_EQ(Action("Favorite1Action")->text(), "お気に入り2(&2)");
  EXPECT_FALSE(Action("Favorite1Action")->isEnabled());
  EXPECT_TRUE(Action("FavoriteClearAction")->isEnabled());
  EXPECT_TRUE(Action("FavoriteOpenAction")->isEnabled());

  EXPECT_TRUE(actions.Execute(QStringLiteral("Favorite0Action")));
  EXPECT_EQ(list.PlayFileName(), track);
}

TEST_F(FavoriteActionsTest, AddActionsTakeWhatIsPlayingAndWhatIsSelected) {
  const QString track = folder.Write("a.avi", "x");
  folder.Write("b.avi", "x");
  folder.Write("c.avi", "x");
  ASSERT_TRUE(list.OpenTrackText(track));
  EXPECT_TRUE(actions.Execute(QStringLiteral("FavoriteAddFileAction")));
  EXPECT_TRUE(actions.Execute(QStringLiteral("FavoriteAddDirectoryAction")));
  EXPECT_TRUE(actions.Execute(QStringLiteral("ListBoxAddFavoriteAction")));
  EXPECT_EQ(favorites.Entries(), QStringList({track, FolderOf(track), list.TrackText(1), list.TrackText(2)}));

  // The new list is named first: cancelled, the list stays.
  EXPECT_TRUE(actions.Execute(QStringLiteral("FavoriteAddNewListAction")));
  EXPECT_EQ(list.TrackCount(), 3);

  answers.yes = true;
  EXPECT_TRUE(actions.Execute(QStringLiteral("FavoriteClearAction")));
  EXPECT_EQ(answers.asked.size(), 1);
  EXPECT_TRUE(favorites.Entries().isEmpty());
  EXPECT_FALSE(Action("Favorite0Action")->isEnabled());
}

class HistoryActionsTest : public ListMenusTest {
 protected:
  HistoryActionsTest() {
    // The session's handlers of the two steps.
    actions.SetHandler(QStringLiteral("PreviousHistoryAction"), [this](QAction*) { order.PreviousHistory(); });
    actions.SetHandler(QStringLiteral("NextHistoryAction"), [this](QAction*) { order.NextHistory(); });
  }

  SortSettings sort;
  ScriptedChooser chooser;
  HistoryActions historyActions{actions, history, list, player, sort, types, chooser, answers, [] { return false; }};

  bool Enabled(const char* name) { return Action(name)->isEnabled(); }
};

TEST_F(HistoryActionsTest, EnabledWhileThereIsSomewhereToGo) {
  const char* const all[] = {"OpenHistoryAction", "ClearHistoryAction", "HistoryMenuAction",
                             "NextHistoryAction", "NextHistoryMenuAction", "PreviousHistoryAction",
                             "PreviousHistoryMenuAction"};
  for (const char* name : all) EXPECT_FALSE(Enabled(name)) << name;

  // The history changes as a track starts opening; the window refreshes
  // again when the track is open.
  Fill(2);
  Play(0);
  historyActions.Refresh();
  EXPECT_TRUE(Enabled("OpenHistoryAction"));
  EXPECT_TRUE(Enabled("HistoryMenuAction"));
  // The only entry is the open track: nothing older, nothing newer.
  EXPECT_FALSE(Enabled("PreviousHistoryAction"));
  // Closed, the entry itself can be opened again.
  list.CloseTrack();
  historyActions.Refresh();
  EXPECT_TRUE(Enabled("PreviousHistoryAction"));

  Play(1);
  historyActions.Refresh();
  EXPECT_TRUE(Enabled("PreviousHistoryMenuAction"));
  EXPECT_FALSE(Enabled("NextHistoryAction"));
  EXPECT_TRUE(actions.Execute(QStringLiteral("PreviousHistoryAction")));
  EXPECT_TRUE(Enabled("NextHistoryAction"));
  EXPECT_TRUE(Enabled("NextHistoryMenuAction"));
  EXPECT_FALSE(Enabled("PreviousHistoryAction"));

  EXPECT_TRUE(actions.Execute(QStringLiteral("ClearHistoryAction")));
  EXPECT_EQ(history.Count(), 2);  // not confirmed
  answers.yes = true;
  EXPECT_TRUE(actions.Execute(QStringLiteral("ClearHistoryAction")));
  EXPECT_EQ(history.Count(), 0);
  for (const char* name : all) EXPECT_FALSE(Enabled(name)) << name;
}

TEST_F(HistoryActionsTest, TheDialogOpensWhatItShowsInItsOrder) {
  const QString a = folder.Write("a.mp3", "x");
  const QString b = folder.Write("b.mp3", "x");
  for (const QString& name : {a, b, a, a}) history.RecordPlay(Played(name));
  list.Settings().PlayMode = 6;

  EXPECT_TRUE(actions.Execute(QStringLiteral("OpenHistoryAction")));  // cancelled
  EXPECT_EQ(chooser.asked, 1);
  EXPECT_EQ(list.TrackCount(), 0);

  chooser.choice = {HistoryKind::All, true};
  EXPECT_TRUE(actions.Execute(QStringLiteral("OpenHistoryAction")));
  ASSERT_EQ(list.TrackCount(), 2);
  EXPECT_EQ(TrackFileName(list.TrackText(0)), a);
  // a.mp3 played twice: its second and third openings were one entry.
  EXPECT_TRUE(list.TrackText(0).contains(QStringLiteral("(2) a")));
  EXPECT_EQ(TrackFileName(list.TrackText(1)), b);
  EXPECT_EQ(list.PlayIndex(), 0);
  // The play mode was set aside only while the list opened.
  EXPECT_EQ(list.Settings().PlayMode, 6);

  chooser.choice = {HistoryKind::Video, false};
  EXPECT_TRUE(actions.Execute(QStringLiteral("OpenHistoryAction")));  // no video played: nothing opens
  EXPECT_EQ(list.TrackCount(), 2);
}

}  // namespace
}  // namespace lorvo::test
