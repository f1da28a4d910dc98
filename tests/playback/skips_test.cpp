/*
 * Drives the skip actions through the catalogue on the fixture's player, then checks where the
 * graph ends up, which message was logged and which actions are enabled. The cases cover captions
 * built from the three step sizes, where a negative step counts frames and a positive one
 * milliseconds. They also cover clamping at zero, at the track end and at a selection's edges,
 * pausing or resuming after a burst's quiet time, the variable skip that grows with repeated
 * presses, and frame steps by player state and media kind. Most tests call EndSeek before they
 * read the graph, because an open burst holds its target back.
 */
#include <gmock/gmock.h>

#include <QAction>

#include "playback/skips_fixture.h"

namespace lorvo::test {
namespace {

using ::testing::ElementsAre;

using SkipsTest = SkipsFixture;

TEST_F(SkipsTest, CaptionsAndHintsFollowTheSteps) {
  struct Case {
    SkipSteps steps;
    const char* captions[6];  // slow back, slow forward, medium …, fast …
    const char* mediumForwardHint;
  };
  // Each case gives the steps, the expected captions and the hint. The 90000 ms step shows as 1.5
  // minutes and 36000000 ms as 600 minutes, and a zero step still gets a caption.
  const Case cases[] = {
      {{-1, 5000, 30000},
       {"-1フレーム(&1)", "+1フレーム(&2)", "-5秒(&3)", "+5秒(&4)", "-30秒(&5)", "+30秒(&6)"},
       "+5秒スキップ"},
      {{-3, 90000, 0}, {"-3フレーム(&1)", "+3フレーム(&2)", "-1.5分(&3)", "+1.5分(&4)", "0秒(&5)", "0秒(&6)"}, "+1.5分スキップ"},
      {{1500, -2, 36000000},
       {"-1.5秒(&1)", "+1.5秒(&2)", "-2フレーム(&3)", "+2フレーム(&4)", "-600分(&5)", "+600分(&6)"},
       "+2フレームスキップ"},
  };
  const char* names[] = {"SlowBackwardAction",   "SlowForwardAction", "MediumBackwardAction",
                         "MediumForwardAction",  "FastBackwardAction", "FastForwardAction"};
  for (const Case& c : cases) {
    skips.SetSteps(c.steps);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Action(names[i])->text(), QString::fromUtf8(c.captions[i])) << names[i];
    EXPECT_EQ(Action("MediumForwardAction")->toolTip(), QString::fromUtf8(c.mediumForwardHint));
    EXPECT_EQ(Action("MediumForwardAction")->statusTip(), QString::fromUtf8(c.mediumForwardHint));
  }
  // Steps beyond ten hours are held at ten hours.
  skips.SetSteps({-1, 5000, 40000000});
  EXPECT_EQ(skips.Steps().Fast, 36000000);
}

TEST_F(SkipsTest, EachSizeMovesByItsStepAndStopsAtTheStart) {
  struct Case {
    const char* action;
    int32_t position;  // where the graph is afterwards
    const char* message;
  };
  // Every case starts paused at 3000 ms with the default steps of one frame, 5 s and 30 s. Medium
  // forward lands at 8000, while 3000 − 5000 and 3000 − 30000 both clamp to 0 but the message
  // still carries the full step.
  const Case cases[] = {
      {"SlowForwardAction", 3040, "frames 1 at 3040"},  // StepSlow -1: one 40 ms frame
      {"SlowBackwardAction", 2960, "frames -1 at 2960"},
      {"MediumForwardAction", 8000, "skip 5000 at 8000"},
      {"MediumBackwardAction", 0, "skip -5000 at 0"},
      {"FastBackwardAction", 0, "skip -30000 at 0"},
  };
  Open(video);
  for (const Case& c : cases) {
    PausedAt(3000);
    ASSERT_TRUE(Run(c.action)) << c.action;
    // Flushes the burst so the graph reaches the target before it is read.
    seek.EndSeek();
    EXPECT_EQ(GraphPositionMs(), c.position) << c.action;
    EXPECT_THAT(messages.log, ElementsAre(QString::fromUtf8(c.message))) << c.action;
    EXPECT_EQ(player.State(), psPaused);
  }
}

TEST_F(SkipsTest, SkipAtOrPastTheEndIsTheEndOfTheTrack) {
  Open(video);
  PausedAt(3000);
  // 3000 + 30000 passes the 10000 ms end, so the skip hands over to the track-end step; acts is
  // true, so the position is left where it was.
  ASSERT_TRUE(Run("FastForwardAction"));
  EXPECT_EQ(trackEnd.ends, 1);
  seek.EndSeek();
  EXPECT_EQ(GraphPositionMs(), 3000);  // the play order moved on instead

  // When the play order declines, the skip goes to the end itself.
  trackEnd.acts = false;
  PausedAt(3000);
  ASSERT_TRUE(Run("FastForwardAction"));
  EXPECT_EQ(trackEnd.ends, 2);
  seek.EndSeek();
  // With the end step declining, the skip clamps to the track length of 10000 ms.
  EXPECT_EQ(GraphPositionMs(), 10000);
}

TEST_F(SkipsTest, SkipsStayInsideTheSelection) {
  Open(video);
  player.Settings().SelectRepeat = false;  // reaching the end would loop to the start
  player.SetSelection(2000, 6000);
  PausedAt(3000);
  // 3000 + 30000 clamps to the selection end, 6000, and does not count as reaching the track's
  // end; GetPositionMs reports the pending target before EndSeek.
  ASSERT_TRUE(Run("FastForwardAction"));
  EXPECT_EQ(position.GetPositionMs(), 6000);
  EXPECT_EQ(trackEnd.ends, 0);
  ASSERT_TRUE(Run("FastBackwardAction"));
  EXPECT_EQ(position.GetPositionMs(), 2000);
  seek.EndSeek();
  EXPECT_EQ(GraphPositionMs(), 2000);
}

TEST_F(SkipsTest, ShortStepsPauseLongerOnesResumeAfterTheQuietTime) {
  Open(video, false);
  skips.SetSteps({50, 5000, 30000});
  // A 50 ms step pauses a playing track. A 100 ms step keeps the player in psPlaying while the
  // graph is held paused, and once the quiet time passes, within the 600 ms wait, the burst ends
  // and the graph runs again.
  ASSERT_TRUE(Run("SlowForwardAction"));
  EXPECT_EQ(player.State(), psPaused);

  seek.EndSeek();
  ASSERT_TRUE(player.RunPlayback());
  skips.SetSteps({100, 5000, 30000});
  ASSERT_TRUE(Run("SlowForwardAction"));
  EXPECT_EQ(player.State(), psPlaying);
  EXPECT_EQ(GraphStateNow(), GraphState::Paused);  // the picture holds while skips follow
  Wait(600);
  EXPECT_FALSE(seek.IsSeeking());
  EXPECT_EQ(GraphStateNow(), GraphState::Running);
}

TEST_F(SkipsTest, VariableSkipSpeedsUpFromTheTenthPressAndStartsOverAfterAPause) {
  Open(longVideo, false);
  // Twelve presses while playing: the first nine move by the medium step and the tenth onward by
  // the fast step, and the 500 ms step timer is left running after the last press.
  for (int i = 0; i < 12; ++i) ASSERT_TRUE(Run("ForwardAction"));
  QStringList amounts;
  for (const QString& line : messages.log) amounts << line.section(' ', 1, 1);
  EXPECT_EQ(amounts, QStringList({"5000", "5000", "5000", "5000", "5000", "5000", "5000", "5000", "5000", "30000",
                                  "30000", "30000"}));
  EXPECT_EQ(skips.VariableCount(), 12);
  EXPECT_TRUE(skips.StepTimer().isActive());
  EXPECT_EQ(skips.StepTimer().interval(), 500);

  // Calling the timer slot directly ends the count without waiting, so the next press starts over
  // at the medium step.
  skips.StepTimerTimer();
  EXPECT_EQ(skips.VariableCount(), 0);
  messages.log.clear();
  ASSERT_TRUE(Run("BackwardAction"));
  EXPECT_TRUE(messages.log.value(0).startsWith("skip -5000 at")) << messages.log.value(0).toStdString();

  // Not playing: the small step, here a frame.
  PausedAt(5000);
  // While paused, the variable skip uses the slow step, one 40 ms frame forward from 5000.
  ASSERT_TRUE(Run("ForwardAction"));
  EXPECT_THAT(messages.log, ElementsAre("frames 1 at 5040"));
}

TEST_F(SkipsTest, StepTimerEndsTheCountByItself) {
  Open(longVideo);
  ASSERT_TRUE(Run("ForwardAction"));
  ASSERT_TRUE(Run("ForwardAction"));
  EXPECT_EQ(skips.VariableCount(), 2);
  // Waits past the 500 ms step timer so it fires through the event loop and resets the count.
  Wait(700);
  EXPECT_EQ(skips.VariableCount(), 0);
}

TEST_F(SkipsTest, FrameStepsByStateAndKind) {
  struct Case {
    const QString* file;
    uint8_t state;
    const char* action;
    int32_t position;
    bool graphStep;  // the graph stepped by itself
  };
  // All cases start from 3000 ms. A paused video steps forward with the graph's own frame step but
  // steps backward by seeking 40 ms. A playing track is paused first. A stopped one seeks in
  // either direction. The song has no frame time, so a frame is 1000 / 29.97 ≈ 33 ms, giving 3033
  // and 2967.
  const Case cases[] = {
      {&video, psPaused, "FrameForwardAction", 3040, true},
      {&video, psPaused, "FrameBackwardAction", 2960, false},
      {&video, psPlaying, "FrameForwardAction", -1, true},  // pauses first
      {&video, psStopped, "FrameForwardAction", 3040, false},
      {&video, psStopped, "FrameBackwardAction", 2960, false},
      {&song, psPaused, "FrameForwardAction", 3033, false},  // 29.97 frames per second
      {&song, psPaused, "FrameBackwardAction", 2967, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    SCOPED_TRACE(int(c.state));
    Open(*c.file);
    PausedAt(3000);
    if (c.state == psPlaying) {
      ASSERT_TRUE(player.RunPlayback());
    } else if (c.state == psStopped) {
      ASSERT_TRUE(player.StopPlayback(false));
    }
    backend.ClearCalls();
    ASSERT_TRUE(Run(c.action));
    // Counts only FrameStep calls made since ClearCalls, just before the action ran.
    EXPECT_EQ(Calls("FrameStep").size(), c.graphStep ? 1 : 0);
    if (c.position >= 0) {
      EXPECT_EQ(GraphPositionMs(), c.position);
    }
    EXPECT_EQ(player.State(), c.state == psPlaying ? uint8_t(psPaused) : c.state);
    // A stopped graph shows the frame at its new position.
    if (c.state == psStopped) {
      EXPECT_EQ(backend.Calls().constLast(), "StopWhenReady");
    }
    ASSERT_EQ(messages.log.size(), 1);
    // c.action[5] is the letter after "Frame": F for forward, B for backward.
    EXPECT_TRUE(messages.log[0].startsWith(c.action[5] == 'F' ? "frames 1 at" : "frames -1 at"));
  }
}

TEST_F(SkipsTest, StepCompletionRestartsTheBurstAndRefreshesThePosition) {
  Open(video, false);
  seek.BeginSeek(false);
  ASSERT_EQ(GraphStateNow(), GraphState::Paused);
  QList<int32_t> shown;
  // Records each position the player announces, so the test can check that the last one matches
  // the graph after the step completes.
  QObject::connect(&player, &Player::PositionChanged, [&](int32_t ms) { shown << ms; });
  ASSERT_TRUE(Run("FrameForwardAction"));
  Wait(50);
  // Still one burst, without automatic end: the graph stays paused.
  EXPECT_TRUE(seek.IsSeeking());
  EXPECT_EQ(GraphStateNow(), GraphState::Paused);
  ASSERT_FALSE(shown.isEmpty());
  EXPECT_EQ(shown.constLast(), GraphPositionMs());
  Wait(400);
  EXPECT_EQ(GraphStateNow(), GraphState::Paused);
}

TEST_F(SkipsTest, EnabledStatesFollowTheStepsAndTheTrack) {
  // With nothing open, every skip is disabled and running one returns false.
  EXPECT_FALSE(Action("MediumForwardAction")->isEnabled());
  EXPECT_FALSE(Action("FrameForwardAction")->isEnabled());
  EXPECT_FALSE(Action("AutoMediumForwardAction")->isEnabled());
  EXPECT_FALSE(Run("MediumForwardAction"));

  struct Case {
    SkipSteps steps;
    bool slow, medium, fast, variable;
  };
  // A zero step disables its own pair. The variable pair stays on when only the medium step is
  // zero but goes off when all three are zero, while frame steps and StartBackward stay on in
  // every case.
  const Case cases[] = {
      {{-1, 5000, 30000}, true, true, true, true},
      {{-1, 0, 30000}, true, false, true, true},
      {{0, 0, 0}, false, false, false, false},
  };
  Open(video);
  for (const Case& c : cases) {
    skips.SetSteps(c.steps);
    const std::pair<const char*, bool> expected[] = {
        {"SlowForwardAction", c.slow},  {"SlowBackwardAction", c.slow}, {"MediumForwardAction", c.medium},
        {"MediumBackwardAction", c.medium}, {"FastForwardAction", c.fast}, {"FastBackwardAction", c.fast},
        {"ForwardAction", c.variable},  {"BackwardAction", c.variable}, {"FrameForwardAction", true},
        {"FrameBackwardAction", true},  {"StartBackwardAction", true},
    };
    for (const auto& [name, on] : expected) {
      EXPECT_EQ(Action(name)->isEnabled(), on) << name;
      // Only some actions have an Auto variant; where one exists, it must follow the same enabled
      // state.
      if (QAction* automatic = catalogue.Find(QStringLiteral("Auto") + QLatin1String(name))) {
        EXPECT_EQ(automatic->isEnabled(), on) << name;
      }
    }
  }

  // A track that fails to open takes every skip away.
  skips.SetSteps({-1, 5000, 30000});
  list.ClearList();
  list.AddTracks({folder.File("missing.avi")});
  EXPECT_FALSE(list.PlayTrack(0));
  ASSERT_EQ(player.State(), psError);
  EXPECT_FALSE(Action("MediumForwardAction")->isEnabled());
  EXPECT_FALSE(Action("FrameBackwardAction")->isEnabled());
  EXPECT_FALSE(Action("AutoFastForwardAction")->isEnabled());
}

TEST_F(SkipsTest, StartBackwardGoesToTheSelectionStartOrZero) {
  Open(video);
  PausedAt(5000);
  ASSERT_TRUE(Run("StartBackwardAction"));
  EXPECT_EQ(GraphPositionMs(), 0);
  EXPECT_THAT(messages.log, ElementsAre("start"));

  player.SetSelection(2000, 6000);
  PausedAt(5000);
  // Starts automatic medium forward seeking so the next line can show that StartBackward cancels
  // it while returning to the selection start, 2000.
  ASSERT_TRUE(Run("AutoMediumForwardAction"));
  ASSERT_TRUE(Run("StartBackwardAction"));
  EXPECT_EQ(Repeater().RepeatingAction(), nullptr);  // it stops automatic seeking too
  seek.EndSeek();
  EXPECT_EQ(GraphPositionMs(), 2000);
}

TEST_F(SkipsTest, PositionsInMilliseconds) {
  Open(video);
  PausedAt(1000);
  // During a burst the position is the newest target, before the graph gets there.
  seek.BeginSeek(false);
  position.SetPositionMs(4000);
  EXPECT_EQ(position.GetPositionMs(), 4000);
  EXPECT_EQ(GraphPositionMs(), 1000);
  seek.EndSeek();
  EXPECT_EQ(GraphPositionMs(), 4000);

  // A negative target clamps to 0.
  position.SetPositionMs(-500);
  EXPECT_EQ(GraphPositionMs(), 0);

  // Once stopped, a position change issues SetPositions with 2500 × 10000 = 25,000,000 units and
  // then StopWhenReady, and the graph reads 2500.
  ASSERT_TRUE(player.StopPlayback(false));
  backend.ClearCalls();
  position.SetPositionMs(2500);
  EXPECT_EQ(GraphPositionMs(), 2500);
  EXPECT_THAT(backend.Calls(), ElementsAre("SetPositions 25000000 -1", "StopWhenReady"));
}

TEST_F(SkipsTest, ClosingTheTrackEndsABurstAndPausingKeepsThePause) {
  Open(video, false);
  ASSERT_TRUE(Run("MediumForwardAction"));
  ASSERT_TRUE(seek.IsSeeking());
  // A pause within the quiet time is not undone when the quiet time ends.
  ASSERT_TRUE(player.Pause());
  EXPECT_FALSE(seek.IsSeeking());
  Wait(500);
  EXPECT_EQ(GraphStateNow(), GraphState::Paused);

  ASSERT_TRUE(player.RunPlayback());
  ASSERT_TRUE(Run("MediumBackwardAction"));
  ASSERT_TRUE(seek.IsSeeking());
  player.CloseCurrent();
  EXPECT_FALSE(seek.IsSeeking());
}

}  // namespace
}  // namespace lorvo::test
