// What a track is, as the real program shows it: a tagged song with its
// folder's cover on the display and over MPRIS, and a still image that plays
// for its set time before the list moves on.
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QUrl>

#include "program_fixture.h"

namespace lorvo {
namespace {

class TrackInfoE2E : public test::ProgramE2E {
 protected:
  void SetUp() override {
    ProgramE2E::SetUp();
    // Skipping in SetUp keeps the test body from running, since both tests take screenshots from
    // the X server.
    if (!UseXServer()) GTEST_SKIP() << "Xvfb is not installed";
  }

  bool Make(const QStringList& pipeline) {
    QProcess make;
    make.start(QStringLiteral("gst-launch-1.0"), QStringList{QStringLiteral("-q")} + pipeline);
    // True only when gst-launch ends within 60 s, exits normally and returns 0, so callers can
    // ASSERT on it before the file is used.
    return make.waitForFinished(60000) && make.exitStatus() == QProcess::NormalExit && make.exitCode() == 0;
  }

  // A 300 × 300 picture of one colour, as a JPEG or PNG by its name.
  bool MakePicture(const QString& file, const QString& pattern) {
    // The folder is made first so a nested name such as album/Folder.jpg can be written.
    QDir().mkpath(QFileInfo(file).path());
    // Any name not ending in .png becomes a JPEG, e.g. Folder.jpg.
    const QString encoder = file.endsWith(QLatin1String(".png")) ? QStringLiteral("pngenc") : QStringLiteral("jpegenc");
    return Make({QStringLiteral("videotestsrc"), QStringLiteral("pattern=") + pattern, QStringLiteral("num-buffers=1"),
                 QStringLiteral("!"), QStringLiteral("video/x-raw,width=300,height=300"), QStringLiteral("!"),
                 QStringLiteral("videoconvert"), QStringLiteral("!"), encoder, QStringLiteral("!"),
                 QStringLiteral("filesink"), QStringLiteral("location=") + file});
  }

  static int ColouredPixels(const QImage& screen, const std::function<bool(const QColor&)>& wanted) {
    int count = 0;
    for (int y = 0; y < screen.height(); y += 2)
      for (int x = 0; x < screen.width(); x += 2)
        if (wanted(screen.pixelColor(x, y))) ++count;
    // Only every second pixel in each direction is tested, a quarter of them, so the count is
    // multiplied by 4; e.g. 10001 sampled matches give 40004, just over the 40000 the tests
    // require.
    return count * 4;
  }
  // The loose thresholds accept a colour that encoding and scaling have moved away from pure red
  // or blue.
  static bool Red(const QColor& c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; }
  static bool Blue(const QColor& c) { return c.blue() > 200 && c.red() < 60 && c.green() < 60; }
};

TEST_F(TrackInfoE2E, ASongShowsItsCoverAndTagsOnTheDisplayAndOverMpris) {
  if (QStandardPaths::findExecutable(QStringLiteral("playerctl")).isEmpty() ||
      QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
    GTEST_SKIP() << "needs playerctl and dbus-daemon";
  // MPRIS is queried over this private bus; an empty address means none could be started.
  ASSERT_FALSE(UsePrivateBus().isEmpty());
  const QString song = media_ + QStringLiteral("album/dawn.mp3");
  const QString cover = media_ + QStringLiteral("album/Folder.jpg");
  ASSERT_TRUE(MakePicture(cover, QStringLiteral("red")));
  // An ID3v2.3 tag, whose Japanese texts are written as UTF-16.
  ASSERT_TRUE(Make({QStringLiteral("audiotestsrc"), QStringLiteral("num-buffers=400"), QStringLiteral("!"),
                    QStringLiteral("audioconvert"), QStringLiteral("!"), QStringLiteral("lamemp3enc"),
                    QStringLiteral("!"), QStringLiteral("taginject"),
                    QStringLiteral("tags=title=\"夜明け\",artist=\"テスト\",album=\"朝\""), QStringLiteral("!"),
                    QStringLiteral("id3mux"), QStringLiteral("v2-version=3"), QStringLiteral("!"),
                    QStringLiteral("filesink"), QStringLiteral("location=") + song}));

  QProcess& player = Start({song});
  // The tag texts are written as UTF-16 and expected back in the log as these strings.
  ASSERT_TRUE(WaitForLog(player, QStringLiteral("texts: 夜明け | テスト | 朝"), 60000)) << Log(player).toStdString();
  EXPECT_TRUE(Logged(player, QStringLiteral("picture: ") + cover)) << Log(player).toStdString();
  // The cover fills the middle of the display; the lines are drawn in white.
  const QImage screen = ScreenWhen([](const QImage& shot) { return ColouredPixels(shot, Red) > 40000; });
  EXPECT_GT(ColouredPixels(screen, Red), 40000);
  EXPECT_GT(ColouredPixels(screen, [](const QColor& c) { return c.red() > 230 && c.green() > 230 && c.blue() > 230; }),
            100);

  // Empty optionals mean playerctl gave no answer; each poll overwrites all three, so the checks
  // after it see the last answers.
  std::optional<QString> title, artist, art;
  EXPECT_TRUE(WaitFor(
      [&] {
        title = Playerctl({QStringLiteral("metadata"), QStringLiteral("xesam:title")});
        artist = Playerctl({QStringLiteral("metadata"), QStringLiteral("xesam:artist")});
        art = Playerctl({QStringLiteral("metadata"), QStringLiteral("mpris:artUrl")});
        return title == QStringLiteral("夜明け");
      },
      20000))
      << Playerctl({QStringLiteral("metadata")}).value_or(QStringLiteral("(no answer)")).toStdString();
  EXPECT_EQ(artist, QStringLiteral("テスト"));
  // The art URL must be the file URL of the folder's cover.
  EXPECT_EQ(art, QUrl::fromLocalFile(cover).toString());
  EXPECT_TRUE(Exit(player));
}

TEST_F(TrackInfoE2E, AStillImagePlaysForItsSetTimeAndTheListMovesOn) {
  // The image is to play for 2000 ms.
  WriteGeneral("ImageDuration=2000");
  const QString image = media_ + QStringLiteral("red.png");
  ASSERT_TRUE(MakePicture(image, QStringLiteral("red")));
  const QString clip = MakeClip(QStringLiteral("blue.webm"), 250, QStringLiteral("blue"));
  ASSERT_FALSE(clip.isEmpty());

  QProcess& player = Start({image, clip});
  ASSERT_TRUE(WaitForLog(player, QStringLiteral("state: 6"), 60000)) << Log(player).toStdString();
  // The clock starts once playing is logged, so the 1500 ms lower bound leaves slack under the set
  // 2000 ms.
  QElapsedTimer shown;
  shown.start();
  // The 1500 ms limit takes the shot before the image's time is up.
  const QImage screen = ScreenWhen([](const QImage& shot) { return ColouredPixels(shot, Red) > 40000; }, 1500);
  EXPECT_GT(ColouredPixels(screen, Red), 40000) << "the image is on screen while it plays";
  ASSERT_TRUE(WaitForLog(player, QStringLiteral("opening: ") + clip, 20000)) << Log(player).toStdString();
  const qint64 elapsed = shown.elapsed();
  EXPECT_GE(elapsed, 1500) << "moved on before the image's time was up";
  // The generous upper bound allows for a slow start of the next file.
  EXPECT_LE(elapsed, 6000);
  const QImage next = ScreenWhen([](const QImage& shot) { return ColouredPixels(shot, Blue) > 40000; });
  EXPECT_GT(ColouredPixels(next, Blue), 40000) << "the next track is on screen";
  EXPECT_TRUE(Exit(player));
}

}  // namespace
}  // namespace lorvo
