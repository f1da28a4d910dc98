// The end of a track by play mode, next, previous and random with attempts
// and wrap, the numbered track actions and the play mode actions.
#include "playlist/history/history_fixture.h"

namespace lorvo::test {
namespace {

using Strings = QStringList;

TEST_F(PlayOrderTest, EndOfTrackFollowsThePlayMode) {
  struct Case {
    int mode;
    int count;
    int current;
    Strings log;
    int playIndex;
    int quits;
  };
  const Case cases[] = {
      {kPlayModeTrack, 3, 1, {"stop"}, 1, 0},
      {kPlayModeTrackRepeat, 3, 1, {"rewind"}, 1, 0},
      {kPlayModeTrackExit, 3, 1, {"stop"}, 1, 1},
      {kPlayModeList, 3, 1, {"close", "open 2"}, 2, 0},
      // At the end of the list the player closes and nothing is current.
      {kPlayModeList, 3, 2, {"close"}, -1, 0},
      {kPlayModeListExit, 3, 1, {"close", "open 2"}, 2, 0},
      {kPlayModeListExit, 3, 2, {"close"}, -1, 1},
      {kPlayModeListRepeat, 3, 2, {"close", "open 0"}, 0, 0},
      // One entry: list repeat repeats the track, list exit ends the program,
      // list and random stop.
      {kPlayModeListRepeat, 1, 0, {"rewind"}, 0, 0},
      {kPlayModeListExit, 1, 0, {"stop"}, 0, 1},
      {kPlayModeList, 1, 0, {"stop"}, 0, 0},
      {kPlayModeRandom, 1, 0, {"stop"}, 0, 0},
      // A stored mode outside the table plays as the list.
      {9, 3, 0, {"close", "open 1"}, 1, 0},
  };
  for (const Case& c : cases) {
    Fill(c.count);
    Play(c.current);
    list.Settings().PlayMode = static_cast<uint8_t>(c.mode);
    quits = 0;
    EXPECT_TRUE(order.EndOfTrack(false));
    EXPECT_EQ(player.log, c.log) << "mode " << c.mode << " at " << c.current;
    EXPECT_EQ(list.PlayIndex(), c.playIndex) << "mode " << c.mode << " at " << c.current;
    EXPECT_EQ(quits, c.quits) << "mode " << c.mode << " at " << c.current;
  }
}

TEST_F(PlayOrderTest, EndOfTrackWaitsForARealEndUnlessForced) {
  Fill(3);
  Play(0);
  player.dragging = true;
  EXPECT_FALSE(order.EndOfTrack(false));
  player.dragging = false;
  player.repeatsSelection = true;
  EXPECT_FALSE(order.EndOfTrack(false));
  player.repeatsSelection = false;
  player.failing = {0};
  Play(0);  // failed: no length
  EXPECT_FALSE(order.EndOfTrack(false));
  EXPECT_TRUE(player.log.isEmpty());
  EXPECT_TRUE(order.EndOfTrack(true));
  EXPECT_EQ(player.log, Strings({"open 1"}));
}

TEST_F(PlayOrderTest, CompletionModeHasTheFirstSay) {
  Fill(3);
  Play(0);
  completion.mode = 2;
  EXPECT_TRUE(order.EndOfTrack(false));
  EXPECT_EQ(completion.completions, 1);
  EXPECT_TRUE(player.log.isEmpty());
  // Choosing a play mode sets the completion mode back.
  completion.mode = 2;
  order.SetPlayMode(kPlayModeListRepeat);
  EXPECT_EQ(completion.mode, 0);
}

TEST_F(PlayOrderTest, NextAndPreviousWrapAndSkipFailures) {
  struct Case {
    const char* what;
    int count;
    int current;
    QList<int> failing;
    bool next;
    bool wrap;
    bool opened;
    int playIndex;
  };
  const Case cases[] = {
      {"next", 4, 1, {}, true, true, true, 2},
      {"next wraps", 4, 3, {}, true, true, true, 0},
      {"next skips failures", 4, 0, {1, 2}, true, true, true, 3},
      {"attempts end on the last tried", 4, 0, {1, 2, 3}, true, true, false, 3},
      {"single entry: nothing", 1, 0, {}, true, true, false, 0},
      {"from nothing current", 3, -1, {}, true, true, true, 0},
      {"without wrap at the end", 3, 2, {}, true, false, false, -1},
      {"without wrap failures to the end", 3, 0, {1, 2}, true, false, false, -1},
      {"previous", 4, 2, {}, false, true, true, 1},
      {"previous wraps", 4, 0, {}, false, true, true, 3},
      {"previous skips failures", 4, 3, {2}, false, true, true, 1},
      {"previous without wrap at the start", 3, 0, {}, false, false, false, 0},
      {"previous without wrap stops at the start", 3, 2, {0, 1}, false, false, false, 0},
  };
  for (const Case& c : cases) {
    Fill(c.count);
    if (c.current >= 0) Play(c.current);
    player.failing = c.failing;
    const bool opened = c.next ? order.StepNext(kStepAttempts, c.wrap) : order.StepPrevious(kStepAttempts, c.wrap);
    EXPECT_EQ(opened, c.opened) << c.what;
    EXPECT_EQ(list.PlayIndex(), c.playIndex) << c.what;
    player.failing.clear();
  }
  // At most `attempts` entries are tried.
  Fill(20);
  Play(0);
  player.failing = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  EXPECT_FALSE(order.StepNext(kStepAttempts, true));
  EXPECT_EQ(list.PlayIndex(), 10);
}

TEST_F(PlayOrderTest, ListModeEndsThenStartsOverOnNext) {
  Fill(2);
  Play(1);
  order.EndOfTrack(false);
  EXPECT_EQ(list.PlayIndex(), -1);
  EXPECT_FALSE(player.loaded);
  order.Next();
  EXPECT_EQ(list.PlayIndex(), 0);
  EXPECT_TRUE(player.loaded);
}

TEST_F(PlayOrderTest, RandomPrefersEntriesNeverOpened) {
  Fill(5);
  Play(2);
  list.SetTrackDuration(0, -1);  // failed
  list.SetTrackDuration(4, 5000);
  struct Case {
    int drawn;  // over the entries other than the current one
    int chosen;
  };
  // Draw 0 is entry 0 (failed, passed over to 1); draw 2 is entry 3; draw 3
  // is entry 4 (played) and wraps round to 1.
  for (const Case c : {Case{0, 1}, Case{1, 1}, Case{2, 3}, Case{3, 1}}) {
    random.values = {c.drawn};
    EXPECT_EQ(order.RandomEntry(), c.chosen) << c.drawn;
  }
  EXPECT_EQ(random.ranges.last(), 4);

  // Once every entry has a length the draw is taken as it is, never the current one.
  for (int i = 0; i < 5; ++i) list.SetTrackDuration(i, 1000);
  for (const Case c : {Case{0, 0}, Case{2, 3}, Case{3, 4}, Case{99, 4}, Case{-5, 0}}) {
    random.values = {c.drawn};
    EXPECT_EQ(order.RandomEntry(), c.chosen) << c.drawn;
  }
}

TEST_F(PlayOrderTest, RandomStepsAndActions) {
  Fill(4);
  Play(0);
  list.Settings().PlayMode = kPlayModeRandom;
  random.values = {2, 0};  // entry 3, then entry 1
  player.failing = {3};
  order.Next();
  EXPECT_EQ(player.log, Strings({"close", "open 3", "open 1"}));
  EXPECT_EQ(list.PlayIndex(), 1);

  player.log.clear();
  random.values = {1};
  order.EndOfTrack(false);
  EXPECT_EQ(player.log, Strings({"close", "open 2"}));
  EXPECT_TRUE(history.AutoAdvanced());
  order.TrackOpened();
  EXPECT_FALSE(history.AutoAdvanced());

  Fill(1);
  Play(0);
  order.Random();
  EXPECT_TRUE(player.log.isEmpty());
}

TEST_F(PlayOrderTest, NumberedTrackActions) {
  Fill(3);
  EXPECT_TRUE(order.PlayTrackAction(2));
  EXPECT_EQ(list.PlayIndex(), 2);
  // Beyond the list nothing happens: the loaded track keeps playing.
  EXPECT_FALSE(order.PlayTrackAction(9));
  EXPECT_EQ(list.PlayIndex(), 2);
  EXPECT_TRUE(player.loaded);
}

TEST_F(PlayOrderTest, PlayModeActions) {
  QList<int> shown;
  QObject::connect(&order, &PlayOrder::PlayModeChanged, [&shown](int code) { shown << code; });
  list.Settings().PlayMode = kPlayModeListRepeat;
  for (int i = 0; i < 4; ++i) order.PlayModeChange();
  EXPECT_EQ(shown, QList<int>({5, 6, 0, 1}));
  order.SetPlayMode(1);  // unchanged
  order.SetPlayMode(7);
  order.SetPlayMode(-1);
  EXPECT_EQ(shown.size(), 4);
  EXPECT_EQ(order.PlayMode(), 1);
}

TEST_F(PlayOrderTest, TrackMenuClicks) {
  Fill(3);
  Play(1);
  struct Case {
    uint8_t state;
    int index;
    Strings log;
  };
  const Case cases[] = {
      {6, 1, {"pause"}},
      {5, 1, {"play"}},
      {4, 1, {"play"}},
      // Opening or failed: the entry is opened again.
      {2, 1, {"close", "open 1"}},
      {6, 0, {"close", "open 0"}},
  };
  for (const Case& c : cases) {
    player.snapshot.PlayState = c.state;
    player.log.clear();
    order.TrackMenuClick(c.index);
    EXPECT_EQ(player.log, c.log) << int(c.state) << " " << c.index;
    Play(1);
  }
}

}  // namespace
}  // namespace lorvo::test
