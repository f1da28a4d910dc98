// The volume bar moves the volume and follows it.
#include "app/ui/volume_bar.h"

#include <QTest>

#include "controls/track_bar_ex.h"
#include "engine/filter_graph.h"
#include "playback/skips_fixture.h"
#include "playback/sound_controls.h"

namespace lorvo {
namespace {

class VolumeBarTest : public test::SkipsFixture {
 protected:
  SoundControls sound{catalogue, player, graph, [](const Message&) {}};
  TTrackBarEx bar;
  VolumeBar volume{bar, sound, nullptr};
};

TEST_F(VolumeBarTest, TheBarSetsTheVolumeAndFollowsIt) {
  EXPECT_EQ(bar.value(), 10000);
  sound.ApplyVolume(4000);
  EXPECT_EQ(bar.value(), 4000);
  // Up raises by 100 (the bar's line size is -100), and ends muting with AutoUnmute.
  sound.ApplyMute(true);
  sound.Settings().AutoUnmute = true;
  QTest::keyClick(&bar, Qt::Key_Up);
  EXPECT_EQ(graph.Volume(), 4100);
  EXPECT_FALSE(graph.Mute());
}

TEST(VolumeHintTest, ThePercentIsRoundedHalvesToEven) {
  EXPECT_EQ(VolumeHint(0), QStringLiteral("音量: 0%"));
  EXPECT_EQ(VolumeHint(4250), QStringLiteral("音量: 42%"));
  EXPECT_EQ(VolumeHint(4350), QStringLiteral("音量: 44%"));
  EXPECT_EQ(VolumeHint(10000), QStringLiteral("音量: 100%"));
}

}  // namespace
}  // namespace lorvo
