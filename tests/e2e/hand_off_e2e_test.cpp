// The real program in real processes: one instance, the hand-off, and a lock
// that a killed instance does not leave behind.
#include <signal.h>

#include <QLocalSocket>

#include "program_fixture.h"

namespace lorvo {
namespace {

class HandOffE2E : public test::ProgramE2E {
 protected:
  void SetUp() override {
    ProgramE2E::SetUp();
    // Each file in a folder of its own: opening one file lists its whole folder.
    for (const char* name : {"a", "b", "c", "d"})
      tmp_.Write(QStringLiteral("media/%1/%1.mp4").arg(QLatin1String(name)), "x");
  }

  // `name` is one of a, b, c, d.
  bool HasEntry(QProcess& p, const QString& name) {
    return Log(p).contains(QStringLiteral("entry: %1%2/%2.mp4").arg(media_, name));
  }
};

TEST_F(HandOffE2E, SecondStartHandsOverAndExitsAfterProcessing) {
  QProcess& first = Start({QStringLiteral("a/a.mp4")});
  ASSERT_TRUE(WaitFor([&] { return Listening() && HasEntry(first, QStringLiteral("a")); }, 30000))
      << Log(first).toStdString();

  EXPECT_EQ(RunSender({QStringLiteral("b/b.mp4"), QStringLiteral("/Add")}), 0);
  // Logged before the sender was answered: B is in the list by the time it exits.
  EXPECT_TRUE(HasEntry(first, QStringLiteral("b"))) << Log(first).toStdString();
  EXPECT_TRUE(HasEntry(first, QStringLiteral("a")));

  // A start without arguments changes nothing. The sender is answered once
  // its message has been processed, so whatever that logged is there by now.
  const qsizetype before = Log(first).size();
  EXPECT_EQ(RunSender({}), 0);
  EXPECT_EQ(Log(first).size(), before) << Log(first).mid(before).toStdString();
  EXPECT_EQ(first.state(), QProcess::Running);
}

TEST_F(HandOffE2E, MultipleRunsASecondWindow) {
  QProcess& first = Start({QStringLiteral("a/a.mp4")});
  ASSERT_TRUE(WaitFor([&] { return Listening() && HasEntry(first, QStringLiteral("a")); }, 30000));
  QProcess& second = Start({QStringLiteral("/Multiple"), QStringLiteral("c/c.mp4")});
  EXPECT_TRUE(WaitFor([&] { return HasEntry(second, QStringLiteral("c")); }, 30000)) << Log(second).toStdString();
  EXPECT_EQ(second.state(), QProcess::Running);
  EXPECT_FALSE(HasEntry(first, QStringLiteral("c")));
}

TEST_F(HandOffE2E, KilledInstanceLeavesNoLockBehind) {
  QProcess& first = Start({QStringLiteral("a/a.mp4")});
  ASSERT_TRUE(WaitFor([&] { return Listening() && HasEntry(first, QStringLiteral("a")); }, 30000));
  ::kill(static_cast<pid_t>(first.processId()), SIGKILL);
  first.waitForFinished(5000);
  ASSERT_TRUE(Listening());  // the dead instance's socket file is still there
  // The killed run never marked its end as normal, so the next start would ask
  // about it first; this test is about the lock, so the mark is set back.
  QByteArray settings = tmp_.Read(QStringLiteral("program/LorvoPlayer.ini"));
  ASSERT_TRUE(settings.contains("ExitSuccess=0"));
  settings.replace("ExitSuccess=0", "ExitSuccess=1");
  tmp_.Write(QStringLiteral("program/LorvoPlayer.ini"), settings);

  QProcess& next = Start({QStringLiteral("c/c.mp4")});
  ASSERT_TRUE(WaitFor([&] { return HasEntry(next, QStringLiteral("c")); }, 30000)) << Log(next).toStdString();
  // It became the first instance: it listens before it processes its own
  // arguments, so it receives the next hand-off.
  EXPECT_EQ(RunSender({QStringLiteral("/Add"), QStringLiteral("d/d.mp4")}), 0);
  EXPECT_TRUE(HasEntry(next, QStringLiteral("d"))) << Log(next).toStdString();
}

TEST_F(HandOffE2E, PlaysToTheEndAndFindsTheListAgainAfterARestart) {
  // Three seconds of generated video.
  const QString clip = MakeClip(QStringLiteral("e/clip.webm"), 75);
  ASSERT_FALSE(clip.isEmpty());

  QProcess& first = Start({QStringLiteral("e/clip.webm")});
  // Opening, ready, playing, and stopped at the end of the only track.
  ASSERT_TRUE(WaitFor([&] { return Log(first).contains(QStringLiteral("state: 4")); }, 60000)) << Log(first).toStdString();
  const QString log = Log(first);
  EXPECT_LT(log.indexOf(QStringLiteral("state: 2")), log.indexOf(QStringLiteral("state: 6")));
  EXPECT_LT(log.indexOf(QStringLiteral("state: 6")), log.indexOf(QStringLiteral("state: 4")));

  // An action name handed over closes the player, which saves its list.
  EXPECT_EQ(RunSender({QStringLiteral("/Exit")}), 0);
  ASSERT_TRUE(first.waitForFinished(30000));
  EXPECT_EQ(first.exitCode(), 0);
  EXPECT_TRUE(tmp_.Read(QStringLiteral("program/Playlist.m3u")).contains("clip.webm"));
  EXPECT_TRUE(tmp_.Read(QStringLiteral("program/LorvoPlayer.ini")).contains("ExitSuccess=1"));

  QProcess& again = Start({});
  EXPECT_TRUE(WaitFor([&] { return Log(again).contains(QStringLiteral("entry: ") + clip); }, 30000))
      << Log(again).toStdString();
}

TEST_F(HandOffE2E, ARestartResumesWhereAndHowTheTrackWasLeft) {
  const QString clip = MakeClip(QStringLiteral("e/long.webm"), 250);
  ASSERT_FALSE(clip.isEmpty());

  QProcess& first = Start({QStringLiteral("e/long.webm")});
  ASSERT_TRUE(WaitFor([&] { return Listening() && Log(first).contains(QStringLiteral("state: 6")); }, 60000))
      << Log(first).toStdString();
  // Paused at 4.5 s by a later start, then closed by another.
  EXPECT_EQ(RunSender({QStringLiteral("/Pause"), QStringLiteral("4500")}), 0);
  EXPECT_TRUE(WaitFor([&] { return Log(first).contains(QStringLiteral("state: 5")); }, 10000)) << Log(first).toStdString();
  EXPECT_EQ(RunSender({QStringLiteral("/Exit")}), 0);
  ASSERT_TRUE(first.waitForFinished(30000));

  // Paused again, and still at 4.5 s when it is left once more.
  QProcess& again = Start({});
  ASSERT_TRUE(WaitFor([&] { return Listening() && Log(again).contains(QStringLiteral("state: 5")); }, 30000))
      << Log(again).toStdString();
  EXPECT_EQ(RunSender({QStringLiteral("/Exit")}), 0);
  ASSERT_TRUE(again.waitForFinished(30000));
  const QString log = Log(again);
  const qsizetype at = log.indexOf(QStringLiteral("state: 0 position: "));
  ASSERT_GE(at, 0) << log.toStdString();
  const int position = log.mid(at + 19).section(QLatin1Char('\n'), 0, 0).trimmed().toInt();
  EXPECT_NEAR(position, 4500, 300) << log.toStdString();
  EXPECT_FALSE(log.contains(QStringLiteral("state: 6"))) << log.toStdString();
}

TEST_F(HandOffE2E, AStartWhileThePlayerClosesBecomesTheNextPlayer) {
  QProcess& first = Start({QStringLiteral("a/a.mp4")});
  ASSERT_TRUE(WaitFor([&] { return Listening() && HasEntry(first, QStringLiteral("a")); }, 30000))
      << Log(first).toStdString();
  // Held still, so both later starts are waiting in line when it goes on: the
  // first asks it to close, the second gives it a file.
  const pid_t pid = static_cast<pid_t>(first.processId());
  ASSERT_EQ(::kill(pid, SIGSTOP), 0);
  QProcess& exit = Start({QStringLiteral("/Exit")});
  const bool exitWaits = WaitFor([&] { return Connections() == 1; }, 30000);
  QProcess& next = Start({QStringLiteral("c/c.mp4")});
  const bool nextWaits = WaitFor([&] { return Connections() == 2; }, 30000);
  ::kill(pid, SIGCONT);
  ASSERT_TRUE(exitWaits && nextWaits) << Connections();

  ASSERT_TRUE(exit.waitForFinished(30000));
  EXPECT_EQ(exit.exitCode(), 0);
  ASSERT_TRUE(first.waitForFinished(30000));
  EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(first.exitCode(), 0);
  EXPECT_FALSE(HasEntry(first, QStringLiteral("c"))) << Log(first).toStdString();
  // The later start became the player, after the closing one had saved: it
  // finds a normal end and listens for the starts after it.
  ASSERT_TRUE(WaitFor([&] { return Listening() && HasEntry(next, QStringLiteral("c")); }, 30000))
      << Log(next).toStdString();
  EXPECT_EQ(next.state(), QProcess::Running);
  EXPECT_FALSE(Logged(next, QStringLiteral("question: failed exit")));
  EXPECT_EQ(RunSender({QStringLiteral("/Add"), QStringLiteral("d/d.mp4")}), 0);
  EXPECT_TRUE(HasEntry(next, QStringLiteral("d"))) << Log(next).toStdString();
}

TEST_F(HandOffE2E, AHandOffBeforeTheFirstPaintHasFinishedWaitsForIt) {
  if (!UseXServer({"xdotool"})) GTEST_SKIP() << "needs Xvfb and xdotool";
  // The last run did not end normally: the first paint stops on its question.
  WriteSettings("[System]\r\nVersion=\"3.0.0.0\"\r\nExitSuccess=0\r\n");
  QProcess& first = Start({QStringLiteral("a/a.mp4")});
  ASSERT_TRUE(WaitForLog(first, QStringLiteral("question: failed exit"))) << Log(first).toStdString();

  QProcess& sender = Start({QStringLiteral("/Add"), QStringLiteral("b/b.mp4")});
  ASSERT_TRUE(WaitFor([&] { return Connections() == 1; }, 30000));
  // A peer that sends nothing is dropped after the receiver's idle time; once
  // it is gone, a waiting sender has waited longer than that too.
  QLocalSocket idle;
  idle.connectToServer(SocketPath());
  ASSERT_TRUE(idle.waitForConnected(10000));
  EXPECT_TRUE(idle.state() == QLocalSocket::UnconnectedState || idle.waitForDisconnected(30000));
  EXPECT_EQ(sender.state(), QProcess::Running) << "answered before it was processed";

  // The question answered, the start-up goes on and the file handed over is added.
  const QString windows = X()->Query(QStringLiteral("xdotool"),
                                     QStringLiteral("search --sync --onlyvisible --pid %1").arg(first.processId()));
  // The box is the window that came last, on top of the main window.
  const QStringList found = windows.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_GE(found.size(), 2) << windows.toStdString();
  const QString box = found.last();
  EXPECT_EQ(X()->Run(QStringLiteral("xdotool"), QStringLiteral("windowfocus --sync ") + box), QString());
  EXPECT_EQ(X()->Run(QStringLiteral("xdotool"), QStringLiteral("key Return")), QString());
  ASSERT_TRUE(sender.waitForFinished(30000));
  EXPECT_EQ(sender.exitCode(), 0);
  EXPECT_TRUE(HasEntry(first, QStringLiteral("a"))) << Log(first).toStdString();
  EXPECT_TRUE(HasEntry(first, QStringLiteral("b"))) << Log(first).toStdString();
}

TEST_F(HandOffE2E, AStartWithoutADisplayHandsOver) {
  const auto noDisplay = [](QProcessEnvironment& env) {
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) env.remove(QLatin1String(name));
  };
  // Nothing to hand over to: a player cannot start without a display, and says so.
  QProcess& alone = Start({QStringLiteral("a/a.mp4")}, noDisplay);
  ASSERT_TRUE(alone.waitForFinished(30000));
  EXPECT_EQ(alone.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(alone.exitCode(), 1);
  EXPECT_TRUE(Log(alone).contains(QStringLiteral("display"))) << Log(alone).toStdString();

  QProcess& first = Start({QStringLiteral("a/a.mp4")});
  ASSERT_TRUE(WaitFor([&] { return Listening() && HasEntry(first, QStringLiteral("a")); }, 30000))
      << Log(first).toStdString();
  // As from a script, ssh or a system service.
  QProcess& sender = Start({QStringLiteral("/Add"), QStringLiteral("b/b.mp4")}, noDisplay);
  ASSERT_TRUE(sender.waitForFinished(30000));
  EXPECT_EQ(sender.exitStatus(), QProcess::NormalExit) << Log(sender).toStdString();
  EXPECT_EQ(sender.exitCode(), 0);
  EXPECT_TRUE(HasEntry(first, QStringLiteral("b"))) << Log(first).toStdString();
}

TEST_F(HandOffE2E, RegistrationRunClosesItselfAndWritesNothingBack) {
  // A current settings file and lists of an earlier run: a registration-only
  // run loads none of the lists or bindings, so it must leave them all alone.
  const QByteArray settings =
      "[System]\r\nVersion=\"3.0.0.0\"\r\n\r\n[General]\r\nExitSuccess=1\r\n\r\n"
      "[ShortCut]\r\nPlayOrPauseAction=32\r\n\r\n";
  tmp_.Write(QStringLiteral("program/LorvoPlayer.ini"), settings);
  tmp_.Write(QStringLiteral("program/Playlist.m3u"), "#EXTM3U\r\na.mp4\r\n");
  tmp_.Write(QStringLiteral("program/History.his"), "a.mp4\r\n");
  QProcess& run = Start({QStringLiteral("/Multiple"), QStringLiteral("/Reg"), QStringLiteral("NoOpenMenu")});
  ASSERT_TRUE(run.waitForFinished(30000));
  EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(run.exitCode(), 0) << Log(run).toStdString();
  EXPECT_EQ(tmp_.Read(QStringLiteral("program/LorvoPlayer.ini")), settings);
  EXPECT_EQ(tmp_.Read(QStringLiteral("program/Playlist.m3u")), QByteArray("#EXTM3U\r\na.mp4\r\n"));
  EXPECT_EQ(tmp_.Read(QStringLiteral("program/History.his")), QByteArray("a.mp4\r\n"));
  EXPECT_EQ(QDir(program_).entryList(QDir::Files).size(), 4);
}

}  // namespace
}  // namespace lorvo
