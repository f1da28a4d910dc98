// Speed, volume, balance and muting through their actions, over the real
// player on the scripted engine.
#include "playback/sound_controls.h"

#include <QAction>

#include "core/message_table.h"
#include "skips_fixture.h"
#include "support/qt_printers.h"

namespace lorvo {
namespace {

using test::SkipsFixture;

TEST(SoundStepsTest, RatesStepByATenthOfThemselvesOnTheGridOfATenth) {
  const struct {
    double from, faster, slower;
  } cases[] = {
      {1.0, 1.1, 0.9}, {1.5, 1.6, 1.4}, {2.0, 2.2, 1.8}, {0.15, 0.2, 0.0}, {0.1, 0.2, 0.0}, {-0.1, 0.0, -0.2},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(FasterRate(c.from), c.faster) << c.from;
    EXPECT_DOUBLE_EQ(SlowerRate(c.from), c.slower) << c.from;
  }
  // Upward from 1.0 the steps grow with the rate.
  const double upward[] = {1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.8, 2.0, 2.2, 2.4, 2.6, 2.9, 3.2, 3.5};
  double rate = 1.0;
  // Uses EXPECT_EQ rather than DOUBLE_EQ because each result is fed back in as the next start and
  // must land on the listed value exactly, for example 1.6 to 1.8 and 2.9 to 3.2.
  for (double expected : upward) EXPECT_EQ(rate = FasterRate(rate), expected);
  // The steps land exactly on the rate actions' values.
  EXPECT_EQ(FasterRate(1.5), RateOfMember(160));
  EXPECT_EQ(SlowerRate(RateOfMember(10) + 0.1), RateOfMember(10));
}

TEST(SoundStepsTest, VolumeAndBalanceSnapToTheirGrids) {
  const struct {
    int from, step;
    bool up;
    int to;
  } volumes[] = {
      {4700, 500, true, 5000}, {4800, 500, true, 5500}, {9800, 500, true, 10500}, {300, 500, false, 0},
      {4700, 0, true, 5000},   // no step at all is the default step
      {4700, 20000, true, 5000}, {4700, -1, false, 4000}, {4750, 100, true, 4800},
  };
  // Each case lists the start, the step, the direction and the result; a zero step and an
  // oversized 20000 step both give the same 5000 as the 500 step.
  for (const auto& c : volumes) EXPECT_EQ(SteppedVolume(c.from, c.step, c.up), c.to) << c.from << " " << c.step;
  const struct {
    int from;
    bool up;
    int to;
  } balances[] = {{2500, false, 2000}, {2500, true, 4000}, {-9500, false, -10000}, {0, true, 1000}};
  // Going left from −9500 stops at −10000, the far end.
  for (const auto& c : balances) EXPECT_EQ(SteppedBalance(c.from, c.up), c.to) << c.from;
}

class SoundControlsTest : public SkipsFixture {
 protected:
  // Every test in this fixture starts with the ten-second video playing, not paused.
  SoundControlsTest() { Open(video, false); }

  bool Checked(const char* name) const { return Action(name)->isChecked(); }
  // Lists by number which of Rate10Action through Rate200Action are checked, so a test sees both
  // the one that is checked and that no other is.
  QStringList CheckedRates() const {
    QStringList checked;
    for (int member = 10; member <= 200; member += 10)
      if (Action(QStringLiteral("Rate%1Action").arg(member).toLatin1().constData())->isChecked())
        checked << QString::number(member);
    return checked;
  }

  QStringList shown;
  // Collects the status text of each message the sound controls show.
  SoundControls sound{catalogue, player, graph, [this](const Message& m) { shown << m.Status; }};
};

TEST_F(SoundControlsTest, RateActionsSetCheckAndAnnounceTheRate) {
  ASSERT_TRUE(Run("Rate150Action"));
  EXPECT_EQ(graph.Rate(), 1.5);
  EXPECT_EQ(backend.Rate(), 1.5);
  EXPECT_EQ(CheckedRates(), QStringList{"150"});
  EXPECT_EQ(shown, QStringList{"再生速度: 1.5倍速"});
  // The rate already set, chosen again, goes back to normal speed.
  ASSERT_TRUE(Run("Rate150Action"));
  EXPECT_EQ(graph.Rate(), 1.0);
  EXPECT_EQ(CheckedRates(), QStringList{"100"});
  ASSERT_TRUE(Run("RateUpAction"));
  EXPECT_EQ(CheckedRates(), QStringList{"110"});
  sound.SetRate(0.1);
  ASSERT_TRUE(Run("RateDownAction"));
  // Going down from 0.1 leaves the graph at 0.0000001 rather than 0, and no rate action is
  // checked.
  EXPECT_EQ(graph.Rate(), 0.0000001);
  EXPECT_TRUE(CheckedRates().isEmpty());
  // While the command line is read, a rate is set, never undone.
  catalogue.SetInteractive(false);
  sound.SetRate(1.5);
  ASSERT_TRUE(Run("Rate150Action"));
  EXPECT_EQ(graph.Rate(), 1.5);
}

TEST_F(SoundControlsTest, VolumeStepsStopAtTheirEndsAndMutingKeepsTheVolume) {
  // Going up from 9800 ends at 10000, the top, which checks Volume100Action and disables
  // VolumeUpAction, so running it again returns false.
  sound.ApplyVolume(9800);
  shown.clear();
  ASSERT_TRUE(Run("VolumeUpAction"));
  EXPECT_EQ(graph.Volume(), 10000);
  EXPECT_TRUE(Checked("Volume100Action"));
  EXPECT_FALSE(Action("VolumeUpAction")->isEnabled());
  EXPECT_EQ(shown, QStringList{"音量: 100%"});
  EXPECT_FALSE(Run("VolumeUpAction"));

  ASSERT_TRUE(Run("MuteChangeAction"));
  EXPECT_TRUE(graph.Mute());
  EXPECT_TRUE(Checked("MuteEnableAction"));
  EXPECT_FALSE(Checked("MuteDisableAction"));
  EXPECT_EQ(shown.last(), QStringLiteral("ミュート"));
  // Muted without AutoUnmute: the volume changes silently and stays muted.
  shown.clear();
  ASSERT_TRUE(Run("Volume50Action"));
  EXPECT_EQ(graph.Volume(), 5000);
  EXPECT_TRUE(graph.Mute());
  EXPECT_TRUE(shown.isEmpty());
  EXPECT_TRUE(Action("VolumeUpAction")->isEnabled());
  // With AutoUnmute a volume change ends muting first.
  sound.Settings().AutoUnmute = true;
  ASSERT_TRUE(Run("VolumeDownAction"));
  EXPECT_FALSE(graph.Mute());
  EXPECT_EQ(graph.Volume(), 4500);
  EXPECT_EQ(shown, (QStringList{"音量: 50%", "音量: 45%"}));
  // At volume 0, VolumeDownAction is disabled.
  sound.ApplyVolume(0);
  EXPECT_FALSE(Action("VolumeDownAction")->isEnabled());
}

TEST_F(SoundControlsTest, BalanceStepsByTenthsAndTheFixedActionsToggleToCentre) {
  // Going left from 2500 gives 2000 and going right gives 4000. From −9500, left reaches −10000
  // and disables BalanceLeftAction, and BalanceLeft100Action run at −10000 returns to 0, the
  // centre.
  sound.ApplyBalance(2500);
  ASSERT_TRUE(Run("BalanceLeftAction"));
  EXPECT_EQ(graph.Balance(), 2000);
  sound.ApplyBalance(2500);
  ASSERT_TRUE(Run("BalanceRightAction"));
  EXPECT_EQ(graph.Balance(), 4000);
  sound.ApplyBalance(-9500);
  shown.clear();
  ASSERT_TRUE(Run("BalanceLeftAction"));
  EXPECT_EQ(graph.Balance(), -10000);
  EXPECT_FALSE(Action("BalanceLeftAction")->isEnabled());
  EXPECT_TRUE(Checked("BalanceLeft100Action"));
  EXPECT_EQ(shown, QStringList{"バランス: 左100%"});
  ASSERT_TRUE(Run("BalanceLeft100Action"));
  EXPECT_EQ(graph.Balance(), 0);
  EXPECT_TRUE(Checked("BalanceCenterAction"));
}

TEST_F(SoundControlsTest, ATrackThatBecomesReadyIsMarkedQuietlyAndResetsWhatItMust) {
  // Rate, balance and mute are set before the track reopens. With ResetSound on, balance and mute
  // are reset while the rate stays 1.5, and no rate message is shown for the reopened track.
  sound.SetRate(1.5);
  sound.ApplyBalance(3000);
  sound.ApplyMute(true);
  player.Settings().ResetSound = true;
  shown.clear();
  Open(video, false);
  EXPECT_EQ(graph.Rate(), 1.5);
  EXPECT_EQ(CheckedRates(), QStringList{"150"});
  EXPECT_FALSE(graph.Mute());
  EXPECT_EQ(graph.Balance(), 0);
  EXPECT_TRUE(Checked("BalanceCenterAction"));
  EXPECT_TRUE(Checked("MuteDisableAction"));
  EXPECT_FALSE(shown.contains(QStringLiteral("再生速度: 1.5倍速")));
}

}  // namespace
}  // namespace lorvo
