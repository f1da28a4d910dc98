// Opening lists and tracks: OpenTracks, OpenListAndPlay, OpenTrackText,
// PlayTrack and UpdateList against fake sources, player and history.
#include "play_list_fixture.h"

#include "playlist/track_text.h"

namespace lorvo::test {
namespace {

using Strings = QStringList;

// Builds the encoded text of a track that belongs to a play list: the record has only FileName and
// ListName set, and EncodeTrack turns it into the text that OpenTrackText parses.
QString InList(const QString& file, const QString& listName) {
  TFileInfo info;
  info.FileName = file;
  info.ListName = listName;
  return EncodeTrack(info);
}

TEST_F(PlayListTest, OpenTracksScansTheFolderOfASingleFile) {
  folder.Write("empty.m3u", "");
  struct Case {
    Strings items;
    bool findDirectory, findSameType;
    bool replaced;
    Strings texts;
    const char* listFileName;
  };
  // With FindDirectory on, one file brings in its folder: same type keeps only a.avi and b.avi,
  // while all media adds c.mp3. Several items are used as given, and a missing play list or no
  // items at all returns false and leaves "Z".
  const Case cases[] = {
      {{"a.avi"}, true, true, true, {"a.avi", "b.avi"}, "a.avi"},
      {{"c.mp3"}, true, false, true, {"a.avi", "b.avi", "c.mp3"}, "c.mp3"},
      {{"b.avi"}, false, true, true, {"b.avi"}, "b.avi"},
      // A file the scan does not collect is kept.
      {{"d.txt"}, true, true, true, {"a.avi", "b.avi", "c.mp3", "d.txt"}, "d.txt"},
      // Several items are exactly those items, sorted.
      {{"c.mp3", "a.avi"}, true, true, true, {"a.avi", "c.mp3"}, ""},
      {{"sub"}, true, true, true, {"sub/e.avi"}, "sub"},
      // A play list keeps its own order, and replaces the list even when empty.
      {{"list.m3u"}, true, true, true, {"c.mp3", "a.avi"}, "list.m3u"},
      {{"empty.m3u"}, true, true, true, {}, "empty.m3u"},
      {{"missing.m3u"}, true, true, false, {"Z"}, ""},
      {{}, true, true, false, {"Z"}, ""},
  };
  for (const Case& c : cases) {
    // Each case starts from a list holding only "Z" with no list file name, so a false return can
    // be seen as the old list left in place.
    list.ClearList();
    list.SetListFileName("");
    Fill({"Z"});
    list.Settings().FindDirectory = c.findDirectory;
    list.Settings().FindSameType = c.findSameType;
    Strings items;
    for (const QString& item : c.items) items << folder.File(item);
    EXPECT_EQ(list.OpenTracks(items), c.replaced) << c.items.join(' ').toStdString();
    EXPECT_EQ(Texts(), c.texts) << c.items.join(' ').toStdString();
    // An empty expected name stands for "no list file name", as after several items or a failed
    // open.
    EXPECT_EQ(list.ListFileName(), *c.listFileName ? F(c.listFileName) : QString());
  }
}

// Only the a.avi open scans, once, in the files' folder; the missing play list reports that
// nothing was found without scanning.
TEST_F(PlayListTest, OpenTracksTellsWhatItFound) {
  list.OpenTracks({F("a.avi")});
  list.OpenTracks({F("missing.m3u")});
  EXPECT_EQ(messages.texts, Strings({"ファイル検索...", "読み込み完了", "ファイル検索...", "ファイルがありません"}));
  EXPECT_EQ(sources.scanned, Strings({folder.Path()}));
  EXPECT_EQ(sources.scanKind, "media");
}

TEST_F(PlayListTest, OpenListAndPlayChoosesTheFirstTrack) {
  struct Case {
    Strings items;
    QString select;
    uint8_t playMode;
    int playIndex;
    const char* playText;
  };
  // random.index is 2: in mode 6 the folder picks c.mp3 (index 2), list.m3u clamps to 1 and picks
  // a.avi, and a given selection picks b.avi in any mode.
  const Case cases[] = {
      {{"b.avi"}, "", 3, 1, "b.avi"},
      {{"c.mp3", "a.avi"}, "", 3, 1, "c.mp3"},
      {{""}, "", 3, 0, "a.avi"},
      {{""}, "", 6, 2, "c.mp3"},
      {{"list.m3u"}, "", 3, 0, "c.mp3"},
      {{"list.m3u"}, "", 6, 1, "a.avi"},
      {{""}, "b.avi", 6, 1, "b.avi"},
  };
  random.index = 2;
  for (const Case& c : cases) {
    player.log.clear();
    messages.texts.clear();
    list.Settings().PlayMode = c.playMode;
    Strings items;
    for (const QString& item : c.items) items << folder.File(item);
    EXPECT_TRUE(list.OpenListAndPlay(items, c.select.isEmpty() ? QString() : folder.File(c.select)));
    EXPECT_EQ(list.PlayIndex(), c.playIndex) << items.join(' ').toStdString();
    EXPECT_EQ(list.PlayText(), F(c.playText));
    EXPECT_EQ(list.PlayFileName(), F(c.playText));
    // Entries without saved options still get a state call, with state 6 and zero positions, after
    // the open.
    EXPECT_EQ(player.log, Strings({QStringLiteral("open %1").arg(c.playIndex), "state 6 p0 s0 e0"}));
    // Playing tells the outcome; the load messages stay quiet.
    EXPECT_EQ(messages.texts, Strings({"ファイル検索..."}));
  }
}

// The first call plays b.avi at index 1; neither failing call touches the player or that index.
TEST_F(PlayListTest, OpenListAndPlayKeepsTheListWhenNothingLoads) {
  list.OpenListAndPlay({F("b.avi")});
  player.log.clear();
  EXPECT_FALSE(list.OpenListAndPlay({F("missing.m3u")}));
  EXPECT_FALSE(list.OpenListAndPlay({}));
  EXPECT_EQ(list.PlayIndex(), 1);
  EXPECT_TRUE(player.log.isEmpty());

  // An empty play list replaces the list and closes the player.
  EXPECT_FALSE(list.OpenListAndPlay({folder.Write("empty.m3u", "")}));
  EXPECT_EQ(list.TrackCount(), 0);
  EXPECT_EQ(list.PlayIndex(), -1);
  EXPECT_EQ(player.log, Strings({"close"}));
}

// The state byte comes from "/c 5" unless ForcePlay is set, which logs 6 instead; a failed open
// still moves PlayIndex to 1 but applies no state.
TEST_F(PlayListTest, PlayTrackHandsOverTheEntryState) {
  Fill({F("a.avi") + " /s 1000 /e 2000 /p 1500 /c 5", F("b.avi"), F("c.mp3")});
  list.Settings().ForcePlay = false;
  EXPECT_TRUE(list.PlayTrack(0));
  list.Settings().ForcePlay = true;
  EXPECT_TRUE(list.PlayTrack(0));
  player.failing = {1};
  EXPECT_FALSE(list.PlayTrack(1));
  EXPECT_EQ(list.PlayIndex(), 1);
  EXPECT_EQ(player.log, Strings({"open 0", "state 5 p1500 s1000 e2000", "open 0", "state 6 p1500 s1000 e2000",
                                 "open 1"}));
  EXPECT_TRUE(history.lookups.isEmpty());
}

// ResumeMode 3 lets PlayTrack ask the history for plain entries without lists (plain1 lists0) and
// apply position 7000; ResumeMode 2 makes no further lookup, so the count stays 1.
TEST_F(PlayListTest, PlayTrackResumesPlainEntriesFromTheHistoryInResumeModeThree) {
  Fill({F("a.avi"), F("b.avi")});
  history.resumePositions[F("b.avi")] = 7000;
  list.Settings().ResumeMode = 3;
  list.PlayTrack(1);
  EXPECT_EQ(history.lookups, Strings({F("b.avi") + " plain1 lists0"}));
  EXPECT_EQ(player.log, Strings({"open 1", "state 6 p7000 s0 e0"}));
  list.Settings().ResumeMode = 2;
  list.PlayTrack(1);
  EXPECT_EQ(history.lookups.size(), 1);
}

// Without history navigation each call reads the play list file again, which `reads` counts.
TEST_F(PlayListTest, OpenTrackTextLoadsTheListItNames) {
  const QString text = InList(F("a.avi"), playListFile);
  EXPECT_TRUE(list.OpenTrackText(text));
  EXPECT_EQ(list.ListFileName(), playListFile);
  EXPECT_EQ(list.PlayText(), F("a.avi"));
  EXPECT_EQ(sources.reads, 1);

  // Outside history navigation the list is loaded again.
  EXPECT_TRUE(list.OpenTrackText(text));
  EXPECT_EQ(sources.reads, 2);

  // History navigation plays from the current list when it is that list...
  list.Settings().HistoryNavigation = true;
  player.log.clear();
  EXPECT_TRUE(list.OpenTrackText(InList(F("c.mp3"), playListFile)));
  EXPECT_EQ(sources.reads, 2);
  EXPECT_EQ(player.log, Strings({"open 0", "state 6 p0 s0 e0"}));

  // ...and on a miss loads it without closing the current track first.
  player.log.clear();
  // The track is not in the list, so the list file is read again and false is returned, and the
  // player is never closed.
  EXPECT_FALSE(list.OpenTrackText(InList(F("x.avi"), playListFile)));
  EXPECT_EQ(sources.reads, 3);
  EXPECT_TRUE(player.log.isEmpty());
}

// The text has an empty file name and only a "/l" list, so the track comes from the play mode:
// mode 6 with random.index 1 picks a.avi. An empty text then closes the player but keeps both
// entries.
TEST_F(PlayListTest, OpenTrackTextWithAListOnlyOrNothing) {
  random.index = 1;
  list.Settings().PlayMode = 6;
  EXPECT_TRUE(list.OpenTrackText("\"\" /l " + playListFile));
  EXPECT_EQ(list.PlayText(), F("a.avi"));
  player.log.clear();
  EXPECT_FALSE(list.OpenTrackText(""));
  EXPECT_EQ(player.log, Strings({"close"}));
  EXPECT_EQ(list.TrackCount(), 2);
}

// b.avi scans its folder and yields a.avi and b.avi; with history navigation a.avi is found in the
// list, while c.mp3 is not and triggers a second scan that replaces the list.
TEST_F(PlayListTest, OpenTrackTextWithAFileOnly) {
  EXPECT_TRUE(list.OpenTrackText(F("b.avi")));
  EXPECT_EQ(Texts(), Strings({"a.avi", "b.avi"}));
  EXPECT_EQ(list.PlayIndex(), 1);
  EXPECT_EQ(sources.scanned.size(), 1);

  // History navigation finds it in the current list without a new scan.
  list.Settings().HistoryNavigation = true;
  EXPECT_TRUE(list.OpenTrackText(F("a.avi")));
  EXPECT_EQ(list.PlayIndex(), 0);
  EXPECT_EQ(sources.scanned.size(), 1);
  EXPECT_TRUE(list.OpenTrackText(F("c.mp3")));
  EXPECT_EQ(sources.scanned.size(), 2);
  EXPECT_EQ(Texts(), Strings({"c.mp3"}));
}

// A saved state is applied once, after the open, by OpenTrackText.
TEST_F(PlayListTest, OpenTrackTextHandsOverItsState) {
  struct Case {
    QString text;
    bool forcePlay;
    Strings log;
  };
  // Under ForcePlay "/c 5" logs state 6 instead of 5; the /s and /e options reach the player as
  // selection bounds.
  const Case cases[] = {
      {F("b.avi") + " /p 5000 /c 5", false, {"open 0", "state 5 p5000 s0 e0"}},
      {F("b.avi") + " /p 5000 /c 5", true, {"open 0", "state 6 p5000 s0 e0"}},
      {F("b.avi") + " /s 1000 /e 3000 /c 4", false, {"open 0", "state 4 p0 s1000 e3000"}},
  };
  for (const Case& c : cases) {
    player.log.clear();
    list.Settings().ForcePlay = c.forcePlay;
    EXPECT_TRUE(list.OpenTrackText(c.text));
    // A text carrying options stays a single entry instead of expanding its folder.
    EXPECT_EQ(Texts(), Strings({c.text.mid(folder.Path().size())}));
    EXPECT_EQ(player.log, c.log) << c.text.toStdString();
  }
  player.failing = {0};
  player.log.clear();
  // A failed open stops before the state is applied, so only "open 0" is logged.
  EXPECT_FALSE(list.OpenTrackText(cases[0].text));
  EXPECT_EQ(player.log, Strings({"open 0"}));
}

TEST_F(PlayListTest, OpenTrackTextResumesFromTheHistory) {
  history.resumePositions[F("b.avi")] = 7000;
  // Modes 2 and 3 consult the history, with lists allowed (lists1), and resume at 7000; modes 0
  // and 1 start at 0. Index 1 is b.avi after a.avi in the scanned folder.
  for (const uint8_t mode : {0, 1, 2, 3}) {
    history.lookups.clear();
    player.log.clear();
    list.Settings().ResumeMode = mode;
    list.OpenTrackText(F("b.avi"));
    const bool resumes = mode >= 2;
    EXPECT_EQ(history.lookups, resumes ? Strings({F("b.avi") + " plain1 lists1"}) : Strings());
    EXPECT_EQ(player.log, Strings({"open 1", resumes ? "state 6 p7000 s0 e0" : "state 6 p0 s0 e0"}));
  }
}

TEST_F(PlayListTest, UpdateListRereadsTheSourceAndReopensTheTrack) {
  list.OpenListAndPlay({F("b.avi")});
  folder.Write("aa.avi", "x");
  player.log.clear();
  list.UpdateList();
  EXPECT_EQ(Texts(), Strings({"a.avi", "aa.avi", "b.avi"}));
  // The new aa.avi sorts in before b.avi, so the reopen lands on index 2, and history recording is
  // suspended for the duration of the update.
  EXPECT_EQ(player.log, Strings({"remember", "close", "open 2 quietly", "restore 1"}));
  EXPECT_EQ(list.PlayIndex(), 2);
  EXPECT_EQ(history.suspensions, QList<bool>({true, false}));

  // The track vanished from its source: nothing reopens, the suspension still ends.
  QFile::remove(F("b.avi"));
  player.log.clear();
  list.UpdateList();
  // No "open" is logged, so ReopenTrack received an entry with an empty file name, and it logs
  // "restore 0".
  EXPECT_EQ(player.log, Strings({"remember", "close", "restore 0"}));
}

TEST_F(PlayListTest, UpdateListFallsBackToTheSourceFolder) {
  list.OpenTracks({F("a.avi")});
  folder.Write("aa.avi", "x");
  QFile::remove(F("a.avi"));
  // a.avi is gone, so the list is rebuilt from its folder with all media, and the list file name
  // becomes that folder; nothing was playing, so the player log stays empty.
  list.UpdateList();
  EXPECT_EQ(Texts(), Strings({"aa.avi", "b.avi", "c.mp3"}));
  EXPECT_EQ(list.ListFileName(), folder.Path());
  EXPECT_TRUE(player.log.isEmpty());
  history.suspended = true;
  list.UpdateList();
  // A suspension already in place before the call is expected to remain after it.
  EXPECT_TRUE(history.suspended);
}

}  // namespace
}  // namespace lorvo::test
