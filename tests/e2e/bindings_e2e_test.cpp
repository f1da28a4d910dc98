// The real program on a private X server and a private session bus: keys in
// its window, a global hot key while another window has the focus, the
// display's context menu, and the MPRIS service driven by dbus-send.
#include <optional>

#include "program_fixture.h"

namespace lorvo {
namespace {

// Ctrl+Alt+P as a stored shortcut code: 0x4000 Ctrl, 0x8000 Alt, 'P'.
constexpr int kHotKeyCode = 0x4000 | 0x8000 | 0x50;

class BindingsE2E : public test::ProgramE2E {
 protected:
  void SetUp() override {
    ProgramE2E::SetUp();
    if (!UseXServer({"xdotool", "dbus-daemon", "dbus-send"})) GTEST_SKIP() << "needs Xvfb, xdotool and D-Bus tools";
    address_ = UsePrivateBus();
    ASSERT_FALSE(address_.isEmpty());
    // Slow skips of ten seconds, so a skip cannot be mistaken for playing on;
    // and one global hot key that pauses.
    WriteSettings(QStringLiteral("[System]\r\nVersion=\"3.0.0.0\"\r\n\r\n[General]\r\nStepSlow=10000\r\n\r\n"
                                 "[HotKey]\r\nCount=1\r\nItem0HotKey=%1\r\nItem0Action=\"PauseAction\"\r\n")
                      .arg(kHotKeyCode)
                      .toLatin1());
  }

  void TearDown() override {
    ProgramE2E::TearDown();
    if (other_.state() != QProcess::NotRunning) {
      other_.kill();
      other_.waitForFinished(5000);
    }
  }

  // Runs a tool to its end; its standard output, nothing when it failed.
  std::optional<QString> Run(const QString& program, const QStringList& args, bool onDisplay = true) {
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (onDisplay) env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(X()->Display()));
    tool.setProcessEnvironment(env);
    tool.start(program, args);
    if (!tool.waitForFinished(60000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
      lastError_ = program + QLatin1Char(' ') + args.join(u' ') + QStringLiteral(": ") +
                   QString::fromLocal8Bit(tool.readAllStandardError());
      return std::nullopt;
    }
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
  }
  std::optional<QString> XDoTool(const QStringList& args) { return Run(QStringLiteral("xdotool"), args); }

  // The visible windows of a process, waiting until it has one.
  QStringList WindowsOf(qint64 pid) {
    const QString found = XDoTool({QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                                   QStringLiteral("--pid"), QString::number(pid)})
                              .value_or(QString());
    return found.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  }

  // There is no window manager on the private server: the focus is set directly.
  bool Focus(const QString& window) {
    return XDoTool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window}).has_value();
  }
  bool Key(const QString& keys) { return XDoTool({QStringLiteral("key"), keys}).has_value(); }

  // dbus-send to the player's MPRIS object; its reply, nothing when it failed.
  std::optional<QString> Mpris(const QStringList& message) {
    QStringList args{QStringLiteral("--bus=") + address_, QStringLiteral("--print-reply"),
                     QStringLiteral("--dest=org.mpris.MediaPlayer2.LorvoPlayer"), QStringLiteral("/org/mpris/MediaPlayer2")};
    return Run(QStringLiteral("dbus-send"), args + message, false);
  }
  // Empty when the player does not answer.
  QString PlayerProperty(const QString& name) {
    return Mpris({QStringLiteral("org.freedesktop.DBus.Properties.Get"),
                  QStringLiteral("string:org.mpris.MediaPlayer2.Player"), QStringLiteral("string:") + name})
        .value_or(QString());
  }
  // The position the player reports over MPRIS in milliseconds, -1 when it does not answer.
  qint64 MprisPosition() {
    const QString reply = PlayerProperty(QStringLiteral("Position"));
    return reply.isEmpty() ? -1 : reply.section(QLatin1Char(' '), -1).toLongLong() / 1000;
  }

  // The position logged with the first change to `state` after `from`, -1 when none.
  int PositionAtState(QProcess& p, int state, qsizetype from) {
    const QString log = Log(p);
    const QString mark = QStringLiteral("state: %1 position: ").arg(state);
    const qsizetype at = log.indexOf(mark, from);
    return at < 0 ? -1 : log.mid(at + mark.size()).section(QLatin1Char('\n'), 0, 0).trimmed().toInt();
  }

  // Starts the player on a 40-second clip and waits until it plays.
  QProcess& StartPlaying(const QString& name) {
    const QString clip = MakeClip(QStringLiteral("k/%1.webm").arg(name), 1000);
    EXPECT_FALSE(clip.isEmpty());
    QProcess& player = Start({QStringLiteral("k/%1.webm").arg(name)});
    EXPECT_TRUE(WaitForLog(player, QStringLiteral("state: 6"), 90000)) << Log(player).toStdString();
    return player;
  }

  QProcess other_;
  QString address_;
  QString lastError_;
};

TEST_F(BindingsE2E, SpacePausesAndPlaysAndCtrlRightSkipsForward) {
  QProcess& player = StartPlaying(QStringLiteral("keys"));
  const QStringList windows = WindowsOf(player.processId());
  ASSERT_FALSE(windows.isEmpty()) << lastError_.toStdString();
  ASSERT_TRUE(Focus(windows.first())) << lastError_.toStdString();

  qsizetype from = Log(player).size();
  ASSERT_TRUE(Key(QStringLiteral("space"))) << lastError_.toStdString();
  ASSERT_TRUE(WaitForLog(player, QStringLiteral("state: 5"), 30000, from)) << Log(player).toStdString();
  const int paused = PositionAtState(player, 5, from);
  ASSERT_GE(paused, 0);

  // Paused, nothing moves but the skip.
  ASSERT_TRUE(Key(QStringLiteral("ctrl+Right"))) << lastError_.toStdString();
  EXPECT_TRUE(WaitFor([&] { return MprisPosition() >= paused + 9000; }, 30000))
      << "paused at " << paused << ", now " << MprisPosition() << "\n" << Log(player).toStdString();

  from = Log(player).size();
  ASSERT_TRUE(Key(QStringLiteral("space")));
  ASSERT_TRUE(WaitForLog(player, QStringLiteral("state: 6"), 30000, from)) << Log(player).toStdString();
  EXPECT_GE(PositionAtState(player, 6, from), paused + 9000) << Log(player).toStdString();
}

TEST_F(BindingsE2E, ARightClickOnTheDisplayOpensItsMenu) {
  QProcess& player = StartPlaying(QStringLiteral("menu"));
  const QStringList windows = WindowsOf(player.processId());
  ASSERT_FALSE(windows.isEmpty()) << lastError_.toStdString();
  ASSERT_TRUE(Focus(windows.first())) << lastError_.toStdString();

  // The display fills the left of the window below the bars.
  const qsizetype from = Log(player).size();
  ASSERT_TRUE(XDoTool({QStringLiteral("mousemove"), QStringLiteral("--window"), windows.first(), QStringLiteral("150"),
                       QStringLiteral("250"), QStringLiteral("click"), QStringLiteral("3")}))
      << lastError_.toStdString();
  // The display's own menu; where the right button is a mouse gesture, its
  // built-in binding ("R") shows the standard menu instead.
  ASSERT_TRUE(WaitFor(
      [&] {
        const QString log = Log(player);
        return log.indexOf(QStringLiteral("menu: DisplayMenu"), from) >= 0 ||
               log.indexOf(QStringLiteral("menu: StandardMenu"), from) >= 0;
      },
      30000))
      << Log(player).toStdString();
  // The menu is a window of its own on the screen.
  EXPECT_TRUE(WaitFor([&] { return WindowsOf(player.processId()).size() > windows.size(); }, 30000));
  // It plays on while the menu is open.
  EXPECT_FALSE(Log(player).indexOf(QStringLiteral("state: 5"), from) >= 0);
}

TEST_F(BindingsE2E, AHotKeyFromTheSettingsWorksWhileAnotherWindowHasTheFocus) {
  QProcess& player = StartPlaying(QStringLiteral("hotkey"));
  const QStringList windows = WindowsOf(player.processId());
  ASSERT_FALSE(windows.isEmpty()) << lastError_.toStdString();

  // Any other X client: a video window of GStreamer's own.
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(X()->Display()));
  other_.setProcessEnvironment(env);
  other_.start(QStringLiteral("gst-launch-1.0"), {QStringLiteral("-q"), QStringLiteral("videotestsrc"),
                                                  QStringLiteral("is-live=true"), QStringLiteral("!"),
                                                  QStringLiteral("ximagesink")});
  ASSERT_TRUE(other_.waitForStarted(10000));
  const QStringList others = WindowsOf(other_.processId());
  ASSERT_FALSE(others.isEmpty()) << lastError_.toStdString();
  ASSERT_TRUE(Focus(others.first())) << lastError_.toStdString();
  ASSERT_EQ(XDoTool({QStringLiteral("getwindowfocus")}).value_or(QString()), others.first());

  // Hot keys are taken at the very end of the start-up, just after playing
  // begins; pausing twice does no harm, so the key is pressed until it works.
  const qsizetype from = Log(player).size();
  EXPECT_TRUE(WaitFor(
      [&] { return Key(QStringLiteral("ctrl+alt+p")) && WaitForLog(player, QStringLiteral("state: 5"), 5000, from); },
      60000))
      << lastError_.toStdString() << Log(player).toStdString();
  // The player did not take the focus for it.
  EXPECT_EQ(XDoTool({QStringLiteral("getwindowfocus")}).value_or(QString()), others.first());
}

TEST_F(BindingsE2E, MprisPausesPlaysAndNamesTheTrack) {
  QProcess& player = StartPlaying(QStringLiteral("mpris-title"));
  // The service is on the bus once the window is up; wait for its answer.
  ASSERT_TRUE(WaitFor([&] { return PlayerProperty(QStringLiteral("PlaybackStatus")).contains(QStringLiteral("Playing")); },
                      30000))
      << lastError_.toStdString() << Log(player).toStdString();

  const QString metadata = PlayerProperty(QStringLiteral("Metadata"));
  const qsizetype title = metadata.indexOf(QStringLiteral("\"xesam:title\""));
  ASSERT_GE(title, 0) << metadata.toStdString();
  EXPECT_TRUE(metadata.mid(title).section(QLatin1Char(')'), 0, 0).contains(QStringLiteral("\"mpris-title")))
      << metadata.toStdString();

  qsizetype from = Log(player).size();
  ASSERT_TRUE(Mpris({QStringLiteral("org.mpris.MediaPlayer2.Player.Pause")})) << lastError_.toStdString();
  ASSERT_TRUE(WaitForLog(player, QStringLiteral("state: 5"), 30000, from)) << Log(player).toStdString();
  EXPECT_TRUE(PlayerProperty(QStringLiteral("PlaybackStatus")).contains(QStringLiteral("\"Paused\"")));

  from = Log(player).size();
  ASSERT_TRUE(Mpris({QStringLiteral("org.mpris.MediaPlayer2.Player.Play")})) << lastError_.toStdString();
  ASSERT_TRUE(WaitForLog(player, QStringLiteral("state: 6"), 30000, from)) << Log(player).toStdString();
  EXPECT_TRUE(PlayerProperty(QStringLiteral("PlaybackStatus")).contains(QStringLiteral("\"Playing\"")));
}

}  // namespace
}  // namespace lorvo
