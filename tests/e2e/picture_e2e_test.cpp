// The picture in its window, in a real process under a real window manager:
// an anamorphic video shows at its true shape, a zoomed picture pans, and
// full screen covers the screen and gives the window its place back.
#include <QColor>
#include <QRegularExpression>

#include "program_fixture.h"

namespace lorvo {
namespace {

class PictureE2E : public test::ProgramE2E {
 protected:
  void SetUp() override {
    ProgramE2E::SetUp();
    if (!UseXServer({"xdotool", "openbox", "xprop", "xwininfo"}, QStringLiteral("1280x800x24")))
      GTEST_SKIP() << "needs Xvfb, xdotool, the X utilities and openbox";
    ASSERT_TRUE(X()->StartWindowManager());
  }

  // 720×480 video whose pixels are 32:27: a 16:9 picture. `pattern` is
  // videotestsrc's; a solid green one unless told.
  QString MakeAnamorphic(const QString& name, const QString& pattern) {
    const QString clip = media_ + name;
    QProcess make;
    QStringList args = {QStringLiteral("-q"), QStringLiteral("videotestsrc"), QStringLiteral("num-buffers=500")};
    args << pattern.split(u' ');
    args << QStringLiteral("!")
         << QStringLiteral("video/x-raw,format=I420,width=720,height=480,framerate=25/1,pixel-aspect-ratio=32/27")
         << QStringLiteral("!") << QStringLiteral("x264enc") << QStringLiteral("speed-preset=ultrafast")
         << QStringLiteral("!") << QStringLiteral("matroskamux") << QStringLiteral("!") << QStringLiteral("filesink")
         << QStringLiteral("location=") + clip;
    make.start(QStringLiteral("gst-launch-1.0"), args);
    return make.waitForFinished(120000) && make.exitCode() == 0 ? clip : QString();
  }
  QString GreenClip() {
    return MakeAnamorphic(QStringLiteral("green.mkv"),
                          QStringLiteral("pattern=solid-color foreground-color=0xff00c000"));
  }

  // The window 800x600, so its display stays taller than a 16:9 picture
  // under the tool bar rows; `general` are keys of the General section.
  void WriteTallWindow(const QByteArray& general = {}) const {
    WriteSettings("[System]\r\nVersion=\"3.0.0.0\"\r\n\r\n[General]\r\n" + general +
                  "\r\n\r\n[Control]\r\nWidth=800\r\nHeight=600\r\n");
  }

  static bool Green(QRgb c) { return qGreen(c) > 150 && qRed(c) < 60 && qBlue(c) < 60; }
  // The bounding box of the green picture on the screen.
  static QRect GreenRect(const QImage& screen) {
    QRect box;
    for (int y = 0; y < screen.height(); y += 1)
      for (int x = 0; x < screen.width(); x += 1)
        if (Green(screen.pixel(x, y))) box |= QRect(x, y, 1, 1);
    return box;
  }
  // The main window's rectangle as the X server has it.
  QRect WindowRect() {
    const QString id = X()->Query(QStringLiteral("xdotool"), QStringLiteral("search --onlyvisible --name Lorvo"))
                           .section(u'\n', 0, 0).trimmed();
    if (id.isEmpty()) return {};
    const QString text = X()->Query(QStringLiteral("xwininfo"), QStringLiteral("-id ") + id);
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Absolute upper-left X: +(-?\\d+).*Absolute upper-left Y: +(-?\\d+)"
                                          ".*Width: (\\d+).*Height: (\\d+)"),
                           QRegularExpression::DotMatchesEverythingOption)
            .match(text);
    return m.hasMatch() ? QRect(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(),
                                m.captured(4).toInt())
                        : QRect();
  }
};

TEST_F(PictureE2E, AnAnamorphicVideoShowsAtItsTrueShape) {
  ASSERT_FALSE(GreenClip().isEmpty());
  QProcess& player = Start({QStringLiteral("green.mkv")});
  ASSERT_TRUE(WaitForLog(player, QStringLiteral("panel 0: 再生中"), 60000)) << Log(player).toStdString();
  const auto shape = [](const QRect& r) { return r.height() > 0 ? double(r.width()) / r.height() : 0.0; };
  const QImage screen = ScreenWhen([&](const QImage& s) { return std::abs(shape(GreenRect(s)) - 16.0 / 9) < 0.02; });
  const QRect picture = GreenRect(screen);
  // Stored pixels are 3:2; shown they are 16:9, fitted to the window's width.
  EXPECT_NEAR(shape(picture), 16.0 / 9, 0.02) << picture.width() << "x" << picture.height();
  EXPECT_GT(picture.width(), 600);
  EXPECT_TRUE(Exit(player));
}

// A sink that draws into its own window (ximagesink) gets a child window
// covering exactly the picture: the same shape, and a paused zoom is drawn
// again at its new size.
TEST_F(PictureE2E, ASinkDrawingItselfShowsTheSameShapeAndAPausedZoom) {
  ASSERT_FALSE(GreenClip().isEmpty());
  WriteTallWindow("RenderingMode=0\r\nVideoRenderer=2");
  QProcess& player = Start({QStringLiteral("green.mkv")});
  ASSERT_TRUE(WaitForLog(player, QStringLiteral("panel 0: 再生中"), 60000)) << Log(player).toStdString();
  const auto shape = [](const QRect& r) { return r.height() > 0 ? double(r.width()) / r.height() : 0.0; };
  QRect picture = GreenRect(ScreenWhen([&](const QImage& s) { return std::abs(shape(GreenRect(s)) - 16.0 / 9) < 0.02; }));
  EXPECT_NEAR(shape(picture), 16.0 / 9, 0.02) << picture.width() << "x" << picture.height();
  // Zoomed in, the picture covers the whole display: the frame shown while
  // paused was made again at the window's new size, not left at the old one.
  const QRect fitted = picture;
  ASSERT_EQ(RunSender({QStringLiteral("/PauseAction"), QStringLiteral("/Zoom200Action")}), 0);
  ASSERT_TRUE(WaitForLog(player, QStringLiteral("panel 0: ズーム: 200%")));
  picture = GreenRect(ScreenWhen([&](const QImage& s) { return GreenRect(s).height() > fitted.height() + 8; }));
  EXPECT_GT(picture.height(), fitted.height() + 8);
  EXPECT_EQ(picture.width(), fitted.width());
  EXPECT_TRUE(Exit(player));
}

TEST_F(PictureE2E, AZoomedPictureMovesWithTheVideoPositionActions) {
  ASSERT_FALSE(MakeAnamorphic(QStringLiteral("bars.mkv"), QStringLiteral("pattern=smpte")).isEmpty());
  QProcess& player = Start({QStringLiteral("bars.mkv")});
  ASSERT_TRUE(WaitForLog(player, QStringLiteral("panel 0: 再生中"), 60000)) << Log(player).toStdString();
  const QRect window = WindowRect();
  ASSERT_TRUE(window.isValid());
  // Along a row through the upper bars: where the first cyan pixel is.
  const int row = window.top() + window.height() / 3;
  const auto firstCyan = [&](const QImage& s) {
    for (int x = window.left(); x < window.right(); ++x) {
      const QRgb c = s.pixel(x, row);
      if (qRed(c) < 60 && qGreen(c) > 150 && qBlue(c) > 150) return x;
    }
    return -1;
  };
  ASSERT_EQ(RunSender({QStringLiteral("/Zoom200Action")}), 0);
  ASSERT_TRUE(WaitForLog(player, QStringLiteral("panel 0: ズーム: 200%")));
  // 1440 pixels wide, centred: the cyan bar starts near the window's left edge.
  const QImage zoomed = ScreenWhen([&](const QImage& s) { return firstCyan(s) >= 0 && firstCyan(s) < window.left() + 150; });
  const int before = firstCyan(zoomed);
  ASSERT_GE(before, 0);
  ASSERT_EQ(RunSender({QStringLiteral("/VideoLeftAction"), QStringLiteral("/VideoLeftAction"),
                       QStringLiteral("/VideoLeftAction")}),
            0);
  ASSERT_TRUE(WaitForLog(player, QStringLiteral("panel 0: 映像移動")));
  // More of the left side shows: the bars move right, about 32 pixels a step.
  const QImage panned = ScreenWhen([&](const QImage& s) { return firstCyan(s) > before + 60; });
  EXPECT_GT(firstCyan(panned), before + 60) << before;
  EXPECT_LT(firstCyan(panned), before + 130) << before;
  EXPECT_TRUE(Exit(player));
}

// The window follows the picture: a zoom of 50 % of the 720×405 picture
// makes the display panel exactly 360×202, its centre kept.
TEST_F(PictureE2E, TheWindowFollowsThePictureWhenItsZoomChanges) {
  ASSERT_FALSE(GreenClip().isEmpty());
  WriteGeneral("AutoSizeForm=1");
  QProcess& player = Start({QStringLiteral("green.mkv")});
  ASSERT_TRUE(WaitForLog(player, QStringLiteral("panel 0: 再生中"), 60000)) << Log(player).toStdString();
  ASSERT_TRUE(WaitFor([&] { return WindowRect().isValid(); }, 10000));
  const QPoint centre = GreenRect(ScreenWhen([](const QImage& s) { return !GreenRect(s).isEmpty(); })).center();
  ASSERT_EQ(RunSender({QStringLiteral("/Zoom50Action")}), 0);
  ASSERT_TRUE(WaitForLog(player, QStringLiteral("display area: 360x202")));
  const QImage screen = ScreenWhen([](const QImage& s) { return GreenRect(s).size() == QSize(360, 202); });
  const QRect picture = GreenRect(screen);
  EXPECT_EQ(picture.size(), QSize(360, 202));
  EXPECT_LE((picture.center() - centre).manhattanLength(), 4);
  // The window is as wide as the picture.
  EXPECT_EQ(WindowRect().width(), 360);
  EXPECT_TRUE(Exit(player));
}

// The drag starts from its action and follows the pointer while a button is
// held: 100 pixels up enlarge the picture by 1.005 to the 101st.
TEST_F(PictureE2E, AZoomDragEnlargesThePictureAsThePointerGoesUp) {
  ASSERT_FALSE(GreenClip().isEmpty());
  WriteTallWindow();
  QProcess& player = Start({QStringLiteral("green.mkv")});
  ASSERT_TRUE(WaitForLog(player, QStringLiteral("panel 0: 再生中"), 60000)) << Log(player).toStdString();
  const QRect window = WindowRect();
  ASSERT_TRUE(window.isValid());
  const QString centre = QStringLiteral("mousemove %1 %2").arg(window.center().x()).arg(window.center().y());
  ASSERT_EQ(X()->Run(QStringLiteral("xdotool"), centre), QString());
  ASSERT_EQ(RunSender({QStringLiteral("/ZoomDragAction")}), 0);
  ASSERT_TRUE(WaitForLog(player, QStringLiteral("panel 0: ズーム: 111%")));
  const qsizetype from = Log(player).size();
  for (const char* step : {"mousedown 1", "mousemove_relative -- 0 -100", "mouseup 1"})
    ASSERT_EQ(X()->Run(QStringLiteral("xdotool"), QLatin1String(step)), QString()) << step;
  EXPECT_TRUE(WaitForLog(player, QStringLiteral("panel 0: ズーム: 18"), 10000, from)) << Log(player).toStdString();
  EXPECT_TRUE(Exit(player));
}

TEST_F(PictureE2E, FullScreenCoversTheScreenWithoutControlsAndGivesTheWindowBack) {
  ASSERT_FALSE(GreenClip().isEmpty());
  WriteGeneral("FullScreenOption=7");
  QProcess& player = Start({QStringLiteral("green.mkv")});
  ASSERT_TRUE(WaitForLog(player, QStringLiteral("panel 0: 再生中"), 60000)) << Log(player).toStdString();
  ASSERT_TRUE(WaitFor([&] { return WindowRect().isValid(); }, 10000));
  const QRect windowed = WindowRect();
  ASSERT_EQ(RunSender({QStringLiteral("/FullScreenAction")}), 0);
  // The picture takes the screen's shape: green everywhere but the message.
  const auto covered = [](const QImage& s) {
    int green = 0, all = 0;
    for (int y = 0; y < s.height(); y += 8)
      for (int x = 0; x < s.width(); x += 8, ++all) green += Green(s.pixel(x, y)) ? 1 : 0;
    return green > all * 97 / 100;
  };
  const QImage full = ScreenWhen(covered);
  EXPECT_TRUE(covered(full));
  // No menu bar, no status bar: the corners are the picture.
  EXPECT_TRUE(Green(full.pixel(full.width() - 3, 3)));
  EXPECT_TRUE(Green(full.pixel(full.width() - 3, full.height() - 3)));
  EXPECT_TRUE(Green(full.pixel(3, full.height() - 3)));

  ASSERT_EQ(RunSender({QStringLiteral("/FullScreenAction")}), 0);
  ASSERT_TRUE(WaitForLog(player, QStringLiteral("panel 0: フルスクリーン解除")));
  EXPECT_TRUE(WaitFor([&] { return WindowRect() == windowed; }, 10000))
      << windowed.x() << "," << windowed.y() << " " << WindowRect().x() << "," << WindowRect().y();
  // The video's own shape again, inside the window.
  const QImage back = ScreenWhen([&](const QImage& s) { return windowed.contains(GreenRect(s)); });
  const QRect picture = GreenRect(back);
  EXPECT_TRUE(windowed.contains(picture));
  EXPECT_NEAR(double(picture.width()) / picture.height(), 16.0 / 9, 0.02);
  EXPECT_TRUE(Exit(player));
}

}  // namespace
}  // namespace lorvo
