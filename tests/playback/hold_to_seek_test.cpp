/*
 * Tests HoldToSeek over the skips fixture: pressing a hold-capable action starts a button timer, a
 * release before the first tick runs the action's own click, and each tick while held seeks one
 * step with the graph paused until release. The Next and Previous handlers only count clicks, and
 * Amounts reads each seek amount from the second word of every logged message.
 */
#include "playback/hold_to_seek.h"

#include <gmock/gmock.h>

#include "playback/skips_fixture.h"

namespace lorvo::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class HoldToSeekTest : public SkipsFixture {
 protected:
  HoldToSeekTest() {
    catalogue.SetHandler(QLatin1String("NextAction"), [this](QAction*) { ++nexts; });
    catalogue.SetHandler(QLatin1String("PreviousAction"), [this](QAction*) { ++previous; });
  }
  QStringList Amounts() const {
    QStringList amounts;
    for (const QString& line : messages.log) amounts << line.section(' ', 1, 1);
    return amounts;
  }

  HoldToSeek hold{catalogue, seek};
  int nexts = 0;
  int previous = 0;
};

TEST_F(HoldToSeekTest, HintsByKind) {
  EXPECT_EQ(HoldToSeek::HintSuffix(ActionKind::Repeat), QStringLiteral(" (長押しで繰り返し)"));
  EXPECT_EQ(HoldToSeek::HintSuffix(ActionKind::HoldForward), QStringLiteral(" (長押しで早送り)"));
  EXPECT_EQ(HoldToSeek::HintSuffix(ActionKind::HoldBackward), QStringLiteral(" (長押しで早戻し)"));
  EXPECT_EQ(HoldToSeek::HintSuffix(ActionKind::Check), QString());
  // Press reports false and holds nothing for the play-or-pause action.
  EXPECT_FALSE(hold.Press(Action("PlayOrPauseAction")));
  EXPECT_EQ(hold.Held(), nullptr);
}

// The first tick waits 500 ms and later ones 100 ms; three ticks seek 5000 each, so after release
// playback runs from at least 15000 and no next-track click is counted.
TEST_F(HoldToSeekTest, ClickGoesToTheNextTrackHoldFastForwards) {
  Open(longVideo, false);
  ASSERT_TRUE(hold.Press(Action("NextAction")));
  EXPECT_TRUE(hold.ButtonTimer().isActive());
  EXPECT_EQ(hold.ButtonTimer().interval(), 500);
  hold.Release();
  EXPECT_EQ(nexts, 1);
  EXPECT_THAT(messages.log, IsEmpty());

  ASSERT_TRUE(hold.Press(Action("NextAction")));
  for (int i = 0; i < 3; ++i) hold.ButtonTimerTimer();
  EXPECT_EQ(hold.ButtonTimer().interval(), 100);
  EXPECT_TRUE(seek.IsSeeking());
  EXPECT_EQ(GraphStateNow(), GraphState::Paused);
  EXPECT_EQ(Amounts(), QStringList({"5000", "5000", "5000"}));
  hold.Release();
  EXPECT_EQ(nexts, 1);
  EXPECT_FALSE(seek.IsSeeking());
  EXPECT_EQ(GraphStateNow(), GraphState::Running);
  EXPECT_GE(GraphPositionMs(), 15000);

  messages.log.clear();
  ASSERT_TRUE(hold.Press(Action("PreviousAction")));
  hold.ButtonTimerTimer();
  hold.Release();
  EXPECT_EQ(Amounts(), QStringList({"-5000"}));
  EXPECT_EQ(previous, 0);
}

// A repeat action runs once at Press and once per tick, so from 60000 the position ends 5000 ahead
// per run.
TEST_F(HoldToSeekTest, RepeatButtonRunsAtOnceAndAgainWhileHeld) {
  Open(longVideo);
  PausedAt(60000);
  ASSERT_TRUE(hold.Press(Action("MediumForwardAction")));
  EXPECT_EQ(messages.log.size(), 1);
  Wait(750);  // the first repeat after 500 ms, then every 100 ms
  EXPECT_GE(hold.Ticks(), 1);
  hold.Release();
  EXPECT_EQ(messages.log.size(), 1 + hold.Ticks());
  EXPECT_EQ(GraphPositionMs(), 60000 + 5000 * (1 + hold.Ticks()));
}

// Moving the pointer off stops the timer and the burst with playback running; coming back resumes
// both, and the release still counts no click.
TEST_F(HoldToSeekTest, LeavingTheButtonPausesTheRepetitionAndEndsTheBurst) {
  Open(longVideo, false);
  ASSERT_TRUE(hold.Press(Action("NextAction")));
  hold.ButtonTimerTimer();
  hold.PointerOver(false);
  EXPECT_FALSE(hold.ButtonTimer().isActive());
  EXPECT_FALSE(seek.IsSeeking());
  EXPECT_EQ(GraphStateNow(), GraphState::Running);
  hold.PointerOver(true);
  EXPECT_TRUE(hold.ButtonTimer().isActive());
  EXPECT_EQ(GraphStateNow(), GraphState::Paused);
  hold.Release();
  EXPECT_EQ(GraphStateNow(), GraphState::Running);
  EXPECT_EQ(nexts, 0);
}

}  // namespace
}  // namespace lorvo::test
