// The player window in a real process on a private X server: it shows the
// video it plays, later starts act on it, and a run killed while playing is
// noticed at the next start.
#include <signal.h>

#include <QRegularExpression>

#include "program_fixture.h"

namespace lorvo {
namespace {

class PlayerWindowE2E : public test::ProgramE2E {
 protected:
  void SetUp() override {
    ProgramE2E::SetUp();
    if (!UseXServer({"xdotool"})) GTEST_SKIP() << "Xvfb or xdotool is not installed";
  }

  // Yellow of the colour bars, as the window paints the generated video.
  static int YellowPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        if (c.red() > 150 && c.green() > 150 && c.blue() < 60) ++count;
      }
    return count;
  }
};

TEST_F(PlayerWindowE2E, ShowsTheVideoItPlaysAndTheSeekBarMoves) {
  ASSERT_FALSE(MakeClip(QStringLiteral("e/bars.webm"), 250).isEmpty());
  QProcess& player = Start({QStringLiteral("e/bars.webm")});
  ASSERT_TRUE(WaitForLog(player, QStringLiteral("panel 0: 再生中"), 60000)) << Log(player).toStdString();
  EXPECT_TRUE(WaitForLog(player, QStringLiteral("title: bars")));
  // Position and length, then the position moving on.
  EXPECT_TRUE(WaitForLog(player, QStringLiteral("panel 1: 00:00/00:10")));
  EXPECT_TRUE(WaitForLog(player, QStringLiteral("panel 1: 00:02/00:10"), 60000)) << Log(player).toStdString();
  EXPECT_TRUE(WaitForLog(player, QStringLiteral("panel 2: 1/1")));

  const QImage screen = Screenshot(tmp_.File(QStringLiteral("playing.png")));
  ASSERT_FALSE(screen.isNull());
  // The colour bars are drawn scaled into the display: a good part of it yellow.
  EXPECT_GT(YellowPixels(screen), 2000);
  EXPECT_TRUE(Exit(player));
}

// A selection given on the command line loops: for six seconds of playing,
// the time shown stays from 2 to 4 seconds and comes back to 2.
TEST_F(PlayerWindowE2E, ASelectionFromTheCommandLineRepeatsInsideItself) {
  ASSERT_FALSE(MakeClip(QStringLiteral("e/loop.webm"), 250).isEmpty());
  QProcess& player = Start({QStringLiteral("e/loop.webm"), QStringLiteral("/SelStart"), QStringLiteral("2000"),
                            QStringLiteral("/SelEnd"), QStringLiteral("4000")});
  ASSERT_TRUE(WaitForLog(player, QStringLiteral("panel 0: 再生中"), 60000)) << Log(player).toStdString();
  const qsizetype from = Log(player).size();
  QDeadlineTimer sixSeconds(6000);
  while (!sixSeconds.hasExpired()) QThread::msleep(100);
  static const QRegularExpression panel(QStringLiteral("panel 1: 00:(\\d\\d)/00:10"));
  QList<int> seconds;
  for (auto match = panel.globalMatch(Log(player).mid(from)); match.hasNext();) seconds << match.next().captured(1).toInt();
  ASSERT_GE(seconds.size(), 3) << Log(player).toStdString();
  for (int second : seconds) EXPECT_TRUE(second >= 2 && second <= 4) << second;
  // It went round: 2 seconds shown again after a later time.
  EXPECT_GE(seconds.count(2), 2) << Log(player).toStdString();
  EXPECT_TRUE(Exit(player));
}

TEST_F(PlayerWindowE2E, LaterStartsHandOverAFilePauseAndSeek) {
  ASSERT_FALSE(MakeClip(QStringLiteral("e/first.webm"), 250).isEmpty());
  ASSERT_FALSE(MakeClip(QStringLiteral("f/second.webm"), 250).isEmpty());
  QProcess& player = Start({QStringLiteral("e/first.webm")});
  ASSERT_TRUE(WaitFor([&] { return Listening() && Logged(player, QStringLiteral("panel 0: 再生中")); }, 60000))
      << Log(player).toStdString();

  // Another file handed over opens and plays in the running window.
  qsizetype from = Log(player).size();
  EXPECT_EQ(RunSender({QStringLiteral("f/second.webm")}), 0);
  EXPECT_TRUE(WaitForLog(player, QStringLiteral("title: second"), 30000, from)) << Log(player).toStdString();
  EXPECT_TRUE(WaitForLog(player, QStringLiteral("state: 6"), 30000, from));

  // An action by its name pauses; a seek handed over moves the paused track.
  from = Log(player).size();
  EXPECT_EQ(RunSender({QStringLiteral("/PauseAction")}), 0);
  EXPECT_TRUE(WaitForLog(player, QStringLiteral("panel 0: 一時停止"), 30000, from)) << Log(player).toStdString();
  from = Log(player).size();
  EXPECT_EQ(RunSender({QStringLiteral("/Seek"), QStringLiteral("7000")}), 0);
  EXPECT_TRUE(WaitForLog(player, QStringLiteral("panel 1: 00:07/00:10"), 30000, from)) << Log(player).toStdString();
  EXPECT_FALSE(Log(player).indexOf(QStringLiteral("state: 6"), from) >= 0) << "the seek must not resume playback";
  EXPECT_TRUE(Exit(player));
}

TEST_F(PlayerWindowE2E, AFileWithAnExitActionOpensItAndClosesThroughTheSave) {
  const QString clip = MakeClip(QStringLiteral("e/short.webm"), 50);
  ASSERT_FALSE(clip.isEmpty());
  QProcess& player = Start({QStringLiteral("e/short.webm"), QStringLiteral("/ExitAction")});
  ASSERT_TRUE(player.waitForFinished(60000)) << Log(player).toStdString();
  EXPECT_EQ(player.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(player.exitCode(), 0);
  EXPECT_TRUE(Logged(player, QStringLiteral("entry: ") + clip)) << Log(player).toStdString();
  EXPECT_TRUE(tmp_.Read(QStringLiteral("program/Playlist.m3u")).contains("short.webm"));
  EXPECT_TRUE(Settings().contains("ExitSuccess=1"));
}

TEST_F(PlayerWindowE2E, ARunKilledWhilePlayingIsAskedAboutAndNotRestored) {
  ASSERT_FALSE(MakeClip(QStringLiteral("e/killed.webm"), 250).isEmpty());
  QProcess& first = Start({QStringLiteral("e/killed.webm")});
  ASSERT_TRUE(WaitForLog(first, QStringLiteral("state: 6"), 60000)) << Log(first).toStdString();
  ::kill(static_cast<pid_t>(first.processId()), SIGKILL);
  ASSERT_TRUE(first.waitForFinished(10000));
  ASSERT_TRUE(Settings().contains("ExitSuccess=0"));

  QProcess& next = Start({});
  ASSERT_TRUE(WaitForLog(next, QStringLiteral("question: failed exit"), 60000)) << Log(next).toStdString();
  // The question is a modal box beside the window, with OK the default:
  // Return answers it once it has the focus.
  const QString search = QStringLiteral("search --onlyvisible --pid %1 --name .").arg(next.processId());
  QString box;
  ASSERT_TRUE(WaitFor([&] {
    const QStringList windows = X()->Query(QStringLiteral("xdotool"), search).split(u'\n', Qt::SkipEmptyParts);
    box = windows.size() >= 2 ? windows.last() : QString();
    return !box.isEmpty();
  }, 30000));
  EXPECT_EQ(X()->Run(QStringLiteral("xdotool"), QStringLiteral("windowfocus ") + box), QString());
  EXPECT_EQ(X()->Run(QStringLiteral("xdotool"), QStringLiteral("key Return")), QString());
  EXPECT_TRUE(WaitFor([&] { return X()->Query(QStringLiteral("xdotool"), search).count(u'\n') == 1; }, 30000));
  // Neither the list nor the track of the killed run comes back.
  QThread::msleep(1000);
  EXPECT_FALSE(Logged(next, QStringLiteral("entry: "))) << Log(next).toStdString();
  EXPECT_FALSE(Logged(next, QStringLiteral("state: 6")));
  EXPECT_TRUE(Exit(next));
  EXPECT_TRUE(Settings().contains("ExitSuccess=1"));
}

}  // namespace
}  // namespace lorvo
