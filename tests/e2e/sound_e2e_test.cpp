// Speed as a person hears it: a stored rate of 1.5 plays a ten-second clip
// through in about two thirds of the time.
#include <QElapsedTimer>

#include "program_fixture.h"

namespace lorvo {
namespace {

class SoundE2E : public test::ProgramE2E {
 protected:
  void SetUp() override {
    ProgramE2E::SetUp();
    if (!UseXServer()) GTEST_SKIP() << "Xvfb is not installed";
  }
};

TEST_F(SoundE2E, ARateOfOneAndAHalfPlaysTenSecondsInAboutSix) {
  ASSERT_FALSE(MakeClip(QStringLiteral("ten.webm"), 250).isEmpty());
  // The player ends itself after the track.
  WriteGeneral("PlayMode=2\r\nRate=1.5\r\n");
  QProcess& player = Start({QStringLiteral("ten.webm")});
  ASSERT_TRUE(WaitForLog(player, QStringLiteral("state: 6"), 60000)) << Log(player).toStdString();
  QElapsedTimer playing;
  playing.start();
  ASSERT_TRUE(player.waitForFinished(30000)) << Log(player).toStdString();
  const double seconds = playing.elapsed() / 1000.0;
  EXPECT_GT(seconds, 5.5);
  EXPECT_LT(seconds, 8.5);
  EXPECT_TRUE(Settings().contains("Rate=1.5")) << Settings().toStdString();
}

}  // namespace
}  // namespace lorvo
