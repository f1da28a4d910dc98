// When the screen saver is held off: settings × play state, and how often the
// inhibitor is asked as they change.
#include "system/saver_suppression.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace lorvo {
namespace {

// Keeps every call the suppression makes as one string, in order, so a test can compare the whole
// run of inhibitor requests against a list.
class RecordingInhibitor : public IdleInhibitor {
 public:
  void Inhibit(const QString& reason) override { calls << QStringLiteral("Inhibit ") + reason; }
  void Release() override { calls << QStringLiteral("Release"); }
  QStringList calls;
};

// The reason SaverSuppression must pass with each hold; the tests compare it exactly, so any other
// reason text fails them.
const QString kInhibit = QStringLiteral("Inhibit 再生中");
const QString kRelease = QStringLiteral("Release");

TEST(SaverSuppressionTest, HeldOffWhilePlayingWithEitherSetting) {
  // Each row gives both settings, the play state and whether the saver ends up held off: only
  // playing with at least one setting on holds it, so three of the eight rows hold.
  const struct {
    bool saver, power, playing, inhibited;
  } cases[] = {
      {true, true, true, true},     {true, false, true, true},    {false, true, true, true},
      {false, false, true, false},  {true, true, false, false},   {true, false, false, false},
      {false, true, false, false},  {false, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "DisableSaver " << c.saver << ", DisablePower " << c.power << ", playing "
                                    << c.playing);
    // A new inhibitor and suppression for each row, so calls from one row never carry into the
    // next.
    RecordingInhibitor inhibitor;
    SaverSuppression suppression(inhibitor);
    suppression.SetFlags(c.saver, c.power);
    suppression.SetPlaying(c.playing);
    EXPECT_EQ(suppression.Inhibited(), c.inhibited);
    // Setting the flags before play asks the inhibitor nothing; the only call is one Inhibit once
    // play starts with a setting on.
    EXPECT_EQ(inhibitor.calls, c.inhibited ? QStringList{kInhibit} : QStringList{});
  }
}

TEST(SaverSuppressionTest, OneHoldPerPlayAndOneReleaseWhenItEnds) {
  RecordingInhibitor inhibitor;
  SaverSuppression suppression(inhibitor);
  suppression.SetFlags(true, true);
  // Playing, a repeated report, and a switch from one setting to the other.
  suppression.SetPlaying(true);
  suppression.SetPlaying(true);
  // Moving from one setting to the other while one stays on keeps the hold, with no second Inhibit
  // and no Release between.
  suppression.SetFlags(false, true);
  suppression.SetFlags(true, false);
  EXPECT_EQ(inhibitor.calls, QStringList{kInhibit});
  // Paused, playing again, stopped, closed.
  suppression.SetPlaying(false);
  suppression.SetPlaying(true);
  suppression.SetPlaying(false);
  // A stop after a stop adds no Release, so the list ends with exactly one Release per hold.
  suppression.SetPlaying(false);
  EXPECT_EQ(inhibitor.calls, (QStringList{kInhibit, kRelease, kInhibit, kRelease}));
}

TEST(SaverSuppressionTest, TheSettingsTakeEffectDuringPlay) {
  RecordingInhibitor inhibitor;
  SaverSuppression suppression(inhibitor);
  suppression.SetFlags(false, false);
  suppression.SetPlaying(true);
  EXPECT_TRUE(inhibitor.calls.isEmpty());
  // A setting turned on during play holds off at once, and turning both off again releases it.
  suppression.SetFlags(false, true);
  EXPECT_TRUE(suppression.Inhibited());
  suppression.SetFlags(false, false);
  EXPECT_FALSE(suppression.Inhibited());
  EXPECT_EQ(inhibitor.calls, (QStringList{kInhibit, kRelease}));
}

}  // namespace
}  // namespace lorvo
