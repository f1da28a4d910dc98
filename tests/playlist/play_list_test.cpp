// Editing, finding and the change bracket of the play list, and where the
// list comes from (ListFileName, ListSource, automatic saving).
#include "play_list_fixture.h"

namespace lorvo::test {
namespace {

using Strings = QStringList;

TEST_F(PlayListTest, MoveTracks) {
  struct Case {
    QList<int> indexes;
    int target;
    Strings result;
    int start;
    const char* selection;
  };
  const Case cases[] = {
      {{0}, 2, {"B", "C", "A", "D"}, 2, "2-2"},
      {{3}, 2, {"A", "B", "D", "C"}, 2, "2-2"},
      {{0, 1}, 3, {"C", "D", "A", "B"}, 2, "2-3"},
      {{1, 2}, 0, {"B", "C", "A", "D"}, 0, "0-1"},
      {{1, 3}, 2, {"A", "C", "B", "D"}, 2, "2-3"},
      // Targets beyond either end are clamped.
      {{0}, 9, {"B", "C", "D", "A"}, 3, "3-3"},
      {{2}, -5, {"C", "A", "B", "D"}, 0, "0-0"},
      // Out-of-range indexes are skipped; nothing to move selects nothing.
      {{-1, 1, 7}, 0, {"B", "A", "C", "D"}, 0, "0-0"},
      {{-1, 7}, 1, {"A", "B", "C", "D"}, 1, nullptr},
  };
  for (const Case& c : cases) {
    list.ClearList();
    Fill({"A", "B", "C", "D"});
    for (int i = 0; i < 4; ++i) list.SetTrackDuration(i, (i + 1) * 1000);
    EXPECT_EQ(list.MoveTracks(c.indexes, c.target), c.start);
    EXPECT_EQ(Texts(), c.result);
    // Durations travel with their texts.
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(list.TrackDuration(i), (list.TrackText(i).at(0).unicode() - u'A' + 1) * 1000);
    EXPECT_EQ(selections, c.selection ? Strings{c.selection} : Strings{});
  }
}

TEST_F(PlayListTest, FindTrackPrefersOpenedEntriesThenLowestIndex) {
  sources.playLists[playListFile] = {{"A", 0}, {"B", 0}, {"A", 5000}, {"A", -1}, {"a", 0}};
  list.OpenTracks({playListFile});
  EXPECT_EQ(list.FindTrack("A"), 2);
  EXPECT_EQ(list.FindTrack("B"), 1);
  EXPECT_EQ(list.FindTrack("a"), 4);
  EXPECT_EQ(list.FindTrack("b"), -1);
  list.SetTrackDuration(2, 0);
  EXPECT_EQ(list.FindTrack("A"), 3);  // failed entries count as opened
  list.SetTrackDuration(3, 0);
  EXPECT_EQ(list.FindTrack("A"), 0);
}

TEST_F(PlayListTest, PlayIndexFollowsTheCurrentTextThroughEdits) {
  // Repeated entries come from a list file.
  sources.playLists[playListFile] = {{"A", 0}, {"B", 0}, {"C", 0}, {"B", 0}};
  list.OpenTracks({playListFile});
  ASSERT_TRUE(list.PlayTrack(3));
  EXPECT_EQ(list.PlayCaption(), "B");
  list.SetTrackDuration(3, 1000);
  list.MoveTracks({3}, 0);
  EXPECT_EQ(list.PlayIndex(), 0);
  list.DeleteTrack(0);
  // The other "B" has never been opened; it becomes the current entry by text.
  EXPECT_EQ(list.PlayIndex(), 1);
  list.ReplaceTrack(1, "X");
  EXPECT_EQ(list.PlayIndex(), -1);
  EXPECT_EQ(list.PlayText(), "B");
  // The text stays, but with no current entry there is no caption to show.
  EXPECT_EQ(list.PlayCaption(), "");
}

TEST_F(PlayListTest, OutOfRangeIndexesAreIgnored) {
  Fill({"A", "B"});
  list.SetListFileName(folder.Path());
  EXPECT_EQ(list.TrackText(-1), "");
  EXPECT_EQ(list.TrackText(2), "");
  EXPECT_EQ(list.TrackDuration(-1), 0);
  list.SetTrackDuration(2, 500);
  list.SetTrackDuration(-1, 500);
  list.DeleteTrack(2);
  list.DeleteTracks({-1, 5});
  list.ReplaceTrack(-1, "X");
  list.ReplaceTrack(2, "X");
  EXPECT_FALSE(list.PlayTrack(2));
  EXPECT_FALSE(list.PlayTrack(-1));
  EXPECT_EQ(Texts(), Strings({"A", "B"}));
  EXPECT_EQ(list.TrackDuration(0) + list.TrackDuration(1), 0);
  EXPECT_EQ(list.ListFileName(), folder.Path());
  EXPECT_TRUE(player.log.isEmpty());
  EXPECT_EQ(rebuilds, 0);
}

TEST_F(PlayListTest, DeleteReplaceAndClear) {
  Fill({"A", "B", "C", "D"});
  list.SetTrackDuration(1, 700);
  list.DeleteTracks({0, 2, 2});
  EXPECT_EQ(Texts(), Strings({"B", "D"}));
  EXPECT_EQ(list.TrackDuration(0), 700);
  list.ReplaceTracks({"", "E", "ignored beyond the end"});
  EXPECT_EQ(Texts(), Strings({"B", "E"}));
  EXPECT_EQ(list.TrackDuration(0), 700);
  list.ReplaceTrack(0, "F");
  EXPECT_EQ(list.TrackDuration(0), 0);
  EXPECT_EQ(Texts(), Strings({"F", "E"}));
  list.ClearList();
  EXPECT_EQ(list.TrackCount(), 0);
}

// Which edits let go of ListFileName: a folder or single file no longer
// matches an edited list; a play list file stays as the file of the copy.
TEST_F(PlayListTest, EditsClearListFileNameUnlessItIsAPlayList) {
  struct Case {
    const char* what;
    std::function<void(PlayList&)> edit;
    bool clearsFolderOrigin;
  };
  const Case cases[] = {
      {"add", [](PlayList& l) { l.AddTracks({"X"}); }, true},
      {"add nothing", [](PlayList& l) { l.AddTracks({}); }, false},
      {"replace", [](PlayList& l) { l.ReplaceTrack(0, "X"); }, true},
      {"replace all", [](PlayList& l) { l.ReplaceTracks({"X", "Y"}); }, true},
      {"clear", [](PlayList& l) { l.ClearList(); }, true},
      {"delete one of two", [](PlayList& l) { l.DeleteTrack(0); }, false},
      {"delete all", [](PlayList& l) { l.DeleteTracks({0, 1}); }, true},
      {"move", [](PlayList& l) { l.MoveTracks({0}, 1); }, false},
  };
  for (const Case& c : cases) {
    for (const QString& origin : {folder.Path(), F("a.avi"), playListFile}) {
      list.ClearList();
      Fill({"A", "B"});
      list.SetListFileName(origin);
      c.edit(list);
      const bool cleared = c.clearsFolderOrigin && origin != playListFile;
      EXPECT_EQ(list.ListFileName(), cleared ? QString() : origin) << c.what << " " << origin.toStdString();
    }
  }
}

TEST_F(PlayListTest, AddTracksReturnsTheFirstAddedIndex) {
  EXPECT_EQ(list.AddTracks({"A", "B"}), 0);
  EXPECT_EQ(list.AddTracks({"C"}), 2);
  EXPECT_EQ(list.AddTracks({}), -1);
  // The same text twice (ignoring case) is one entry.
  EXPECT_EQ(list.AddTracks({"D", "d"}), 3);
  EXPECT_EQ(Texts(), Strings({"A", "B", "C", "D"}));
  EXPECT_EQ(messages.texts.mid(0, 2), Strings({"ファイル検索...", "読み込み完了"}));
  EXPECT_EQ(messages.texts.mid(4, 2), Strings({"ファイル検索...", "ファイルがありません"}));
}

TEST_F(PlayListTest, ExpandsFoldersListsAddressesAndNamedFiles) {
  folder.Write("sub/f.mp3", "x");
  folder.Write("sub/g.txt", "x");
  const int first = list.AddTracks({F("sub"), playListFile, F("d.txt"), F("missing.avi"), "http://h/s",
                                    F("q.avi") + " /p 5", F("missing.m3u"), F("D.TXT"), ""});
  EXPECT_EQ(first, 0);
  // Scan results in scan order, list entries with their lengths, addresses
  // and texts with options; then files of no known type and missing names.
  EXPECT_EQ(Texts(), Strings({"sub/f.mp3", "sub/e.avi", "c.mp3", "a.avi", "http://h/s", "q.avi /p 5", "d.txt",
                              "missing.avi"}));
  EXPECT_EQ(list.TrackDuration(2), 120000);
  EXPECT_EQ(sources.scanned, Strings({F("sub")}));
  EXPECT_EQ(sources.scanKind, "media");
}

TEST_F(PlayListTest, HiddenScanFollowsTheFirstItem) {
  const QString hidden = folder.MakeFolder(".hidden");
  struct Case {
    QString first;
    bool hidden;
  };
  // A first item that cannot be looked at (missing, an address) includes hidden entries.
  const Case cases[] = {{hidden, true},           {F("sub"), false},      {F("missing.avi"), true},
                        {"http://h/a.mp3", true}, {F("a.avi") + " /p 5", false}};
  for (const Case& c : cases) {
    sources.scanHidden = !c.hidden;
    list.AddTracks({c.first, F("sub")});
    EXPECT_EQ(sources.scanHidden, c.hidden) << c.first.toStdString();
  }
}

// 100,000 dropped files: the list must not stall the window.
TEST_F(PlayListTest, ManyDroppedNamesExpandInLinearTime) {
  QStringList items;
  for (int i = 0; i < 100000; ++i) items << F("missing") + QString::number(i) + QStringLiteral(".xyz");
  items << items.front().toUpper() << items.back();  // repeats, ignoring case, enter once
  ASSERT_EQ(list.AddTracks(items), 0);
  EXPECT_EQ(list.TrackCount(), 100000);
}

TEST_F(PlayListTest, PasteKeepsLinesThatNameSomething) {
  const QString clipboard = F("a.avi") + "\r\n\r\n" + F("missing.avi") + "\n" + "http://h/radio\r" + F("b.avi") +
                            " /p 3000\n" + F("sub") + "\n";
  EXPECT_EQ(list.PasteTracks(clipboard), 0);
  EXPECT_EQ(Texts(), Strings({"a.avi", "http://h/radio", "b.avi /p 3000", "sub/e.avi"}));
  EXPECT_EQ(list.PasteTracks(F("missing.avi") + "\nnot a file\n"), -1);
  EXPECT_EQ(list.PasteTracks(""), -1);
  EXPECT_EQ(list.TrackCount(), 4);
}

TEST_F(PlayListTest, ListSourceFollowsListFileName) {
  struct Case {
    QString listFileName;
    QString listSource;
  };
  const Case cases[] = {
      {folder.Path(), folder.Path()},
      {F("sub"), F("sub")},
      {playListFile, playListFile},
      {F("missing.m3u"), ""},
      {F("a.avi"), folder.Path()},
      {F("missing.avi"), folder.Path()},
      // The slashes of options are not folders.
      {F("a.avi") + " /p 5000 /c 5", folder.Path()},
      {F("nowhere/a.avi"), ""},
      {"http://host/dir/a.mp3", ""},
      {"", ""},
  };
  QList<bool> enabled;
  QObject::connect(&list, &PlayList::DirectoryActionsEnabled, [&enabled](bool on) { enabled << on; });
  for (const Case& c : cases) {
    list.SetListFileName("/reset");
    enabled.clear();
    list.SetListFileName(c.listFileName);
    EXPECT_EQ(list.ListSource(), c.listSource) << c.listFileName.toStdString();
    EXPECT_EQ(enabled, QList<bool>{!c.listSource.isEmpty()}) << c.listFileName.toStdString();
  }
}

// The automatic save writes the list that belongs to the old file, before
// another origin's entries replace it.
TEST_F(PlayListTest, AutoSaveWritesTheOldListBeforeItIsReplaced) {
  list.Settings().AutoSave = true;
  list.OpenTracks({playListFile});
  list.AddTracks({"X"});
  list.OpenTracks({F("sub")});
  ASSERT_EQ(sources.writes.size(), 1u);
  EXPECT_EQ(sources.writes[0].first, playListFile);
  const TFileList saved{{F("c.mp3"), 120000}, {F("a.avi"), 0}, {"X", 0}};
  EXPECT_EQ(sources.writes[0].second, saved);
  EXPECT_EQ(Texts(), Strings({"sub/e.avi"}));
  EXPECT_EQ(list.ListFileName(), F("sub"));

  // A folder origin is never written; closing the list saves a play list origin.
  list.OpenTracks({playListFile});
  EXPECT_EQ(sources.writes.size(), 1u);
  list.CloseList();
  ASSERT_EQ(sources.writes.size(), 2u);
  EXPECT_EQ(sources.writes[1].second.size(), 2);
  EXPECT_EQ(list.TrackCount(), 0);
  EXPECT_EQ(list.ListFileName(), "");
}

TEST_F(PlayListTest, NoAutoSaveWhenOffOrTheFileIsGone) {
  list.OpenTracks({playListFile});
  list.OpenTracks({F("sub")});
  EXPECT_TRUE(sources.writes.empty());
  list.Settings().AutoSave = true;
  list.OpenTracks({playListFile});
  QFile::remove(playListFile);
  list.CloseList();
  EXPECT_TRUE(sources.writes.empty());
}

TEST_F(PlayListTest, BracketEndsOnceAtTheOutermostLevel) {
  QList<std::pair<int, int>> status;
  QList<bool> actions;
  QObject::connect(&list, &PlayList::StatusPositionChanged,
                   [&status](int position, int count) { status.append({position, count}); });
  QObject::connect(&list, &PlayList::ListActionsEnabled, [&actions](bool on) { actions << on; });
  list.BeginListChange();
  list.AddTracks({"A", "B"});
  list.PlayTrack(1);
  list.BeginListChange();
  list.EndListChange(true);
  EXPECT_EQ(rebuilds, 0);
  list.EndListChange(true);
  EXPECT_EQ(rebuilds, 1);
  EXPECT_EQ(busyChanges, QList<bool>({true, false}));
  EXPECT_EQ(status, (QList<std::pair<int, int>>{{2, 2}}));
  list.ClearList();
  EXPECT_EQ(status.last(), std::make_pair(0, 0));
  EXPECT_EQ(actions, QList<bool>({true, false}));
  // An unchanged outermost end refreshes nothing; an unmatched end is harmless.
  list.BeginListChange();
  list.EndListChange(false);
  list.EndListChange(true);
  EXPECT_EQ(rebuilds, 2);
}

TEST_F(PlayListTest, BracketClosesWhenTheBodyFails) {
  Fill({"A"});
  sources.throwOnScan = true;
  EXPECT_THROW(list.OpenTracks({F("sub")}), std::runtime_error);
  EXPECT_EQ(busyChanges, QList<bool>({true, false}));
  EXPECT_EQ(rebuilds, 0);
  EXPECT_EQ(Texts(), Strings({"A"}));

  // A failure after the list was replaced still refreshes what shows it.
  sources.throwOnScan = false;
  sources.throwOnSort = true;
  list.PlayTrack(0);
  EXPECT_THROW(list.OpenTracks({F("a.avi"), F("b.avi")}), std::runtime_error);
  EXPECT_EQ(rebuilds, 1);
  EXPECT_EQ(list.PlayIndex(), -1);
  busyChanges.clear();
  list.ClearList();
  EXPECT_EQ(busyChanges, QList<bool>({true, false}));
}

}  // namespace
}  // namespace lorvo::test
