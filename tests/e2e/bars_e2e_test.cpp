// The window's bars in the real program on a private X server with a window
// manager: with the controls hiding themselves the picture covers the
// window, and the pointer at the bottom edge brings the status bar back.
#include <QElapsedTimer>

#include "program_fixture.h"

namespace lorvo {
namespace {

class BarsE2E : public test::ProgramE2E {
 protected:
  bool StartDesktop() {
    return UseXServer({"openbox", "xdotool", "xwininfo"}, QStringLiteral("1024x768x24")) &&
           X()->StartWindowManager();
  }
  bool Run(const QString& arguments) { return X()->Run(QStringLiteral("xdotool"), arguments).isEmpty(); }

  static bool Green(QRgb c) { return qGreen(c) > 150 && qRed(c) < 80 && qBlue(c) < 80; }
  // The share of green pixels in `area` of the screen.
  static double GreenShare(const QImage& screen, const QRect& area) {
    int green = 0, all = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) {
        if (!screen.rect().contains(x, y)) continue;
        ++all;
        green += Green(screen.pixel(x, y)) ? 1 : 0;
      }
    return all ? double(green) / all : 0;
  }
};

TEST_F(BarsE2E, HiddenControlsLeaveThePictureTheWholeWindowAndTheBottomEdgeBringsTheStatusBar) {
  if (!StartDesktop()) GTEST_SKIP() << "Xvfb, openbox, xdotool or xwininfo is missing";
  WriteSettings("[System]\r\nVersion=\"3.0.0.0\"\r\n\r\n[Control]\r\nWidth=640\r\nHeight=480\r\nFullDisplay=1\r\n");
  ASSERT_FALSE(MakeClip(QStringLiteral("green.webm"), 1500, QStringLiteral("green"))
                   .isEmpty());
  QProcess& player = Start({QStringLiteral("green.webm")});
  ASSERT_TRUE(WaitForLog(player, QStringLiteral("panel 0: 再生中"), 60000)) << Log(player).toStdString();
  const std::optional<ShownWindow> found = FindWindow(player);
  ASSERT_TRUE(found) << Log(player).toStdString();
  const QString window = found->Id;
  ASSERT_TRUE(Run(QStringLiteral("windowactivate --sync ") + window));
  ASSERT_TRUE(Run(QStringLiteral("mousemove --window %1 --sync 320 240").arg(window)));
  const int left = found->Client.x(), top = found->Client.y();
  const int width = found->Client.width(), height = found->Client.height();
  const QRect topStrip(left + 20, top + 2, width - 40, 12);
  const QRect bottomStrip(left + 20, top + height - 12, width - 40, 10);

  // The picture covers the menus and the status bar.
  QImage screen = ScreenWhen([&](const QImage& s) { return GreenShare(s, topStrip) > 0.95 && GreenShare(s, bottomStrip) > 0.95; });
  EXPECT_GT(GreenShare(screen, topStrip), 0.95);
  EXPECT_GT(GreenShare(screen, bottomStrip), 0.95);

  // At the bottom edge the status bar comes in front within a second or so.
  ASSERT_TRUE(Run(QStringLiteral("mousemove --window %1 --sync 320 %2").arg(window).arg(height - 3)));
  QElapsedTimer shown;
  shown.start();
  screen = ScreenWhen([&](const QImage& s) { return GreenShare(s, bottomStrip) < 0.2; }, 10000);
  EXPECT_LT(GreenShare(screen, bottomStrip), 0.2) << "the status bar did not come";
  EXPECT_LT(shown.elapsed(), 3000);
  EXPECT_GT(GreenShare(screen, topStrip), 0.95) << "the menus stay under the picture";

  // Away from it, the picture covers it again.
  ASSERT_TRUE(Run(QStringLiteral("mousemove --window %1 --sync 320 240").arg(window)));
  screen = ScreenWhen([&](const QImage& s) { return GreenShare(s, bottomStrip) > 0.95; }, 10000);
  EXPECT_GT(GreenShare(screen, bottomStrip), 0.95);
}

}  // namespace
}  // namespace lorvo
