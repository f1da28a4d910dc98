// The history, favorites and track menus as descriptions, and the history
// dialog's order by play count.
#include <gtest/gtest.h>

#include "history_fixture.h"
#include "playlist/history/favorite_list.h"
#include "playlist/history/favorite_menus.h"
#include "playlist/history/history_dialog_order.h"
#include "playlist/history/history_menus.h"
#include "playlist/formats/play_list_file.h"
#include "playlist/play_list_sources.h"
#include "playlist/track_menu.h"
#include "playlist/track_text.h"

namespace lorvo::test {
namespace {

// One pixel per character.
int Width(const QString& text) { return static_cast<int>(text.size()); }

// Each item's caption, with "-" standing for a separator, so that a whole described menu can be
// compared with one string list.
QStringList Captions(const ListMenuItems& entries) {
  QStringList captions;
  for (const ListMenuItem& e : entries) captions << (e.Separator ? QStringLiteral("-") : e.Caption);
  return captions;
}

// Each item's Index, which is the history position or list entry the item opens, so the window a
// menu shows can be checked as a list.
QList<int> Indexes(const ListMenuItems& entries) {
  QList<int> indexes;
  for (const ListMenuItem& e : entries) indexes << e.Index;
  return indexes;
}

// The keys run 1 to 9, then 0, then A to Z, which makes 36 in all: n=9 gets &0, n=10 gets &A and
// n=35 gets &Z, while 36 and -1 get no key.
TEST(HistoryMenuTest, Accelerators) {
  const QStringList expected{"&1", "&9", "&0", "&A", "&Z", "", ""};
  QStringList got;
  for (const int n : {0, 8, 9, 10, 35, 36, -1}) got << HistoryAccelerator(n);
  EXPECT_EQ(got, expected);
}

// Folders are dropped from the front after "/.../" until the path fits. For example, at width 24,
// "/.../user/music/list.m3u" is 5+5+6+8 = 24 and fits, but at 23 "user" must go too. When no
// folder is left, the name is cut and "..." is added.
TEST(HistoryMenuTest, ShortenPath) {
  struct Case {
    const char* path;
    int width;
    const char* shortened;
  };
  const Case cases[] = {
      {"/home/user/music/list.m3u", 99, "/home/user/music/list.m3u"},
      {"/home/user/music/list.m3u", 24, "/.../user/music/list.m3u"},
      {"/home/user/music/list.m3u", 23, "/.../music/list.m3u"},
      {"/home/user/music/list.m3u", 13, "/.../list.m3u"},
      // With every folder gone the end is cut.
      {"/home/user/music/list.m3u", 9, "/.../l..."},
      {"name.m3u", 5, "na..."},
  };
  for (const Case& c : cases) EXPECT_EQ(ShortenPath(c.path, c.width, Width), c.shortened) << c.width;

  // A hand-edited history may hold a name of any length: the menu still
  // opens after a few dozen measures, not one per folder or character.
  int measured = 0;
  // Wraps Width and counts each call, so the test can check that the measuring is bounded and does
  // not grow with the number of folders or characters.
  const TextMeasure counting = [&measured](const QString& text) {
    ++measured;
    return Width(text);
  };
  QString deep = QStringLiteral("/r");
  for (int i = 0; i < 100000; ++i) deep += QStringLiteral("/d");
  // "/.../d/d/d/list.m3u" is 19 characters, and one more "d/" would make 21, which is over the
  // width of 20.
  EXPECT_EQ(ShortenPath(deep + QStringLiteral("/list.m3u"), 20, counting), QStringLiteral("/.../d/d/d/list.m3u"));
  EXPECT_LT(measured, 100);
  measured = 0;
  // Seven characters plus "..." make the width of 10.
  EXPECT_EQ(ShortenPath(QString(1000000, u'x'), 10, counting), QStringLiteral("xxxxxxx..."));
  EXPECT_LT(measured, 100);
}

// Entry 0 is the newest play, t29, so entry i is t(29-i). From index 5, the older menu starts at 6
// (t23) and stops after 20 items at index 25 (t4), whose key is &J.
TEST_F(PlayOrderTest, HistoryMenusListOlderAndNewerEntries) {
  settings.HistoryMax = -1;
  for (int i = 0; i < 30; ++i) history.RecordPlay(Played(QStringLiteral("/m/t%1.mp3").arg(i)));
  MenuSettings menu;
  history.SetHistoryIndex(5);

  // With true the current entry is left out, so the menu starts one older; with false it starts at
  // the current entry itself.
  const ListMenuItems older = PreviousHistoryMenu(history, true, menu);
  ASSERT_EQ(older.size(), 20);
  EXPECT_EQ(older.first().Caption, "&1: t23.mp3");
  EXPECT_EQ(older.first().Command, ListMenuCommand::OpenHistoryEntry);
  EXPECT_EQ(older.first().Index, 6);
  EXPECT_EQ(older.last().Caption, "&J: t4.mp3");
  EXPECT_EQ(PreviousHistoryMenu(history, false, menu).first().Index, 5);

  EXPECT_EQ(Indexes(NextHistoryMenu(history, menu)), QList<int>({4, 3, 2, 1, 0}));
  // Near the old end only four older entries remain (26 to 29). The newer side is capped at 20
  // items, running from 24 down to 5.
  history.SetHistoryIndex(25);
  EXPECT_EQ(Indexes(PreviousHistoryMenu(history, true, menu)), QList<int>({26, 27, 28, 29}));
  EXPECT_EQ(NextHistoryMenu(history, menu).size(), 20);
  EXPECT_EQ(NextHistoryMenu(history, menu).last().Index, 5);

  // An empty history gives a single "(なし)" item, and that item is disabled.
  history.ClearHistory();
  EXPECT_EQ(Captions(PreviousHistoryMenu(history, false, menu)), QStringList({"(なし)"}));
  EXPECT_FALSE(NextHistoryMenu(history, menu).first().Enabled);
  EXPECT_EQ(Captions(HistoryListMenu(history, menu)), QStringList({"(なし)"}));
}

// List names are shown newest first, with each name once and the empty one skipped. "&" is doubled
// in the caption but kept raw in Text.
TEST_F(PlayOrderTest, HistoryListMenuHoldsDistinctListNames) {
  for (const char* list : {"/a", "", "/b & c", "/a", "/c"})
    history.RecordPlay(Played(QStringLiteral("x%1").arg(history.Count()), QString::fromUtf8(list)));
  const ListMenuItems entries = HistoryListMenu(history, MenuSettings{});
  EXPECT_EQ(Captions(entries), QStringList({"&1: /c", "&2: /a", "&3: /b && c"}));
  EXPECT_EQ(entries[2].Text, "/b & c");
  EXPECT_EQ(entries[2].Command, ListMenuCommand::OpenTrackText);
}

// At most 15 entries are shown around the current one, 7 on each side, and the window is clamped
// to the list. For example, current 18 of 20 gives 5 to 19, and current 6 gives 0 to 14. With
// nothing current the window starts at 0.
TEST_F(PlayOrderTest, TrackMenuWindow) {
  struct Case {
    int count;
    int current;
    int first, last;
  };
  for (const Case c : {Case{20, 18, 5, 19}, Case{20, 10, 3, 17}, Case{5, 3, 0, 4}, Case{20, -1, 0, 14},
                       Case{20, 6, 0, 14}, Case{15, 14, 0, 14}}) {
    Fill(c.count);
    if (c.current >= 0) Play(c.current);
    const ListMenuItems entries = TrackMenu(list, MenuSettings{});
    ASSERT_EQ(entries.size(), c.last - c.first + 1) << c.count << " " << c.current;
    EXPECT_EQ(entries.first().Index, c.first);
    EXPECT_EQ(entries.last().Index, c.last);
    for (const ListMenuItem& e : entries) {
      EXPECT_EQ(e.Checked, e.Index == c.current);
      EXPECT_EQ(e.ShortcutAction, e.Index < 10 ? QStringLiteral("Track%1Action").arg(e.Index) : QString());
    }
  }
  // ShowTrackInfo puts a 1-based number in front of each caption.
  MenuSettings numbered;
  numbered.ShowTrackInfo = true;
  Fill(2);
  EXPECT_EQ(Captions(TrackMenu(list, numbered)), QStringList({"1. " + list.TrackText(0), "2. " + list.TrackText(1)}));
  list.CloseList();
  EXPECT_EQ(Captions(TrackMenu(list, numbered)), QStringList({"(なし)"}));
}

class FavoriteMenuTest : public ::testing::Test {
 protected:
  QString In(const char* name) const { return folder.File(QString::fromUtf8(name)); }
  TempFolder folder;
  StoredListSettings settings;
  FakeMessages messages;
  FavoriteList favorites{settings, messages};
  FileTypes types;
  PlayListFile files{types};
  MenuSettings menu;
  FavoriteMenus menus{favorites, types, files, menu};
};

// Favorites are numbered with separators counted, so "Radio" is favorite 5: a.mp3, "-", dir, list,
// gone, Radio. The missing gone.m3u is shown but disabled. Because a.mp3 is already a favorite,
// only the source folder is offered for adding.
TEST_F(FavoriteMenuTest, FavoritesWithSeparatorsFoldersAndLists) {
  const QString dir = folder.MakeFolder("dir");
  const QString list = folder.Write("list.m3u", "#EXTM3U\r\n");
  favorites.AddFavorites({In("a.mp3"), "-", dir, list, In("gone.m3u"), "http://h/s /n Radio"});
  const ListMenuItems entries = menus.FavoriteMenu(In("a.mp3"), In("src"));
  EXPECT_EQ(Captions(entries), QStringList({"すべて開く(&O)", "-", "a.mp3", "-", "dir", "list.m3u", "gone.m3u", "Radio",
                                            "-", "src を追加(&B)"}));
  EXPECT_TRUE(entries[0].Default);
  EXPECT_EQ(entries[0].Text, "FavoriteOpenAction");
  EXPECT_EQ(entries[2].Command, ListMenuCommand::OpenTrackText);
  EXPECT_EQ(entries[2].ShortcutAction, "Favorite0Action");
  EXPECT_EQ(entries[4].SubMenu, SubMenuKind::Folder);
  EXPECT_EQ(entries[5].SubMenu, SubMenuKind::PlayList);
  EXPECT_EQ(entries[5].Path, list);
  EXPECT_FALSE(entries[6].Enabled);
  EXPECT_EQ(entries[7].ShortcutAction, "Favorite5Action");
  EXPECT_EQ(entries[9].Text, "FavoriteAddSrcAction");

  // The current track not yet a favorite is offered, its caption cut to fit.
  menu.Measure = Width;
  // Measured one pixel per character, the add caption is cut to exactly kMenuCaptionWidth, and the
  // "..." comes before the suffix.
  const QString longName = In("") + QString(500, u'x') + ".mp3";
  const ListMenuItem add = menus.FavoriteMenu(longName, {}).last();
  EXPECT_EQ(add.Text, "FavoriteAddFileAction");
  EXPECT_EQ(add.Caption.size(), kMenuCaptionWidth);
  EXPECT_TRUE(add.Caption.endsWith("... を追加(&A)"));

  favorites.ClearFavorites();
  // With no favorites and no current track or source, the menu holds nothing.
  EXPECT_TRUE(menus.FavoriteMenu({}, {}).isEmpty());
}

// Subfolders come first, then media files in number-aware order (a9 before a10). .hidden.mp3 and
// notes.txt are not listed.
TEST_F(FavoriteMenuTest, FolderAndPlayListSubMenus) {
  for (const char* name : {"b.mp3", "a10.avi", "a9.avi", ".hidden.mp3", "notes.txt", "z/x.mp3", "m/y.mp3"})
    folder.Write(name, "x");
  EXPECT_EQ(Captions(menus.FolderMenu(folder.Path())),
            QStringList({"このフォルダを開く(&O)", "-", "m", "z", "a9.avi", "a10.avi", "b.mp3"}));
  const ListMenuItems sub = menus.FolderMenu(folder.Path());
  EXPECT_TRUE(sub[0].Default);
  EXPECT_EQ(sub[2].SubMenu, SubMenuKind::Folder);
  EXPECT_EQ(sub[4].Text, In("a9.avi"));

  // The list's entries keep their order in the file. Adding is offered only for a track that the
  // list does not hold.
  const QString list = folder.Write("l.m3u", "#EXTM3U\r\nb.mp3\r\na9.avi\r\n");
  ListMenuItems entries = menus.PlayListMenu(list, In("c.mp3"));
  EXPECT_EQ(Captions(entries),
            QStringList({"このプレイリストを開く(&O)", "-", "b.mp3", "a9.avi", "-", "c.mp3 を追加(&A)"}));
  EXPECT_EQ(entries[2].Command, ListMenuCommand::OpenPlayListEntry);
  EXPECT_EQ(entries[2].Path, list);
  EXPECT_EQ(entries.last().Command, ListMenuCommand::AddToPlayList);
  EXPECT_EQ(entries.last().Text, In("c.mp3"));
  // A track the list already holds is not offered.
  EXPECT_EQ(menus.PlayListMenu(list, In("b.mp3")).size(), 4);
}

// Each kind keeps only its own file type. Counting treats A.mp3 and a.mp3 as one file. Each repeat
// moves a file in front of the first file played no more often: b's second play leaves "A b v" as
// it is, but its third play gives "b A v".
TEST(HistoryDialogOrderTest, PlayOrderAndPlayCount) {
  const FileTypes types;
  const QStringList history{"/m/A.mp3 /p 5",           "/m/b.mp3", "/m/v.avi", "/m/a.mp3",
                            "\"/m/a.mp3 /s 10\" /p 9", "/m/b.mp3", "/m/b.mp3"};
  EXPECT_EQ(HistoryDialogTexts(history, HistoryKind::Video, false, types, true), QStringList({"/m/v.avi"}));
  EXPECT_EQ(HistoryDialogTexts(history, HistoryKind::Image, false, types, true), QStringList());
  EXPECT_EQ(HistoryDialogTexts(history, HistoryKind::Audio, false, types, true),
            QStringList({"/m/A.mp3", "/m/b.mp3", "/m/a.mp3", "/m/a.mp3 /s 10", "/m/b.mp3", "/m/b.mp3"}));
  // A.mp3 and a.mp3 are one file; each repeat moves a file before the first
  // that was played no more often, so b's third play puts it before A.
  EXPECT_EQ(HistoryDialogTexts(history, HistoryKind::All, true, types, false),
            QStringList({"/m/b.mp3 /n \"(3) b\"", "/m/A.mp3 /n \"(3) A\"", "/m/v.avi /n \"(1) v\""}));

  const QStringList simple{"a.mp3", "a.mp3", "b.mp3", "a.mp3"};
  EXPECT_EQ(HistoryDialogTexts(simple, HistoryKind::All, true, types, true),
            QStringList({"a.mp3 /n \"(3) a.mp3\"", "b.mp3 /n \"(1) b.mp3\""}));
}

// For example, with "aabbc" the second a leaves "a b c", then the second b moves b in front of a,
// giving "b a c".
TEST(HistoryDialogOrderTest, PlayCountOrderOfLongerHistories) {
  const FileTypes types;
  struct Case {
    const char* plays;  // one letter a file
    const char* order;
  };
  // Among equal counts the file that reached it last comes first; files
  // played once keep the order first met.
  const Case cases[] = {
      {"abcabc", "cba"}, {"abcba", "abc"}, {"aabbc", "bac"}, {"abcdcbadd", "dabc"}, {"abab", "ba"}, {"", ""},
  };
  for (const Case& c : cases) {
    QStringList history;
    for (const char* p = c.plays; *p; ++p) history << QStringLiteral("/m/%1.mp3").arg(QLatin1Char(*p));
    QString order;
    for (const QString& text : HistoryDialogTexts(history, HistoryKind::All, true, types, false))
      order += TrackFileName(text).at(3);
    EXPECT_EQ(order.toStdString(), c.order) << c.plays;
  }
}

// 100,000 history lines: the dialog must not stall the window.
TEST(HistoryDialogOrderTest, ManyHistoryLinesCountInLinearTime) {
  const FileTypes types;
  QStringList history;
  // Files 0 to 39999 are played twice and 40000 to 59999 once. The file 39999 reaches two plays
  // last, so it comes first, and 59999 is the last of the single plays.
  for (int i = 0; i < 100000; ++i) history << QStringLiteral("/m/%1.mp3").arg(i % 60000);
  const QStringList texts = HistoryDialogTexts(history, HistoryKind::All, true, types, false);
  ASSERT_EQ(texts.size(), 60000);
  EXPECT_EQ(texts.front(), QStringLiteral("/m/39999.mp3 /n \"(2) 39999\""));
  EXPECT_EQ(texts.back(), QStringLiteral("/m/59999.mp3 /n \"(1) 59999\""));
}

TEST(HistoryDialogOrderTest, OpensInTheGivenOrderWithoutSortingOrShuffling) {
  const FileTypes types;
  PlayListSourceSettings sourceSettings;
  sourceSettings.Sort.SortMode = kSortName;
  PlayListSources sources(types, sourceSettings);
  FakePlayer player;
  FakeHistory history;
  FakeRandom random;
  FakeMessages messages;
  PlayList list(sources, player, history, random, messages);
  player.list = &list;
  list.Settings().PlayMode = kPlayModeRandom;
  // A random pick would start at entry 1; the list must still start at entry 0.
  random.index = 1;
  const QStringList texts{"/m/z.mp3 /n \"(3) z\"", "/m/a.mp3 /n \"(1) a\""};
  // The texts open unsorted and unshuffled despite name sorting and random mode, and both settings
  // are left as they were. An empty set of texts opens nothing and returns false.
  EXPECT_TRUE(OpenHistoryTexts(list, sourceSettings.Sort, texts));
  QStringList opened;
  for (const TrackEntry& entry : list.Entries()) opened << entry.Text;
  EXPECT_EQ(opened, texts);
  EXPECT_EQ(list.PlayIndex(), 0);
  EXPECT_EQ(sourceSettings.Sort.SortMode, kSortName);
  EXPECT_EQ(list.Settings().PlayMode, kPlayModeRandom);
  EXPECT_FALSE(OpenHistoryTexts(list, sourceSettings.Sort, {}));
}

}  // namespace
}  // namespace lorvo::test
