// The favorites: when their file is written, the captions of the numbered
// actions, and what the favorite actions and menu items do.
#include <gtest/gtest.h>

#include <QDir>
#include <optional>

#include "history_fixture.h"
#include "playlist/history/favorite_commands.h"
#include "playlist/history/favorite_list.h"
#include "playlist/formats/play_list_file.h"
#include "playlist/formats/play_list_saver.h"

namespace lorvo::test {
namespace {

class FavoriteListTest : public ::testing::Test {
 protected:
  QString In(const char* name) const { return folder.File(QString::fromUtf8(name)); }
  TempFolder folder;
  StoredListSettings settings;
  FakeMessages messages;
  // Shares settings and messages with the list, so each test sees how the list reports changes.
  FavoriteList favorites{settings, messages};
};

TEST_F(FavoriteListTest, WrittenOnlyWhenChangedSinceRead) {
  const QString path = folder.Write("Favorite.bmk", "a\r\n-\r\n");
  const QStringList read{In("a"), "-"};
  struct Case {
    const char* what;
    bool load;
    std::function<void(FavoriteList&)> change;
    QByteArray onDisk;  // after another instance wrote "other" meanwhile
  };
  // Before each save, another instance writes "other". A list whose contents equal what it read,
  // even after being cleared and filled again, leaves that file alone. A changed list overwrites
  // it, and a cleared one writes an empty file. A list that was never loaded does not write even
  // after an addition.
  const Case cases[] = {
      {"unchanged: the other instance's file stays", true, [](FavoriteList&) {}, "other\r\n"},
      {"added and taken back", true,
       [&read](FavoriteList& f) {
         f.ClearFavorites();
         f.AddFavorites(read);
       },
       "other\r\n"},
      {"changed", true, [this](FavoriteList& f) { f.AddFavorite(In("b")); }, "a\r\n-\r\nb\r\n"},
      {"cleared", true, [](FavoriteList& f) { f.ClearFavorites(); }, ""},
      {"never loaded", false, [](FavoriteList& f) { f.AddFavorite("/b"); }, "other\r\n"},
  };
  // With relative paths on, the changed case writes "a" rather than the full path that was read.
  settings.RelativePath = true;
  for (const Case& c : cases) {
    // The file is reset for every case so each one starts from the same two lines.
    folder.Write("Favorite.bmk", "a\r\n-\r\n");
    FavoriteList list(settings, messages);
    if (c.load) {
      ASSERT_EQ(list.LoadFile(path), StoredListRead::Status::Read);
      EXPECT_EQ(list.Entries(), read);
    }
    c.change(list);
    folder.Write("Favorite.bmk", "other\r\n");
    // SaveFile reports success even when it decides not to write.
    EXPECT_TRUE(list.SaveFile(path)) << c.what;
    EXPECT_EQ(folder.Read("Favorite.bmk"), c.onDisk) << c.what;
  }
}

TEST_F(FavoriteListTest, NeverWrittenAfterAFailedRead) {
  // A folder in the file's place cannot be read; the file that is there by
  // exit time is left alone.
  folder.MakeFolder("Favorite.bmk");
  const QString path = folder.File("Favorite.bmk");
  EXPECT_EQ(favorites.LoadFile(path), StoredListRead::Status::Failed);
  favorites.AddFavorite("/b");
  // Removing the folder frees the name so a real file can take its place. After the failed read,
  // that file must still not be overwritten.
  ASSERT_TRUE(QDir().rmdir(path));
  folder.Write("Favorite.bmk", "a\r\n");
  EXPECT_TRUE(favorites.SaveFile(path));
  EXPECT_EQ(folder.Read("Favorite.bmk"), QByteArray("a\r\n"));

  // A missing file is an empty start: the first favorite creates it, and a
  // failed write is reported and retried at the next save.
  FavoriteList fresh(settings, messages);
  EXPECT_EQ(fresh.LoadFile(In("sub/new.bmk")), StoredListRead::Status::Missing);
  fresh.AddFavorite("/c");
  EXPECT_FALSE(fresh.SaveFile(In("sub/new.bmk")));
  folder.MakeFolder("sub");
  EXPECT_TRUE(fresh.SaveFile(In("sub/new.bmk")));
  EXPECT_EQ(folder.Read("sub/new.bmk"), QByteArray("/c\r\n"));
}

TEST_F(FavoriteListTest, ChangesAreAnnouncedAndEmptyTextsRefused) {
  int announced = 0;
  QObject::connect(&favorites, &FavoriteList::FavoritesChanged, [&announced] { ++announced; });
  // An empty single text is refused, and so is a batch whose first text is empty; an empty batch
  // changes nothing. Those three calls announce nothing.
  favorites.AddFavorite("");
  favorites.AddFavorites({"", "x"});
  favorites.AddFavorites({});
  EXPECT_EQ(announced, 0);
  favorites.AddFavorite("/a.mp3");
  favorites.AddFavorites({"/b", "", "-"});
  // Inside an accepted batch, later empty texts and "-" are kept as they are.
  EXPECT_EQ(favorites.Entries(), QStringList({"/a.mp3", "/b", "", "-"}));
  // Each accepted call announces one change, and also counts one change on the messages object.
  EXPECT_EQ(announced, 2);
  EXPECT_EQ(messages.favoriteChanges, 2);
}

TEST_F(FavoriteListTest, NumberedActionsShowTheirFavorite) {
  favorites.AddFavorites({"/m/a.mp3", "-", "/m/b.avi /n Bee"});
  struct Case {
    int index;
    bool showExt;
    FavoriteActionState state;
  };
  // A file shows its name, with or without extension as asked, and a " /n" caption takes
  // precedence. A separator or an index past the end keeps the numbered caption and is disabled.
  // Index 9 becomes favorite 10 with the accelerator digit 0.
  const Case cases[] = {
      {0, true, {"a.mp3", "a.mp3", true}},
      {0, false, {"a", "a", true}},
      {2, true, {"Bee", "Bee", true}},
      // A separator and a missing favorite keep the numbered caption.
      {1, true, {"お気に入り2(&2)", "お気に入り2", false}},
      {3, true, {"お気に入り4(&4)", "お気に入り4", false}},
      {9, true, {"お気に入り10(&0)", "お気に入り10", false}},
  };
  for (const Case& c : cases) EXPECT_EQ(favorites.ActionState(c.index, c.showExt), c.state) << c.index;
  EXPECT_TRUE(favorites.OpenEnabled());
  favorites.ClearFavorites();
  // Clear is enabled only while the list holds entries. After the list is refilled with "x", the
  // test expects Open to be disabled.
  EXPECT_FALSE(favorites.ClearEnabled());
  favorites.AddFavorite("x");
  EXPECT_TRUE(favorites.ClearEnabled());
  EXPECT_FALSE(favorites.OpenEnabled());
}

// Cancels when answer is empty; otherwise it returns that name with filter 0.
class ScriptedSaveUi : public SaveListUi {
 public:
  std::optional<Choice> AskSaveName(const QString&, const QStringList&, int) override {
    ++asked;
    if (answer.isEmpty()) return std::nullopt;
    return Choice{answer, 0};
  }
  void ShowSaved() override {}
  void ShowError(const QString&) override {}
  QString answer;
  int asked = 0;
};

class FavoriteCommandsTest : public PlayOrderTest {
 protected:
  QString In(const char* name) const { return folder.File(QString::fromUtf8(name)); }

  TempFolder folder;
  FakeMessages favoriteMessages;
  FavoriteList favorites{settings, favoriteMessages};
  PlayListFile files{types};
  ScriptedSaveUi saveUi;
  PlayListSaver saver{files, saveUi};
  Answers answers;
  // The same fake player fills both player roles. The settings and types come from the play order
  // fixture.
  FavoriteCommands commands{favorites, list, player, player, saver, files, types, settings, answers};
};

TEST_F(FavoriteCommandsTest, AddNewListAsksBeforeTouchingTheList) {
  Fill(3);
  Play(1);
  // With no answer set, the save dialog is cancelled, and nothing in the list or player changes.
  commands.AddNewList();  // cancelled
  EXPECT_EQ(list.TrackCount(), 3);
  EXPECT_TRUE(player.loaded);
  EXPECT_TRUE(favorites.Entries().isEmpty());

  saveUi.answer = In("new.m3u");
  commands.AddNewList();
  // Once a name is chosen, the current list is emptied and the player unloaded. The new file,
  // holding only the header, becomes both the list's file and a favorite.
  EXPECT_EQ(list.TrackCount(), 0);
  EXPECT_FALSE(player.loaded);
  EXPECT_EQ(list.ListFileName(), In("new.m3u"));
  EXPECT_EQ(favorites.Entries(), QStringList({In("new.m3u")}));
  EXPECT_EQ(folder.Read("new.m3u"), QByteArray("#EXTM3U\r\n"));
}

TEST_F(FavoriteCommandsTest, AddToPlayListWritesOnlyThatList) {
  Fill(3);
  Play(0);
  folder.Write("fav.m3u", "#EXTM3U\r\nx.mp3\r\n#EXTINF:7,\r\n");
  folder.Write("empty.m3u", "#EXTM3U\r\n");
  EXPECT_TRUE(commands.AddToPlayList(In("fav.m3u"), In("new.mp3")));
  // The favorite list file gains the track, with a length of 0, after its existing entry. The open
  // list in the player keeps its 3 tracks.
  EXPECT_EQ(folder.Read("fav.m3u"),
            (QStringLiteral("#EXTM3U\r\n") + In("x.mp3") + "\r\n#EXTINF:7,\r\n" + In("new.mp3") + "\r\n#EXTINF:0,\r\n")
                .toUtf8());
  // A list file with no entries yet takes the track as its first.
  EXPECT_TRUE(commands.AddToPlayList(In("empty.m3u"), In("new.mp3")));
  EXPECT_EQ(folder.Read("empty.m3u"), (QStringLiteral("#EXTM3U\r\n") + In("new.mp3") + "\r\n#EXTINF:0,\r\n").toUtf8());
  // An empty track text is refused.
  EXPECT_FALSE(commands.AddToPlayList(In("empty.m3u"), ""));
  EXPECT_EQ(list.TrackCount(), 3);
}

TEST_F(FavoriteCommandsTest, AddActionsTakeTheCurrentTrackFolderAndSource) {
  // With nothing loaded, none of the three actions adds a favorite.
  commands.AddFile();  // nothing loaded
  commands.AddDirectory();
  commands.AddSource();
  EXPECT_TRUE(favorites.Entries().isEmpty());

  const QString file = folder.Write("d/a.mp3", "x");
  list.OpenTracks({file});
  list.PlayTrack(0);
  player.snapshot = {5000, 1000, 8000, 6};
  commands.AddFile();
  player.snapshot = {5000, 0, -3, 6};
  commands.AddFile();
  commands.AddDirectory();
  commands.AddSource();
  // A selection from 1000 to 8000 adds "/s" and "/e" options. A start of 0 with a negative end
  // adds none. The folder and the source actions both add the track's folder with a trailing
  // delimiter.
  EXPECT_EQ(favorites.Entries(), QStringList({file + " /s 1000 /e 8000", file, In("d/"), In("d/")}));
}

TEST_F(FavoriteCommandsTest, AddListSavesAListThatHasNoFile) {
  Fill(2);
  saveUi.answer = In("saved.pls");
  // The list has no file yet, so the user is asked. Filter 0 turns "saved.pls" into "saved.m3u",
  // and that file becomes the list's file.
  commands.AddList();
  EXPECT_EQ(favorites.Entries(), QStringList({In("saved.m3u")}));
  EXPECT_EQ(list.ListFileName(), In("saved.m3u"));
  EXPECT_EQ(saveUi.asked, 1);
  // Now that the list has a file, it is added again without asking.
  commands.AddList();  // now the list has its file
  EXPECT_EQ(favorites.Entries(), QStringList({In("saved.m3u"), In("saved.m3u")}));
  EXPECT_EQ(saveUi.asked, 1);
}

TEST_F(FavoriteCommandsTest, OpeningSkipsSeparatorsAndMissingNames) {
  const QString a = folder.Write("a.mp3", "x");
  const QString b = folder.Write("b.mp3", "x");
  favorites.AddFavorites({a, "-", In("missing.mp3"), b + " /p 100"});
  // A separator and an index past the end open nothing.
  EXPECT_FALSE(commands.OpenFavorite(1));
  EXPECT_FALSE(commands.OpenFavorite(7));
  EXPECT_EQ(list.TrackCount(), 0);
  // Open All skips the separator and the missing file, and keeps the " /p 100" option of the last
  // entry.
  EXPECT_TRUE(commands.OpenAll());
  QStringList texts;
  for (const TrackEntry& entry : list.Entries()) texts << entry.Text;
  EXPECT_EQ(texts, QStringList({a, b + " /p 100"}));
  EXPECT_TRUE(commands.OpenFavorite(0));
  EXPECT_EQ(list.PlayFileName(), a);
}

TEST_F(FavoriteCommandsTest, ClearAsksFirst) {
  favorites.AddFavorites({"a", "b"});
  commands.Clear();
  answers.yes = true;
  commands.Clear();
  // Both calls ask, and the question quotes the current count of 2. Only the second call, answered
  // yes, clears the list.
  EXPECT_EQ(
      answers.asked,
      QStringList(2, "お気に入りをすべて削除しますか？\r\n\r\n現在 2 個のファイルがお気に入りに登録されています。"));
  EXPECT_TRUE(favorites.Entries().isEmpty());
}

TEST_F(FavoriteCommandsTest, SelectedEntriesBecomeFavorites) {
  Fill(3);
  // Index 9 is past the three tracks and is ignored.
  commands.AddSelected({0, 2, 9});
  EXPECT_EQ(favorites.Entries(), QStringList({list.TrackText(0), list.TrackText(2)}));
}

}  // namespace
}  // namespace lorvo::test
