// Mouse gestures on the video of the real program, on a private X server
// with a window manager and a private session bus, driven by xdotool as a
// person's mouse: the wheel changes the volume (read back by a desktop's
// MPRIS client), a right-button stroke upwards runs its binding, and in full
// screen the cursor leaves the picture once the mouse rests.
#include <QDeadlineTimer>
#include <QElapsedTimer>

#include "program_fixture.h"

namespace lorvo {
namespace {

class MouseE2E : public test::ProgramE2E {
 protected:
  bool StartDesktop() {
    return UseXServer({"openbox", "xdotool", "xprop", "dbus-daemon", "playerctl"},
                      QStringLiteral("1280x800x24")) &&
           X()->StartWindowManager() && !UsePrivateBus().isEmpty();
  }
  QString Xdotool(const QString& arguments) { return X()->Query(QStringLiteral("xdotool"), arguments).trimmed(); }
  bool Run(const QString& arguments) { return X()->Run(QStringLiteral("xdotool"), arguments).isEmpty(); }

  // Any pixel darker than the white picture around the pointer, as the
  // screenshot draws the pointer.
  static bool DarkNear(const QImage& screen, const QPoint& at) {
    for (int y = at.y() - 2; y < at.y() + 20; ++y)
      for (int x = at.x() - 2; x < at.x() + 20; ++x)
        if (screen.rect().contains(x, y) && qGray(screen.pixel(x, y)) < 100) return true;
    return false;
  }
  double Volume() { return Playerctl({QStringLiteral("volume")}).value_or(QStringLiteral("-1")).toDouble(); }
};

TEST_F(MouseE2E, TheWheelAndARightStrokeRunTheirBindingsAndTheCursorHidesInFullScreen) {
  if (!StartDesktop()) GTEST_SKIP() << "Xvfb, openbox, xdotool, xprop, dbus-daemon or playerctl is missing";
  // The bindings as the settings file keeps them, arrows in the stored code page.
  WriteSettings(
      "[System]\r\nVersion=\"3.0.0.0\"\r\n\r\n[Control]\r\nWidth=800\r\nHeight=600\r\n\r\n[Mouse]\r\nCount=3\r\n"
      "Item0Gesture=\"R\x81\xaa\"\r\nItem0Action=\"FullScreenAction\"\r\n"
      "Item1Gesture=\"W\x81\xaa\"\r\nItem1Action=\"VolumeUpAction\"\r\n"
      "Item2Gesture=\"W\x81\xab\"\r\nItem2Action=\"VolumeDownAction\"\r\n");
  ASSERT_FALSE(MakeClip(QStringLiteral("white.webm"), 1500, QStringLiteral("white")).isEmpty());
  QProcess& player = Start({QStringLiteral("white.webm")});
  ASSERT_TRUE(WaitForLog(player, QStringLiteral("panel 0: 再生中"), 60000)) << Log(player).toStdString();
  QString window;
  ASSERT_TRUE(WaitFor([&] {
    window = Xdotool(QStringLiteral("search --onlyvisible --pid %1 --name .").arg(player.processId())).section(u'\n', 0, 0);
    return !window.isEmpty();
  }, 60000));
  ASSERT_TRUE(Run(QStringLiteral("windowactivate --sync ") + window));
  ASSERT_TRUE(Run(QStringLiteral("mousemove --window %1 --sync 400 300").arg(window)));

  // One notch forward turns the volume up, one backward down again.
  ASSERT_TRUE(WaitFor([&] { return Playerctl({QStringLiteral("volume"), QStringLiteral("0.5")}) && Volume() == 0.5; },
                      30000));
  ASSERT_TRUE(Run(QStringLiteral("click 4")));
  EXPECT_TRUE(WaitFor([&] { return Volume() > 0.5; }, 10000)) << Volume();
  const double raised = Volume();
  ASSERT_TRUE(Run(QStringLiteral("click 5")));
  EXPECT_TRUE(WaitFor([&] { return Volume() < raised; }, 10000)) << Volume();

  // The right button held and the mouse moved upwards: "R↑", full screen.
  const auto fullScreen = [&] {
    return X()->Query(QStringLiteral("xprop"), QStringLiteral("-id ") + window + QStringLiteral(" _NET_WM_STATE"))
        .contains(QStringLiteral("_NET_WM_STATE_FULLSCREEN"));
  };
  EXPECT_FALSE(fullScreen());
  ASSERT_TRUE(Run(QStringLiteral("mousedown 3")));
  for (int step = 0; step < 6; ++step) ASSERT_TRUE(Run(QStringLiteral("mousemove_relative --sync -- 0 -10")));
  ASSERT_TRUE(Run(QStringLiteral("mouseup 3")));
  ASSERT_TRUE(WaitFor(fullScreen, 20000)) << Log(player).toStdString();

  // In full screen a resting cursor hides over the picture after three
  // seconds; moved, it is there at once.
  const QPoint centre(640, 400);
  ASSERT_TRUE(Run(QStringLiteral("mousemove --sync 640 400")));
  ASSERT_TRUE(Run(QStringLiteral("mousemove_relative --sync -- 3 3")));
  QElapsedTimer rested;
  rested.start();
  const QImage moved = Screenshot(tmp_.File(QStringLiteral("moved.png")));
  const qint64 firstShot = rested.elapsed();
  ASSERT_FALSE(moved.isNull());
  if (firstShot < 2500) EXPECT_TRUE(DarkNear(moved, centre + QPoint(3, 3))) << "the pointer shows after a move";
  const QImage rest = ScreenWhen([&](const QImage& s) { return !DarkNear(s, centre + QPoint(3, 3)); }, 15000);
  EXPECT_FALSE(DarkNear(rest, centre + QPoint(3, 3))) << "the pointer stays over the picture";
  EXPECT_GE(rested.elapsed(), 2500) << "hidden before the cursor rested";
}

}  // namespace
}  // namespace lorvo
