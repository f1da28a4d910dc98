// The button bar of the real program on a private X server with a window
// manager: the default row shows its pictures in buttons of the small size,
// and holding the next button fast-forwards, as a desktop's MPRIS client
// reads the position.
#include <QRegularExpression>
#include <QThread>

#include "program_fixture.h"

namespace lorvo {
namespace {

class ButtonBarE2E : public test::ProgramE2E {
 protected:
  bool StartDesktop() {
    return UseXServer({"openbox", "xdotool", "xprop", "dbus-daemon", "playerctl"}, QStringLiteral("1024x768x24")) &&
           X()->StartWindowManager() && !UsePrivateBus().isEmpty();
  }
  QString Xdotool(const QString& arguments) { return X()->Query(QStringLiteral("xdotool"), arguments).trimmed(); }
  bool Run(const QString& arguments) { return X()->Run(QStringLiteral("xdotool"), arguments).isEmpty(); }
  // The screen point of the window's point `at`, found by moving the pointer there.
  QPoint OnScreen(const QString& window, const QPoint& at) {
    if (!Run(QStringLiteral("mousemove --window %1 --sync %2 %3").arg(window).arg(at.x()).arg(at.y()))) return {-1, -1};
    const QString where = Xdotool(QStringLiteral("getmouselocation --shell"));
    static const QRegularExpression xy(QStringLiteral("X=(\\d+)\\s+Y=(\\d+)"));
    const QRegularExpressionMatch m = xy.match(where);
    return m.hasMatch() ? QPoint(m.captured(1).toInt(), m.captured(2).toInt()) : QPoint(-1, -1);
  }
  double Position() { return Playerctl({QStringLiteral("position")}).value_or(QStringLiteral("-1")).toDouble(); }
};

TEST_F(ButtonBarE2E, DefaultBarShowsPicturesAndHoldingNextFastForwards) {
  if (!StartDesktop()) GTEST_SKIP() << "Xvfb, openbox, xdotool, xprop, dbus-daemon or playerctl is missing";
  ASSERT_FALSE(MakeClip(QStringLiteral("long.webm"), 4500).isEmpty());  // three minutes
  QProcess& player = Start({QStringLiteral("long.webm")});
  ASSERT_TRUE(WaitForLog(player, QStringLiteral("state: 6"), 60000)) << Log(player).toStdString();
  QRect next;
  ASSERT_TRUE(WaitFor([&] { return !(next = LoggedRect(player, QStringLiteral("button NextAction"))).isNull(); }, 30000))
      << Log(player).toStdString();
  const QRect bar = LoggedRect(player, QStringLiteral("button bar:"));
  ASSERT_FALSE(bar.isNull());
  EXPECT_EQ(next.size(), QSize(23, 22));
  EXPECT_EQ(LoggedRect(player, QStringLiteral("button StopAction")).size(), QSize(23, 22));
  EXPECT_TRUE(bar.contains(next));
  EXPECT_EQ(Log(player).count(QRegularExpression(QStringLiteral("button \\w+Action QRect"))), 15);

  QString window;
  ASSERT_TRUE(WaitFor([&] {
    window = Xdotool(QStringLiteral("search --onlyvisible --pid %1 --name .").arg(player.processId())).section(u'\n', 0, 0);
    return !window.isEmpty();
  }, 60000));
  ASSERT_TRUE(Run(QStringLiteral("windowactivate --sync ") + window));
  ASSERT_EQ(RunSender({QStringLiteral("/PauseAction")}), 0);
  ASSERT_TRUE(WaitForLog(player, QStringLiteral("state: 5"))) << Log(player).toStdString();

  // The pictures: in each button's square, pixels that differ from the bar's
  // own background (its top left corner), with the pointer away over the video.
  const QPoint origin = OnScreen(window, QPoint(0, 0));
  ASSERT_NE(origin, QPoint(-1, -1));
  ASSERT_NE(OnScreen(window, bar.bottomLeft() + QPoint(200, 150)), QPoint(-1, -1));
  const QImage screen = Screenshot(tmp_.File(QStringLiteral("button-bar.png")));
  ASSERT_FALSE(screen.isNull());
  const QRect onScreen = bar.translated(origin);
  const QRgb background = screen.pixel(onScreen.topLeft() + QPoint(1, 1));
  const auto inked = [&](const QRect& area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x)
        count += qAbs(qGray(screen.pixel(x, y)) - qGray(background)) > 60;
    return count;
  };
  EXPECT_GT(inked(next.translated(origin)), 20) << "the next button shows no picture";
  EXPECT_GT(inked(LoggedRect(player, QStringLiteral("button StopAction")).translated(origin)), 20);
  EXPECT_GT(inked(onScreen), 15 * 20);
  EXPECT_EQ(inked(QRect(onScreen.topLeft(), QSize(2, 2))), 0);

  // Held for two seconds: after half a second a medium skip (5 s) every
  // tenth of a second, far more than one skip; and no next track.
  const double before = Position();
  ASSERT_GE(before, 0);
  ASSERT_NE(OnScreen(window, next.center()), QPoint(-1, -1));
  const qsizetype from = Log(player).size();
  ASSERT_TRUE(Run(QStringLiteral("mousedown 1")));
  QThread::msleep(2000);  // the hold itself is the input
  ASSERT_TRUE(Run(QStringLiteral("mouseup 1")));
  EXPECT_TRUE(WaitFor([&] { return Position() - before > 10.0; }, 10000)) << before << " → " << Position();
  EXPECT_LT(Position(), 179.0);
  EXPECT_FALSE(Log(player).indexOf(QStringLiteral("state: 1"), from) >= 0) << "a hold must not open the next track";
  EXPECT_TRUE(Exit(player)) << Log(player).right(3000).toStdString();
}

}  // namespace
}  // namespace lorvo
