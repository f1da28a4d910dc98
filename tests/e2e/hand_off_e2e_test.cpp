// The real program in real processes: one instance, the hand-off, and a lock
// that a killed instance does not leave behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <memory>

#include "support/temp_folder.h"

namespace lorvo {
namespace {

class HandOffE2E : public ::testing::Test {
 protected:
  void SetUp() override {
    // A program folder of its own, so settings never land in the build folder.
    program_ = tmp_.MakeFolder(QStringLiteral("program"));
    tmp_.MakeFolder(QStringLiteral("program/Preferences"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(LORVO_PLAYER_EXE), program_ + QStringLiteral("lorvo-player")));
    QFile::setPermissions(program_ + QStringLiteral("lorvo-player"),
                          QFileDevice::ExeOwner | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    runtime_ = tmp_.MakeFolder(QStringLiteral("run"));
    ::chmod(QFile::encodeName(runtime_).constData(), 0700);
    media_ = tmp_.MakeFolder(QStringLiteral("media"));
    // Each file in a folder of its own: opening one file lists its whole folder.
    for (const char* name : {"a", "b", "c", "d"})
      tmp_.Write(QStringLiteral("media/%1/%1.mp4").arg(QLatin1String(name)), "x");
  }

  void TearDown() override {
    for (auto& p : processes_)
      if (p->state() != QProcess::NotRunning) {
        p->kill();
        p->waitForFinished(5000);
      }
  }

  QProcess& Start(const QStringList& args) {
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_);
    env.insert(QStringLiteral("HOME"), tmp_.MakeFolder(QStringLiteral("home")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), tmp_.MakeFolder(QStringLiteral("home/.config")));
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("lorvo.playlist.debug=true\nlorvo.player.debug=true"));
    process->setProcessEnvironment(env);
    process->setWorkingDirectory(media_);
    process->start(program_ + QStringLiteral("lorvo-player"), args);
    process->waitForStarted(10000);
    processes_.push_back(std::move(process));
    return *processes_.back();
  }

  static bool WaitFor(const std::function<bool()>& done, int ms) {
    QDeadlineTimer deadline(ms);
    while (!done()) {
      if (deadline.hasExpired()) return false;
      QThread::msleep(20);
    }
    return true;
  }

  // Everything the instance logged so far about its play list.
  QString Log(QProcess& p) {
    p.waitForReadyRead(50);
    logs_[&p] += QString::fromUtf8(p.readAllStandardError());
    return logs_[&p];
  }

  // `name` is one of a, b, c, d.
  bool HasEntry(QProcess& p, const QString& name) {
    return Log(p).contains(QStringLiteral("entry: %1%2/%2.mp4").arg(media_, name));
  }

  // Generated WebM video at 25 frames per second in media/e/; empty on failure.
  QString MakeClip(const QString& name, int frames) {
    const QString clip = media_ + QStringLiteral("e/") + name;
    QDir().mkpath(media_ + QStringLiteral("e"));
    QProcess make;
    make.start(QStringLiteral("gst-launch-1.0"),
               {QStringLiteral("-q"), QStringLiteral("videotestsrc"), QStringLiteral("num-buffers=%1").arg(frames),
                QStringLiteral("!"), QStringLiteral("video/x-raw,width=160,height=120,framerate=25/1"),
                QStringLiteral("!"), QStringLiteral("vp8enc"), QStringLiteral("deadline=1"), QStringLiteral("!"),
                QStringLiteral("webmmux"), QStringLiteral("!"), QStringLiteral("filesink"),
                QStringLiteral("location=") + clip});
    const bool made = make.waitForFinished(60000) && make.exitCode() == 0;
    return made ? clip : QString();
  }

  bool Listening() const { return QFile::exists(runtime_ + QStringLiteral("LorvoPlayer.socket")); }

  // A second start that must hand over and exit.
  int RunSender(const QStringList& args) {
    QProcess& p = Start(args);
    if (!p.waitForFinished(60000)) return -1;
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
  }

  test::TempFolder tmp_;
  QString program_, runtime_, media_;
  std::vector<std::unique_ptr<QProcess>> processes_;
  std::map<QProcess*, QString> logs_;
};

TEST_F(HandOffE2E, SecondStartHandsOverAndExitsAfterProcessing) {
  QProcess& first = Start({QStringLiteral("a/a.mp4")});
  ASSERT_TRUE(WaitFor([&] { return Listening() && HasEntry(first, QStringLiteral("a")); }, 30000))
      << Log(first).toStdString();

  EXPECT_EQ(RunSender({QStringLiteral("b/b.mp4"), QStringLiteral("/Add")}), 0);
  // Logged before the sender was answered: B is in the list by the time it exits.
  EXPECT_TRUE(HasEntry(first, QStringLiteral("b"))) << Log(first).toStdString();
  EXPECT_TRUE(HasEntry(first, QStringLiteral("a")));

  // A start without arguments changes nothing.
  const qsizetype before = Log(first).size();
  EXPECT_EQ(RunSender({}), 0);
  QThread::msleep(300);
  EXPECT_EQ(Log(first).size(), before);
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
  const QString clip = MakeClip(QStringLiteral("clip.webm"), 75);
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
  const QString clip = MakeClip(QStringLiteral("long.webm"), 250);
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
  EXPECT_EQ(run.exitCode(), 0);
  EXPECT_EQ(tmp_.Read(QStringLiteral("program/LorvoPlayer.ini")), settings);
  EXPECT_EQ(tmp_.Read(QStringLiteral("program/Playlist.m3u")), QByteArray("#EXTM3U\r\na.mp4\r\n"));
  EXPECT_EQ(tmp_.Read(QStringLiteral("program/History.his")), QByteArray("a.mp4\r\n"));
  EXPECT_EQ(QDir(program_).entryList(QDir::Files).size(), 4);
}

}  // namespace
}  // namespace lorvo
