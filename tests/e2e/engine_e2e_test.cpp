// The engine in the real program: starts that survive the window being
// resized while their first frames are on the way, the seek bar under the
// mouse, and an address that never answers while the window goes on.
#include <QRegularExpression>
#include <QTcpServer>

#include "program_fixture.h"

namespace lorvo {
namespace {

class EngineE2E : public test::ProgramE2E {
 protected:
  // A WebM clip of `frames` frames at 25 per second in the given size; empty on failure.
  QString MakeSizedClip(const QString& name, int frames, const QString& pattern, QSize size) {
    QProcess make;
    make.start(QStringLiteral("gst-launch-1.0"),
               {QStringLiteral("-q"), QStringLiteral("videotestsrc"), QStringLiteral("pattern=") + pattern,
                QStringLiteral("num-buffers=%1").arg(frames), QStringLiteral("!"),
                QStringLiteral("video/x-raw,width=%1,height=%2,framerate=25/1").arg(size.width()).arg(size.height()),
                QStringLiteral("!"), QStringLiteral("vp8enc"), QStringLiteral("deadline=1"), QStringLiteral("!"),
                QStringLiteral("webmmux"), QStringLiteral("!"), QStringLiteral("filesink"),
                QStringLiteral("location=") + media_ + name});
    return make.waitForFinished(60000) && make.exitCode() == 0 ? name : QString();
  }

  // The program's main window on the private X server, empty until it is shown.
  QString MainWindow(QProcess& p) {
    return X()->Query(QStringLiteral("xdotool"), QStringLiteral("search --onlyvisible --pid %1 --name .").arg(p.processId()))
        .section(u'\n', 0, 0)
        .trimmed();
  }

  // Milliseconds of the elapsed time the time panel showed last after `from`, -1 when none.
  int ShownElapsed(QProcess& p, qsizetype from) {
    static const QRegularExpression panel(QStringLiteral("panel 1: (\\d+):(\\d\\d)/"));
    int elapsed = -1;
    for (auto match = panel.globalMatch(Log(p).mid(from)); match.hasNext();) {
      const QRegularExpressionMatch m = match.next();
      elapsed = (m.captured(1).toInt() * 60 + m.captured(2).toInt()) * 1000;
    }
    return elapsed;
  }
};

TEST_F(EngineE2E, NoStartAbortsWhileTheWindowIsResizedDuringItsFirstFrames) {
  if (!UseXServer({"xdotool"})) GTEST_SKIP() << "Xvfb or xdotool is not installed";
  // 25 clips of different pictures and sizes, each started four times: 100
  // starts, played through one after another until the program closes.
  const QString patterns[] = {QStringLiteral("smpte"), QStringLiteral("ball"), QStringLiteral("snow"),
                              QStringLiteral("checkers-8"), QStringLiteral("gradient")};
  const QSize sizes[] = {{160, 120}, {320, 240}, {176, 144}, {352, 288}, {240, 136}};
  QStringList clips;
  for (int i = 0; i < 25; ++i) {
    clips << MakeSizedClip(QStringLiteral("c%1.webm").arg(i, 2, 10, QLatin1Char('0')), 5, patterns[i % 5],
                           sizes[i / 5]);
    ASSERT_FALSE(clips.last().isEmpty());
  }
  constexpr int kStarts = 100;
  QStringList list;
  while (list.size() < kStarts) list << clips;
  WriteGeneral("PlayMode=5");

  QProcess& player = Start(list);
  // Sizes that change the display's width and height and its aspect.
  const QStringList windowSizes = {QStringLiteral("640 480"), QStringLiteral("500 420"), QStringLiteral("820 380"),
                                   QStringLiteral("420 600")};
  int resizes = 0;
  QString window;
  const bool finished = WaitFor([&] {
    Log(player);  // keeps the pipe drained
    if (window.isEmpty()) window = MainWindow(player);
    if (!window.isEmpty())
      X()->Run(QStringLiteral("xdotool"),
               QStringLiteral("windowsize ") + window + u' ' + windowSizes[resizes++ % windowSizes.size()]);
    // Reading the log may already have seen the end.
    return player.state() == QProcess::NotRunning || player.waitForFinished(10);
  }, 240000);
  const QString log = Log(player);
  ASSERT_TRUE(finished) << log.right(4000).toStdString();
  EXPECT_EQ(player.exitStatus(), QProcess::NormalExit);
  EXPECT_GT(resizes, kStarts);
  EXPECT_EQ(log.count(QStringLiteral("opening: ")), kStarts);
  EXPECT_EQ(log.count(QStringLiteral("state: 6")), kStarts) << log.right(4000).toStdString();
  EXPECT_EQ(log.count(QStringLiteral("state: 3")), 0);
  EXPECT_EQ(log.count(QStringLiteral("error: ")), 0) << log.right(4000).toStdString();
}

TEST_F(EngineE2E, AClickOnTheSeekBarOfAPausedTrackMovesThereAndShowsTheTime) {
  if (!UseXServer({"xdotool"})) GTEST_SKIP() << "Xvfb or xdotool is not installed";
  ASSERT_FALSE(MakeClip(QStringLiteral("e/ten.webm"), 250).isEmpty());
  QProcess& player = Start({QStringLiteral("e/ten.webm")});
  ASSERT_TRUE(WaitFor([&] { return Listening() && Logged(player, QStringLiteral("state: 6")); }, 60000))
      << Log(player).toStdString();
  ASSERT_EQ(RunSender({QStringLiteral("/PauseAction")}), 0);
  ASSERT_TRUE(WaitForLog(player, QStringLiteral("state: 5"))) << Log(player).toStdString();
  const int pausedAt = ShownElapsed(player, 0);
  ASSERT_LT(pausedAt, 5000);

  static const QRegularExpression bar(QStringLiteral("seek bar: QRect\\((-?\\d+),(-?\\d+) (\\d+)x(\\d+)\\)"));
  const QRegularExpressionMatch m = bar.match(Log(player));
  ASSERT_TRUE(m.hasMatch()) << Log(player).toStdString();
  // Three quarters along the bar: about 7.5 s of the 10.
  const int x = m.captured(1).toInt() + m.captured(3).toInt() * 3 / 4;
  const int y = m.captured(2).toInt() + m.captured(4).toInt() / 2;
  const qsizetype from = Log(player).size();
  EXPECT_EQ(X()->Run(QStringLiteral("xdotool"), QStringLiteral("mousemove %1 %2 click 1").arg(x).arg(y)), QString());
  ASSERT_TRUE(WaitFor([&] { return ShownElapsed(player, from) >= 6000; }, 30000)) << Log(player).toStdString();
  EXPECT_LE(ShownElapsed(player, from), 9000);
  EXPECT_FALSE(Log(player).indexOf(QStringLiteral("state: 6"), from) >= 0) << "a click must not resume playback";
  EXPECT_TRUE(Exit(player));
}

TEST_F(EngineE2E, AnAddressThatNeverAnswersLeavesTheWindowFreeToStopOrOpenAnother) {
  // Takes connections and never says a word: the kernel accepts them for it.
  QTcpServer silent;
  ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
  const QString address = QStringLiteral("http://127.0.0.1:%1/live.webm").arg(silent.serverPort());
  ASSERT_FALSE(MakeClip(QStringLiteral("e/local.webm"), 250).isEmpty());

  QProcess& player = Start({address});
  ASSERT_TRUE(WaitFor([&] { return Listening() && Logged(player, QStringLiteral("state: 1")); }, 60000))
      << Log(player).toStdString();
  // The window takes a later start while the address is still silent (it is
  // given up after 20 s): stop gives it up.
  qsizetype from = Log(player).size();
  ASSERT_EQ(RunSender({QStringLiteral("/StopAction")}), 0);
  EXPECT_TRUE(WaitForLog(player, QStringLiteral("state: 0"), 10000, from)) << Log(player).toStdString();

  // Opened again, it gives way to another track.
  from = Log(player).size();
  ASSERT_EQ(RunSender({address}), 0);
  ASSERT_TRUE(WaitForLog(player, QStringLiteral("state: 1"), 10000, from)) << Log(player).toStdString();
  from = Log(player).size();
  ASSERT_EQ(RunSender({QStringLiteral("e/local.webm")}), 0);
  EXPECT_TRUE(WaitForLog(player, QStringLiteral("state: 6"), 10000, from)) << Log(player).toStdString();
  EXPECT_FALSE(Logged(player, QStringLiteral("state: 3"))) << "an address given up is not broken";

  // And closing the window while an address waits closes at once.
  ASSERT_EQ(RunSender({address}), 0);
  EXPECT_TRUE(Exit(player));
}

}  // namespace
}  // namespace lorvo
