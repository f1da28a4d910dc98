// The real program ended from outside: the signals a desktop, a terminal or a
// service manager sends and the loss of the display close it as its own exit
// command does, so the next start finds everything saved and asks nothing.
#include <signal.h>

#include "program_fixture.h"

namespace lorvo {
namespace {

class ProcessEndE2E : public test::ProgramE2E {
 protected:
  // Starts the player on a ten-second clip and waits until it plays.
  QProcess& StartPlaying() {
    clip_ = MakeClip(QStringLiteral("e/end.webm"), 250);
    EXPECT_FALSE(clip_.isEmpty());
    QProcess& player = Start({QStringLiteral("e/end.webm")});
    EXPECT_TRUE(WaitFor([&] { return Listening() && Logged(player, QStringLiteral("state: 6")); }, 60000))
        << Log(player).toStdString();
    return player;
  }

  // What a close saves: the normal end, the list, the history and the play state.
  void ExpectSaved() {
    const QByteArray settings = Settings();
    EXPECT_TRUE(settings.contains("ExitSuccess=1")) << settings.toStdString();
    EXPECT_TRUE(settings.contains("[Play]")) << settings.toStdString();
    EXPECT_TRUE(tmp_.Read(QStringLiteral("program/Playlist.m3u")).contains("end.webm"));
    EXPECT_TRUE(tmp_.Read(QStringLiteral("program/History.his")).contains("end.webm"));
  }

  // The next start restores the list without asking about the last run.
  void ExpectNormalRestart() {
    QProcess& again = Start({});
    EXPECT_TRUE(WaitFor([&] { return Logged(again, QStringLiteral("entry: ") + clip_); }, 30000))
        << Log(again).toStdString();
    EXPECT_FALSE(Logged(again, QStringLiteral("question: failed exit"))) << Log(again).toStdString();
  }

  QString clip_;
};

struct Ending {
  const char* name;
  int signal;
};

class SignalEndE2E : public ProcessEndE2E, public ::testing::WithParamInterface<Ending> {};

TEST_P(SignalEndE2E, ClosesThePlayerAsItsExitCommandDoes) {
  QProcess& player = StartPlaying();
  ASSERT_EQ(::kill(static_cast<pid_t>(player.processId()), GetParam().signal), 0);
  ASSERT_TRUE(player.waitForFinished(30000)) << Log(player).toStdString();
  EXPECT_EQ(player.exitStatus(), QProcess::NormalExit) << Log(player).toStdString();
  EXPECT_EQ(player.exitCode(), 0);
  ExpectSaved();
  ExpectNormalRestart();
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalEndE2E,
                         ::testing::Values(Ending{"Term", SIGTERM}, Ending{"Int", SIGINT}, Ending{"Hup", SIGHUP}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProcessEndE2E, ASignalWhileADialogIsOpenClosesTheDialogAndThePlayer) {
  // The last run did not end normally: the first paint stops on its question.
  WriteSettings("[System]\r\nVersion=\"3.0.0.0\"\r\nExitSuccess=0\r\n");
  QProcess& player = Start({});
  ASSERT_TRUE(WaitForLog(player, QStringLiteral("question: failed exit"))) << Log(player).toStdString();
  ::kill(static_cast<pid_t>(player.processId()), SIGTERM);
  ASSERT_TRUE(player.waitForFinished(30000)) << Log(player).toStdString();
  EXPECT_EQ(player.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(player.exitCode(), 0);
  EXPECT_TRUE(Settings().contains("ExitSuccess=1")) << Settings().toStdString();
}

TEST_F(ProcessEndE2E, LosingTheDisplayClosesThePlayerAsItsExitCommandDoes) {
  if (!UseXServer()) GTEST_SKIP() << "needs Xvfb";
  QProcess& player = StartPlaying();
  X()->Stop();
  ASSERT_TRUE(player.waitForFinished(30000)) << Log(player).toStdString();
  // The toolkit ends the process itself, with its own exit code.
  EXPECT_EQ(player.exitStatus(), QProcess::NormalExit) << Log(player).toStdString();
  ExpectSaved();
}

TEST_F(ProcessEndE2E, OnlyAnEndWithoutClosingLeadsToTheQuestion) {
  QProcess& player = StartPlaying();
  ::kill(static_cast<pid_t>(player.processId()), SIGKILL);
  ASSERT_TRUE(player.waitForFinished(30000));
  EXPECT_TRUE(Settings().contains("ExitSuccess=0")) << Settings().toStdString();
  QProcess& again = Start({});
  EXPECT_TRUE(WaitForLog(again, QStringLiteral("question: failed exit"))) << Log(again).toStdString();
}

}  // namespace
}  // namespace lorvo
