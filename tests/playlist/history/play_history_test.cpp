// Recording plays, writing back where a track was left, the limits of the
// history, the resume lookup and the history file and settings.
#include "playlist/history/play_history.h"

#include <gtest/gtest.h>

#include <QDir>

#include "playlist/file_types.h"
#include "playlist/history/history_index_owner.h"
#include "settings/ini_file.h"
#include "support/temp_folder.h"

namespace lorvo {
namespace {

TFileInfo Record(const QString& file, const QString& list = {}) {
  TFileInfo info;
  info.FileName = file;
  info.ListName = list;
  return info;
}

QString Text(const QString& file, const QString& list = {}, int32_t position = 0, uint8_t state = 6,
             int32_t selStart = 0, int32_t selEnd = 0) {
  TFileInfo info = Record(file, list);
  info.Position = position;
  info.PlayState = state;
  info.SelStart = selStart;
  info.SelEnd = selEnd;
  return EncodeTrack(info);
}

class PlayHistoryTest : public ::testing::Test {
 protected:
  PlayHistoryTest() {
    QObject::connect(&history, &PlayHistory::HistoryChanged, [this] { ++changes; });
  }
  void Play(const QStringList& files) {
    for (const QString& file : files) history.RecordPlay(Record(file));
  }

  FileTypes types;
  StoredListSettings settings;
  PlayHistory history{types, settings};
  test::TempFolder folder;
  int changes = 0;
};

TEST_F(PlayHistoryTest, RecordPlayKeepsTheNewestWithinHistoryMax) {
  struct Case {
    int historyMax;
    int plays;
    QStringList list;
    int index;
  };
  const Case cases[] = {
      {5, 10, {"9", "8", "7", "6", "5"}, 0},
      {-1, 10, {"9", "8", "7", "6", "5", "4", "3", "2", "1", "0"}, 0},
      {-7, 3, {"2", "1", "0"}, 0},
      // No room at all: the history stays empty and nothing is current.
      {0, 3, {}, -1},
      {1, 3, {"2"}, 0},
  };
  for (const Case& c : cases) {
    history.ClearHistory();
    settings.HistoryMax = c.historyMax;
    for (int i = 0; i < c.plays; ++i) history.RecordPlay(Record(QString::number(i)));
    EXPECT_EQ(history.HistoryList(), c.list) << c.historyMax;
    EXPECT_EQ(history.HistoryIndex(), c.index) << c.historyMax;
  }
}

TEST_F(PlayHistoryTest, RecordPlayAfterWalkingBack) {
  Play({"a", "b", "c", "d", "e"});  // e d c b a
  history.SetHistoryIndex(3);       // back at b
  history.RecordPlay(Record("new"));
  EXPECT_EQ(history.HistoryList(), QStringList({"new", "b", "a"}));
  EXPECT_EQ(history.HistoryIndex(), 0);

  // The same file from the same list only rewrites its entry.
  history.RecordPlay(Record("new"));
  EXPECT_EQ(history.Count(), 3);
  history.SetHistoryIndex(1);
  history.RecordPlay(Record("b", "list"));
  EXPECT_EQ(history.HistoryList(), QStringList({Text("b", "list"), "b", "a"}));
  history.SetHistoryIndex(1);
  TFileInfo again = Record("b");
  history.RecordPlay(again);
  EXPECT_EQ(history.HistoryList(), QStringList({Text("b", "list"), "b", "a"}));
  EXPECT_EQ(history.HistoryIndex(), 1);

  // From the oldest entry or an index outside the list nothing is dropped.
  for (const int index : {2, 9, -4}) {
    history.SetHistoryIndex(index);
    const int count = history.Count();
    history.RecordPlay(Record(QStringLiteral("x%1").arg(index)));
    EXPECT_EQ(history.Count(), count + 1) << index;
    EXPECT_EQ(history.HistoryIndex(), 0);
  }

  // While suspended nothing is recorded.
  history.SetRecordingSuspended(true);
  changes = 0;
  history.RecordPlay(Record("never"));
  EXPECT_FALSE(history.HistoryList().contains("never"));
  EXPECT_EQ(changes, 0);
}

TEST_F(PlayHistoryTest, LeavingATrackWritesWhereItStood) {
  history.RecordPlay(Record("a.mp3", "dir"));
  history.LeaveTrack("a.mp3 /n A", {4000, 1000, 9000, 5});
  EXPECT_EQ(history.HistoryList(), QStringList({Text("a.mp3 /n A", "dir", 4000, 5, 1000, 9000)}));

  // A track that ended and was followed by the next starts over when revisited.
  history.SetAutoAdvanced(true);
  history.LeaveTrack("a.mp3", {4000, 1000, 9000, 5});
  EXPECT_EQ(history.HistoryList(), QStringList({Text("a.mp3", "dir", 0, 6, 1000, 9000)}));
  history.SetAutoAdvanced(false);

  // Cleared while the track played: there is no entry to write to.
  history.ClearHistory();
  history.LeaveTrack("a.mp3", {4000, 0, 0, 5});
  history.UpdateHistoryEntry(-1, Record("x"));
  history.UpdateHistoryEntry(0, Record("x"));
  EXPECT_TRUE(history.HistoryList().isEmpty());
  EXPECT_EQ(history.HistoryIndex(), -1);
  EXPECT_EQ(history.Entry(-1), TFileInfo{});

  // An index read from the settings that points nowhere is as safe.
  Play({"a"});
  history.SetHistoryIndex(7);
  history.LeaveTrack("a", {100, 0, 0, 4});
  EXPECT_EQ(history.HistoryList(), QStringList({"a"}));
}

TEST_F(PlayHistoryTest, ResumeLookupCompletesFilesFoldersAndLists) {
  const QString dir = folder.MakeFolder("dir");
  const QString kept = folder.Write("dir/kept.mp3", "x");
  const QString list = folder.Write("list.m3u", "#EXTM3U\r\n");
  settings.HistoryMax = -1;
  // Oldest first: the newest entry of each kind comes last.
  for (const QString& line : {Text(kept, dir, 1000, 4, 10, 20), Text(folder.File("dir/gone.mp3"), dir, 2000, 5),
                              Text(kept, list, 3000, 5), Text("x.mp3", {}, 500, 5, 7, 9)})
    history.RecordPlay(DecodeTrack(line));

  TFileInfo xResumed = Record("x.mp3");
  xResumed.Position = 500;
  xResumed.PlayState = 5;
  xResumed.SelStart = 7;
  xResumed.SelEnd = 9;
  TFileInfo withState = Record("x.mp3");
  withState.Position = 1;
  TFileInfo keptResumed = Record(kept);
  keptResumed.Position = 3000;
  keptResumed.PlayState = 5;

  struct Case {
    const char* what;
    TFileInfo record;
    bool plainOnly, withLists;
    TFileInfo expected;
  };
  const Case cases[] = {
      {"plain file", Record("x.mp3"), true, true, xResumed},
      {"newest entry of the file", Record(kept), true, false, keptResumed},
      {"never played", Record("y.mp3"), true, true, Record("y.mp3")},
      {"carries a state", withState, true, true, withState},
      {"state ignored without plain-only", withState, false, false, xResumed},
      {"text with options", Record("x.mp3 /n X"), true, true, Record("x.mp3 /n X")},
      {"empty", Record(""), true, true, Record("")},
      // The folder continues with its newest track that still exists.
      {"folder", Record(dir), true, true, DecodeTrack(Text(kept, dir, 1000, 4, 10, 20))},
      {"play list", Record(list), true, true, DecodeTrack(Text(kept, list, 3000, 5))},
      {"folder without lists", Record(dir), true, false, Record(dir)},
      {"list never played from", Record(folder.File("other.m3u")), true, true, Record(folder.File("other.m3u"))},
  };
  for (const Case& c : cases) EXPECT_EQ(history.ResumeLookup(c.record, c.plainOnly, c.withLists), c.expected) << c.what;
}

TEST_F(PlayHistoryTest, ActionStatesFollowIndexAndCount) {
  struct Case {
    QStringList plays;
    int index;
    bool trackOpen;
    HistoryActionStates states;
  };
  const Case cases[] = {
      {{}, -1, false, {false, false, false}},          {{"a"}, 0, true, {true, false, false}},
      {{"a"}, 0, false, {true, false, true}},          {{"a", "b", "c"}, 1, true, {true, true, true}},
      {{"a", "b", "c"}, 2, true, {true, true, false}},
  };
  for (const Case& c : cases) {
    history.ClearHistory();
    Play(c.plays);
    history.SetHistoryIndex(c.index);
    EXPECT_EQ(history.ActionStates(c.trackOpen), c.states) << c.plays.size() << " " << c.index;
  }
}

TEST_F(PlayHistoryTest, FileAndIndexSurviveARestart) {
  settings.RelativePath = true;
  Play({folder.File("a.mp3"), "http://host/b", folder.File("c d.mp3")});
  history.SetHistoryIndex(1);
  const QString path = folder.File("History.his");
  ASSERT_TRUE(history.SaveFile(path));
  EXPECT_EQ(folder.Read("History.his"), QByteArray("c d.mp3\r\nhttp://host/b\r\na.mp3\r\n"));
  IniFile ini;
  HistorySettings values;
  HistoryIndexOwner owner(history);
  HistorySection(values, &owner).Write(ini);

  PlayHistory restarted(types, settings);
  EXPECT_EQ(restarted.LoadFile(path), StoredListRead::Status::Read);
  HistoryIndexOwner restartedOwner(restarted);
  EXPECT_TRUE(HistorySection(values, &restartedOwner).Read(ini));
  EXPECT_EQ(restarted.HistoryList(), history.HistoryList());
  EXPECT_EQ(restarted.HistoryIndex(), 1);
  EXPECT_FALSE(HistorySection(values, &restartedOwner).Read(IniFile{}));
}

TEST_F(PlayHistoryTest, AHistoryThatCouldNotBeReadIsNeverReplaced) {
  // A folder in the file's place cannot be read; the file that is there by
  // exit time is left alone.
  folder.MakeFolder("History.his");
  const QString path = folder.File("History.his");
  Play({"kept"});
  EXPECT_EQ(history.LoadFile(path), StoredListRead::Status::Failed);
  EXPECT_EQ(history.HistoryList(), QStringList({"kept"}));
  ASSERT_TRUE(QDir().rmdir(path));
  folder.Write("History.his", "old\r\n");
  EXPECT_TRUE(history.SaveFile(path));  // nothing to do is no failure of the exit save
  EXPECT_EQ(folder.Read("History.his"), QByteArray("old\r\n"));

  PlayHistory fresh(types, settings);
  EXPECT_EQ(fresh.LoadFile(folder.File("missing.his")), StoredListRead::Status::Missing);
  EXPECT_TRUE(fresh.HistoryList().isEmpty());
  fresh.RecordPlay(Record("new"));
  EXPECT_TRUE(fresh.SaveFile(path));
  EXPECT_EQ(folder.Read("History.his"), QByteArray("new\r\n"));
}

}  // namespace
}  // namespace lorvo
