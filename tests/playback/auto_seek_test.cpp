/*
 * Tests automatic seeking on SkipsFixture. Each Auto action makes the repeater run its plain skip
 * action on the action timer and shows a check mark on the Auto action. The tests cover toggling
 * and replacing the repeating action, the timer interval for each action and play state, the skip
 * and message of one tick, the timer driving skips on its own, the actions that stop the
 * repetition, and the bounds where forward and backward repetition stop. While repeating, the seek
 * is active and the graph is paused although the player stays playing; stopping ends the seek and
 * resumes the graph.
 */
#include <gmock/gmock.h>

#include <QAction>
#include <functional>

#include "playback/skips_fixture.h"

namespace lorvo::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

using AutoSeekTest = SkipsFixture;

TEST_F(AutoSeekTest, ToggleStartsAndStopsOneBurstAndOneCheckMark) {
  // The second argument of Open is the opposite of playing, as the interval test shows, so the
  // video opens playing.
  Open(longVideo, false);
  ASSERT_TRUE(Run("AutoMediumForwardAction"));
  EXPECT_EQ(Repeater().RepeatingAction(), Action("MediumForwardAction"));
  EXPECT_TRUE(Action("AutoMediumForwardAction")->isChecked());
  EXPECT_TRUE(Repeater().ActionTimer().isActive());
  // A medium skip that starts while playing repeats every 100 ms.
  EXPECT_EQ(Repeater().ActionTimer().interval(), 100);
  // The graph holds still while the skip repeats; the player still plays.
  EXPECT_TRUE(seek.IsSeeking());
  EXPECT_EQ(GraphStateNow(), GraphState::Paused);
  EXPECT_EQ(player.State(), psPlaying);

  // Another automatic action replaces it.
  ASSERT_TRUE(Run("AutoFastBackwardAction"));
  EXPECT_EQ(Repeater().RepeatingAction(), Action("FastBackwardAction"));
  EXPECT_FALSE(Action("AutoMediumForwardAction")->isChecked());
  EXPECT_TRUE(Action("AutoFastBackwardAction")->isChecked());

  ASSERT_TRUE(Run("AutoFastBackwardAction"));
  EXPECT_EQ(Repeater().RepeatingAction(), nullptr);
  EXPECT_FALSE(Action("AutoFastBackwardAction")->isChecked());
  EXPECT_FALSE(Repeater().ActionTimer().isActive());
  EXPECT_FALSE(seek.IsSeeking());
  EXPECT_EQ(GraphStateNow(), GraphState::Running);
  // Stopping the repetition logs a state message.
  EXPECT_THAT(messages.log, Contains("state"));
}

// Each case opens the track afresh and runs the action a second time to toggle it off, so no
// repetition carries into the next case.
TEST_F(AutoSeekTest, IntervalsByActionAndState) {
  struct Case {
    const char* action;
    bool playing;
    int interval;
  };
  // Forward repeats every 100 ms while playing and every 200 ms while paused. The frame and slow
  // steps use 200 ms, and the medium and fast skips use 100 ms.
  const Case cases[] = {
      {"AutoForwardAction", true, 100},        {"AutoForwardAction", false, 200},
      {"AutoBackwardAction", false, 200},      {"AutoFrameForwardAction", true, 200},
      {"AutoSlowBackwardAction", true, 200},   {"AutoMediumBackwardAction", false, 100},
      {"AutoFastForwardAction", false, 100},
  };
  for (const Case& c : cases) {
    Open(longVideo, !c.playing);
    ASSERT_TRUE(Run(c.action));
    EXPECT_EQ(Repeater().ActionTimer().interval(), c.interval) << c.action << c.playing;
    ASSERT_TRUE(Run(c.action));
  }
}

// Each case runs one manual tick from a pause at 60000 ms. A medium forward skip moves 5000 ms to
// 65000, a fast backward skip moves 30000 ms to 30000, and the slow and variable steps move one 40
// ms frame, to 59960 and 60040.
TEST_F(AutoSeekTest, EachTickSkipsAndTellsTheApparentSpeed) {
  struct Case {
    const char* action;
    int32_t position;  // after one tick from 60000
    const char* message;
  };
  const Case cases[] = {
      {"AutoMediumForwardAction", 65000, "早送り 5000/100 at 65000"},
      {"AutoFastBackwardAction", 30000, "高速早戻し 30000/100 at 30000"},
      {"AutoSlowBackwardAction", 59960, "スロー戻し 1 frames at 59960"},
      {"AutoForwardAction", 60040, "可変送り 1 frames at"},  // paused: the small step
  };
  Open(longVideo);
  for (const Case& c : cases) {
    PausedAt(60000);
    ASSERT_TRUE(Run(c.action));
    Repeater().ActionTimerTimer();
    ASSERT_EQ(messages.log.size(), 1) << c.action;
    EXPECT_TRUE(messages.log[0].startsWith(QString::fromUtf8(c.message))) << messages.log[0].toStdString();
    // The seek is ended before the graph position is read, and the wait lets a frame step finish.
    seek.EndSeek();
    Wait(20);  // a frame step completes
    EXPECT_EQ(GraphPositionMs(), c.position) << c.action;
    ASSERT_TRUE(Run(c.action));
  }
}

TEST_F(AutoSeekTest, TheActionTimerDrivesIt) {
  Open(longVideo);
  PausedAt(60000);
  ASSERT_TRUE(Run("AutoMediumForwardAction"));
  // At the 100 ms interval the timer fires several times in 450 ms. Each tick moves a whole 5000
  // ms skip, so the distance is a nonzero multiple of 5000.
  Wait(450);
  const int32_t moved = position.GetPositionMs() - 60000;
  EXPECT_GE(moved, 5000);
  EXPECT_EQ(moved % 5000, 0);
}

TEST_F(AutoSeekTest, ManualSkipsAndPlayerActionsStopIt) {
  const std::pair<const char*, std::function<void()>> stoppers[] = {
      {"manual skip", [this] { Run("MediumForwardAction"); }},
      {"frame skip", [this] { Run("FrameBackwardAction"); }},
      {"seek bar key", [this] { bar.StepKey(false); }},
      {"seek bar drag", [this] { bar.OnScroll(SeekBarControl::DragBegun, 100); }},
      {"pause", [this] { player.PauseAction(); }},
      {"stop", [this] { player.StopAction(); }},
      {"play or pause", [this] { player.PlayOrPauseAction(); }},
      {"closing the track", [this] { player.CloseCurrent(); }},
  };
  for (const auto& [name, stop] : stoppers) {
    Open(longVideo, false);
    PausedAt(60000);
    ASSERT_TRUE(player.RunPlayback());
    ASSERT_TRUE(Run("AutoMediumForwardAction"));
    stop();
    EXPECT_EQ(Repeater().RepeatingAction(), nullptr) << name;
    EXPECT_FALSE(Action("AutoMediumForwardAction")->isChecked()) << name;
    // This ends any drag the seek bar case began, so the next case starts without one.
    bar.OnScroll(SeekBarControl::DragEnded, 100);
  }
  // Play or pause while repeating only stops the repetition.
  Open(longVideo, false);
  ASSERT_TRUE(Run("AutoMediumForwardAction"));
  player.PlayOrPauseAction();
  EXPECT_EQ(player.State(), psPlaying);
  // A manual skip still skips after stopping, with the plain message.
  PausedAt(60000);
  ASSERT_TRUE(Run("AutoMediumForwardAction"));
  ASSERT_TRUE(Run("MediumForwardAction"));
  // The log holds the stop's state message and then the manual skip's own message, not the
  // automatic one.
  EXPECT_THAT(messages.log, ElementsAre("state", "skip 5000 at 65000"));
}

// The short video ends at 10000 ms. With trackEnd.acts off, one fast forward tick from 0 reaches
// the end and counts one track end while the repetition keeps running, and the next tick stops it
// without a second end. With a selection from 2000 to 6000, five medium ticks stay inside it and
// the repetition goes on.
TEST_F(AutoSeekTest, ForwardStopsAtTheEndOnlyWithoutASelection) {
  Open(video);
  trackEnd.acts = false;
  PausedAt(0);
  ASSERT_TRUE(Run("AutoFastForwardAction"));
  Repeater().ActionTimerTimer();
  EXPECT_EQ(position.GetPositionMs(), 10000);
  EXPECT_EQ(trackEnd.ends, 1);
  ASSERT_NE(Repeater().RepeatingAction(), nullptr);
  Repeater().ActionTimerTimer();
  EXPECT_EQ(Repeater().RepeatingAction(), nullptr);
  EXPECT_EQ(trackEnd.ends, 1);

  player.SetSelection(2000, 6000);
  PausedAt(3000);
  ASSERT_TRUE(Run("AutoMediumForwardAction"));
  for (int i = 0; i < 5; ++i) Repeater().ActionTimerTimer();
  EXPECT_NE(Repeater().RepeatingAction(), nullptr);
  EXPECT_GE(position.GetPositionMs(), 2000);
  EXPECT_LE(position.GetPositionMs(), 6000);
}

TEST_F(AutoSeekTest, BackwardStopsAtTheSelectionStartOrZero) {
  struct Case {
    int32_t selStart, selEnd, from;
  };
  // Without a selection the backward bound is zero; with one it is the selection start, 2000 here.
  const Case cases[] = {{0, 0, 3000}, {2000, 6000, 5000}};
  Open(video);
  for (const Case& c : cases) {
    player.SetSelection(c.selStart, c.selEnd);
    PausedAt(c.from);
    ASSERT_TRUE(Run("AutoMediumBackwardAction"));
    Repeater().ActionTimerTimer();
    EXPECT_EQ(position.GetPositionMs(), c.selStart);
    EXPECT_NE(Repeater().RepeatingAction(), nullptr);
    messages.log.clear();
    Repeater().ActionTimerTimer();
    EXPECT_EQ(Repeater().RepeatingAction(), nullptr);
    // The tick that stops at the bound logs only the state change, with no skip message.
    EXPECT_THAT(messages.log, ElementsAre("state"));
  }
}

}  // namespace
}  // namespace lorvo::test
