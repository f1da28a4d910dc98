// The real program in the desktop: "/Reg" makes it the user's program for a
// type and gives the type back exactly; the completion mode puts the
// computer to sleep through logind after the count-down; the screen saver is
// held off while playing and let go at the stop.
#include <QStandardPaths>

#include "program_fixture.h"

namespace lorvo {
namespace {

constexpr char kPython[] = "/usr/bin/python3";

class DesktopE2E : public test::ProgramE2E {
 protected:
  void SetUp() override {
    ProgramE2E::SetUp();
    // The program's settings folders sit under the test's temporary home; XDG_DATA_HOME points
    // there too, so the registration test finds the program's desktop entry in
    // home/.local/share/applications and not in the real user's folders.
    config_ = tmp_.MakeFolder(QStringLiteral("home/.config"));
    data_ = tmp_.MakeFolder(QStringLiteral("home/.local/share"));
    SetEnvironment(QStringLiteral("XDG_DATA_HOME"), data_);
  }
  void TearDown() override {
    // Mock processes that are still running are killed and reaped here, before the base teardown
    // runs. A test that fails half-way can leave the bus or a mock alive, and this stops it
    // outliving the test.
    for (QProcess* mock : {&logind_, &saver_, &systemBus_})
      if (mock->state() != QProcess::NotRunning) {
        mock->kill();
        mock->waitForFinished(5000);
      }
    ProgramE2E::TearDown();
  }

  // xdg-mime is run with HOME, XDG_CONFIG_HOME and XDG_DATA_HOME aimed at the temporary home, so
  // it reads and writes only the test's mimeapps.list. The result is the trimmed standard output,
  // or empty if it does not finish within 20 s.
  QString XdgMime(const QStringList& args) {
    QProcess query;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), tmp_.File(QStringLiteral("home")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config_);
    env.insert(QStringLiteral("XDG_DATA_HOME"), data_);
    query.setProcessEnvironment(env);
    query.start(QStringLiteral("xdg-mime"), args);
    return query.waitForFinished(20000) ? QString::fromUtf8(query.readAllStandardOutput()).trimmed() : QString();
  }

  // Gives the exit code of a run expected to end by itself: -1 if it is still running after 60 s,
  // -2 if it crashed. A callers' ASSERT_EQ(..., 0) therefore fails in both cases.
  int Run(const QStringList& args) {
    QProcess& p = Start(args);
    if (!p.waitForFinished(60000)) return -1;
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
  }

  // A bus of the test's own started as the system bus; its address.
  QString StartSystemBus() {
    // The session configuration gives a private bus that the test then uses as the system bus.
    // --print-address writes its address as the first line of output, and --nofork keeps the
    // daemon a child that TearDown can kill.
    systemBus_.start(QStringLiteral("dbus-daemon"),
                     {QStringLiteral("--session"), QStringLiteral("--print-address"), QStringLiteral("--nofork")});
    if (!systemBus_.waitForStarted(10000) || !systemBus_.waitForReadyRead(10000)) return {};
    return QString::fromUtf8(systemBus_.readLine()).trimmed();
  }
  // python3-dbusmock serving `args` on the bus at `address`, ready when `name` is owned.
  bool StartMock(QProcess& mock, const QString& address, bool system, const QString& name, const QStringList& args) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Only the bus variable matching `system` is set, so the mock connects to the bus at `address`
    // and not to the host's bus.
    env.insert(system ? QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS") : QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
    mock.setProcessEnvironment(env);
    mock.start(kPython, QStringList{QStringLiteral("-m"), QStringLiteral("dbusmock"),
                                    system ? QStringLiteral("--system") : QStringLiteral("--session")} +
                            args);
    if (!mock.waitForStarted(10000)) return false;
    // A started process has not yet claimed its name. The bus is therefore polled with
    // NameHasOwner for up to 30 s, and its printed reply reads "boolean true" once the mock is
    // ready.
    return WaitFor([&] { return Send(address, {QStringLiteral("--dest=org.freedesktop.DBus"),
                                               QStringLiteral("/org/freedesktop/DBus"),
                                               QStringLiteral("org.freedesktop.DBus.NameHasOwner"),
                                               QStringLiteral("string:") + name})
                                    .contains(QStringLiteral("true")); },
                   30000);
  }
  // --print-reply makes dbus-send wait for and print the reply. The result is empty if the call
  // takes longer than 10 s.
  QString Send(const QString& address, const QStringList& args) {
    QProcess send;
    send.start(QStringLiteral("dbus-send"),
               QStringList{QStringLiteral("--bus=") + address, QStringLiteral("--print-reply")} + args);
    return send.waitForFinished(10000) ? QString::fromUtf8(send.readAllStandardOutput()) : QString();
  }
  // The calls a mock object recorded, as dbus-send prints them.
  QString Calls(const QString& address, const QString& name, const QString& path) {
    return Send(address, {QStringLiteral("--dest=") + name, path, QStringLiteral("org.freedesktop.DBus.Mock.GetCalls")});
  }

  QString config_, data_;
  // Each process lives as long as the fixture, so a mock keeps its recorded calls until the test
  // reads them.
  QProcess systemBus_, logind_, saver_;
};

TEST_F(DesktopE2E, RegisteringTwoTypesAndClearingGivesTheListBackByteForByte) {
  if (QStandardPaths::findExecutable(QStringLiteral("xdg-mime")).isEmpty()) GTEST_SKIP() << "xdg-utils is missing";
  // A second application is installed so that xdg-mime can resolve the user's existing default for
  // video/mp4 to it.
  tmp_.Write(QStringLiteral("home/.local/share/applications/other.desktop"),
             "[Desktop Entry]\nType=Application\nName=Other\nExec=true %f\n");
  // The comment line and the blank line are there so the later byte-for-byte comparison proves
  // that clearing restores the file exactly, not just its associations.
  const QByteArray before = "# the user's own choices\n[Default Applications]\nvideo/mp4=other.desktop;\n"
                            "text/plain=editor.desktop;\n\n[Added Associations]\nvideo/mp4=other.desktop;\n";
  tmp_.Write(QStringLiteral("home/.config/mimeapps.list"), before);
  ASSERT_EQ(XdgMime({QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("video/mp4")}),
            QStringLiteral("other.desktop"));

  // Two extensions are given, and each is checked through its MIME type: mp4 as video/mp4 and mkv
  // as video/x-matroska.
  ASSERT_EQ(Run({QStringLiteral("/Reg"), QStringLiteral("mp4,mkv")}), 0);
  EXPECT_EQ(XdgMime({QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("video/mp4")}),
            QStringLiteral("lorvo-player.desktop"));
  EXPECT_EQ(XdgMime({QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("video/x-matroska")}),
            QStringLiteral("lorvo-player.desktop"));
  const QByteArray entry = tmp_.Read(QStringLiteral("home/.local/share/applications/lorvo-player.desktop"));
  EXPECT_TRUE(entry.contains("Exec=" + QFile::encodeName(program_) + "lorvo-player %F")) << entry.toStdString();
  // A registration run writes no settings back.
  EXPECT_FALSE(QFile::exists(program_ + QStringLiteral("Playlist.m3u")));

  // Clearing must undo only the program's own entries and give back `before` unchanged, including
  // the earlier default for video/mp4.
  ASSERT_EQ(Run({QStringLiteral("/Reg"), QStringLiteral("Clear")}), 0);
  EXPECT_EQ(tmp_.Read(QStringLiteral("home/.config/mimeapps.list")), before);
  EXPECT_EQ(XdgMime({QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("video/mp4")}),
            QStringLiteral("other.desktop"));
}

TEST_F(DesktopE2E, StandbyAfterTheTrackSuspendsThroughLogindAndTheSaverIsHeldOnlyWhilePlaying) {
  if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty()) GTEST_SKIP() << "dbus-daemon is missing";
  const QString session = UsePrivateBus();
  const QString system = StartSystemBus();
  ASSERT_FALSE(session.isEmpty());
  ASSERT_FALSE(system.isEmpty());
  ASSERT_TRUE(StartMock(logind_, system, true, QStringLiteral("org.freedesktop.login1"),
                        {QStringLiteral("--template"), QStringLiteral("logind")}));
  ASSERT_TRUE(StartMock(saver_, session, false, QStringLiteral("org.freedesktop.ScreenSaver"),
                        {QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("/org/freedesktop/ScreenSaver"),
                         QStringLiteral("org.freedesktop.ScreenSaver")}));
  // The screen saver mock starts with no methods, so two are added on its default interface.
  // Inhibit takes two strings and returns 7 as its cookie, and UnInhibit takes a uint. The "uint32
  // 7" check below proves the cookie was handed back.
  for (const auto& [method, in, out, code] :
       {std::tuple{"Inhibit", "ss", "u", "ret = 7"}, std::tuple{"UnInhibit", "u", "", ""}})
    Send(session, {QStringLiteral("--dest=org.freedesktop.ScreenSaver"), QStringLiteral("/org/freedesktop/ScreenSaver"),
                   QStringLiteral("org.freedesktop.DBus.Mock.AddMethod"), QStringLiteral("string:"),
                   QStringLiteral("string:") + QLatin1String(method), QStringLiteral("string:") + QLatin1String(in),
                   QStringLiteral("string:") + QLatin1String(out), QStringLiteral("string:") + QLatin1String(code)});
  SetEnvironment(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), system);
  // The count-down is shortened to 1.5 s so the suspend call arrives well within the 30 s wait
  // below.
  SetEnvironment(QStringLiteral("LORVO_COUNTDOWN_MS"), QStringLiteral("1500"));
  // 50 frames at 25 per second make a two-second clip, which ends soon after playback starts.
  const QString clip = MakeClip(QStringLiteral("short.webm"), 50);
  ASSERT_FALSE(clip.isEmpty());
  // Played once and stopped: the completion mode gets the end.
  WriteGeneral("PlayMode=0");

  QProcess& run = Start({clip, QStringLiteral("/CompModeStandbyAction")});
  ASSERT_TRUE(WaitForLog(run, QStringLiteral("state: 6"), 60000)) << Log(run).toStdString();
  // A bare "Inhibit" is enough here to see that the hold has begun. Exact counts are checked only
  // after the suspend call.
  ASSERT_TRUE(WaitFor([&] { return Calls(session, QStringLiteral("org.freedesktop.ScreenSaver"),
                                         QStringLiteral("/org/freedesktop/ScreenSaver"))
                                       .contains(QStringLiteral("Inhibit")); },
                      10000));
  // The end of the track stops playback (the hold goes), then the count-down
  // confirms itself and logind is asked to suspend.
  ASSERT_TRUE(WaitFor([&] { return Calls(system, QStringLiteral("org.freedesktop.login1"),
                                         QStringLiteral("/org/freedesktop/login1"))
                                       .contains(QStringLiteral("\"Suspend\"")); },
                      30000))
      << Log(run).toStdString();
  const QString saverCalls =
      Calls(session, QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("/org/freedesktop/ScreenSaver"));
  // The quotes matter: a bare "Inhibit" would also match inside "UnInhibit" and double the count.
  EXPECT_EQ(saverCalls.count(QStringLiteral("\"Inhibit\"")), 1) << saverCalls.toStdString();
  EXPECT_EQ(saverCalls.count(QStringLiteral("\"UnInhibit\"")), 1) << saverCalls.toStdString();
  EXPECT_TRUE(saverCalls.contains(QStringLiteral("uint32 7"))) << saverCalls.toStdString();
  EXPECT_TRUE(Exit(run));
}

TEST_F(DesktopE2E, CancellingTheCountDownLeavesTheComputerAlone) {
  // A window manager is needed so that xdotool can activate the question box before sending it a
  // key.
  if (!UseXServer({"openbox", "xdotool", "dbus-daemon"}) || !X()->StartWindowManager())
    GTEST_SKIP() << "Xvfb, openbox, xdotool or dbus-daemon is missing";
  const QString system = StartSystemBus();
  ASSERT_FALSE(system.isEmpty());
  ASSERT_TRUE(StartMock(logind_, system, true, QStringLiteral("org.freedesktop.login1"),
                        {QStringLiteral("--template"), QStringLiteral("logind")}));
  SetEnvironment(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), system);
  // A 20 s count-down keeps the question open long enough to find and cancel it before it confirms
  // itself.
  SetEnvironment(QStringLiteral("LORVO_COUNTDOWN_MS"), QStringLiteral("20000"));
  const QString clip = MakeClip(QStringLiteral("short.webm"), 25);
  ASSERT_FALSE(clip.isEmpty());
  WriteGeneral("PlayMode=0");

  QProcess& run = Start({clip, QStringLiteral("/CompModeHibernateAction")});
  // The question carries the action's name as its title.
  const auto question = [this] {
    // Visible windows whose title contains the action's name are searched for, one window id per
    // line. The result is empty once the question has closed.
    return X()->Query(QStringLiteral("xdotool"), QStringLiteral("search --onlyvisible --name 休止")).trimmed();
  };
  ASSERT_TRUE(WaitFor([&] { return !question().isEmpty(); }, 60000)) << Log(run).toStdString();
  const QString dialog = question().section(u'\n', 0, 0);
  // The window is activated and synced first, so the Escape below reaches the question box rather
  // than another window.
  X()->Run(QStringLiteral("xdotool"), QStringLiteral("windowactivate --sync ") + dialog);
  X()->Run(QStringLiteral("xdotool"), QStringLiteral("key --window ") + dialog + QStringLiteral(" Escape"));
  ASSERT_TRUE(WaitFor([&] { return question().isEmpty(); }, 10000));
  // Waiting one more second gives any hibernate request sent right after the box closed time to
  // reach the mock before the calls are read.
  QThread::msleep(1000);
  const QString calls = Calls(system, QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"));
  EXPECT_FALSE(calls.contains(QStringLiteral("Hibernate"))) << calls.toStdString();
  EXPECT_TRUE(Exit(run));
}

}  // namespace
}  // namespace lorvo
