// The tray icon on a private session bus and X server with a window manager:
// a panel's watcher (a small script) takes the player's icon when the window
// is minimised with MinToTray, and the icon's activation and scrolling run
// the tray slots; without any tray, minimising leaves an ordinary minimised
// window that stays on the X server's books as iconic.
#include <QStandardPaths>
#include <optional>

#include "program_fixture.h"

namespace lorvo {
namespace {

const QString kPython = QStringLiteral("/usr/bin/python3");

class TrayE2E : public test::ProgramE2E {
 protected:
  void TearDown() override {
    for (QProcess* helper : {&watcher_, &notifications_})
      if (helper->state() != QProcess::NotRunning) {
        helper->kill();
        helper->waitForFinished(5000);
      }
    ProgramE2E::TearDown();
  }

  // Xvfb with openbox, a private session bus and the tools; false to skip.
  bool StartDesktop() {
    if (!UseXServer({"openbox", "xdotool", "xprop", "xwininfo", "playerctl", "dbus-daemon"}) ||
        !X()->StartWindowManager())
      return false;
    QProcess probe;
    probe.start(kPython, {QStringLiteral("-c"), QStringLiteral("import dbus, dbusmock, gi")});
    if (!probe.waitForFinished(30000) || probe.exitCode() != 0) return false;
    return !UsePrivateBus().isEmpty();
  }

  QProcessEnvironment BusEnvironment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress_);
    return env;
  }

  // The panel's watcher, ready to register items.
  bool StartWatcher() {
    watcher_.setProcessEnvironment(BusEnvironment());
    watcher_.start(kPython, {QStringLiteral(LORVO_E2E_SOURCE_DIR "/status_notifier_watcher.py")});
    return watcher_.waitForStarted(10000) && WaitForWatcher(QStringLiteral("ready"), 1);
  }
  QString WatcherOutput() {
    watcher_.waitForReadyRead(50);
    watched_ += QString::fromUtf8(watcher_.readAllStandardOutput());
    return watched_;
  }
  // Until the watcher printed `text` at least `count` times.
  bool WaitForWatcher(const QString& text, int count, int ms = 30000) {
    return WaitFor([&] { return WatcherOutput().count(text) >= count; }, ms);
  }
  // One command to the watcher, answered with "done".
  bool Tell(const QString& command) {
    const int done = int(WatcherOutput().count(QStringLiteral("done")));
    watcher_.write((command + u'\n').toUtf8());
    return WaitForWatcher(QStringLiteral("done"), done + 1);
  }

  // A notification daemon that logs every Notify call.
  bool StartNotifications() {
    notificationLog_ = tmp_.File(QStringLiteral("notifications.log"));
    notifications_.setProcessEnvironment(BusEnvironment());
    notifications_.start(kPython, {QStringLiteral("-m"), QStringLiteral("dbusmock"), QStringLiteral("--session"),
                                   QStringLiteral("-t"), QStringLiteral("notification_daemon"), QStringLiteral("-l"),
                                   notificationLog_});
    return notifications_.waitForStarted(10000) && WaitFor([this] {
             QProcess check;
             check.setProcessEnvironment(BusEnvironment());
             check.start(QStringLiteral("dbus-send"),
                         {QStringLiteral("--session"), QStringLiteral("--print-reply"),
                          QStringLiteral("--dest=org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                          QStringLiteral("org.freedesktop.DBus.NameHasOwner"),
                          QStringLiteral("string:org.freedesktop.Notifications")});
             return check.waitForFinished(10000) && check.readAllStandardOutput().contains("true");
           }, 30000);
  }
  QString Notified() const {
    QFile log(notificationLog_);
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
  }

  QString MainWindow(QProcess& p) {
    return X()->Query(QStringLiteral("xdotool"), QStringLiteral("search --onlyvisible --pid %1 --name .").arg(p.processId()))
        .section(u'\n', 0, 0)
        .trimmed();
  }
  // "Normal", "Iconic" or "Withdrawn" from WM_STATE; empty when the window has none.
  QString WmState(const QString& window) {
    const QString text = X()->Query(QStringLiteral("xprop"), QStringLiteral("-id %1 WM_STATE").arg(window));
    const qsizetype at = text.indexOf(QStringLiteral("window state: "));
    return at < 0 ? QString() : text.mid(at + 14).section(u'\n', 0, 0).trimmed();
  }
  QString NetWmState(const QString& window) {
    return X()->Query(QStringLiteral("xprop"), QStringLiteral("-id %1 _NET_WM_STATE").arg(window));
  }
  bool Viewable(const QString& window) {
    return X()->Query(QStringLiteral("xwininfo"), QStringLiteral("-id %1").arg(window)).contains(u"IsViewable");
  }
  std::optional<double> Position() {
    const std::optional<QString> text = Playerctl({QStringLiteral("position")});
    return text ? std::optional<double>(text->toDouble()) : std::nullopt;
  }
  bool WaitForStatus(const QString& status) {
    return WaitFor([&] { return Playerctl({QStringLiteral("status")}) == status; }, 30000);
  }

  QProcess watcher_;
  QString watched_;
  QProcess notifications_;
  QString notificationLog_;
};

TEST_F(TrayE2E, MinimisedToThePanelsTrayTheIconsActivationAndWheelRunTheSlots) {
  if (!StartDesktop()) GTEST_SKIP() << "Xvfb, openbox, the X tools, playerctl, dbus-daemon or python3-dbus(mock) is missing";
  ASSERT_TRUE(StartWatcher());
  ASSERT_TRUE(StartNotifications());
  // Paused, the wheel's skips take the slow step: two seconds here.
  WriteGeneral("MinToTray=1\r\nBalloonHint=1\r\nStepSlow=2000");
  const QString clip = MakeClip(QStringLiteral("clip.webm"), 1500);
  ASSERT_FALSE(clip.isEmpty());
  QProcess& p = Start({clip});
  ASSERT_TRUE(WaitForStatus(QStringLiteral("Playing"))) << Log(p).toStdString();
  QString window;
  ASSERT_TRUE(WaitFor([&] { return !(window = MainWindow(p)).isEmpty(); }, 30000));

  // Minimised: the watcher has the icon and the window is off the screen and
  // out of the task list.
  ASSERT_EQ(X()->Run(QStringLiteral("xdotool"), QStringLiteral("windowminimize ") + window), QString());
  ASSERT_TRUE(WaitForWatcher(QStringLiteral("registered org.kde.StatusNotifierItem-"), 1)) << Log(p).toStdString();
  EXPECT_TRUE(WaitFor([&] { return WmState(window) != u"Iconic" && !Viewable(window); }, 30000)) << WmState(window).toStdString();

  // A double click as the panel sends it, two activations: the first click's
  // play/pause is undone, the second is no click of its own, and the window
  // comes back, which takes the icon away.
  ASSERT_TRUE(Tell(QStringLiteral("activate 2")));
  EXPECT_TRUE(WaitFor([&] { return Viewable(window); }, 30000));
  EXPECT_TRUE(WaitForWatcher(QStringLiteral("gone org.kde.StatusNotifierItem-"), 1));
  EXPECT_TRUE(WaitForStatus(QStringLiteral("Playing")));
  EXPECT_FALSE(X()->Query(QStringLiteral("xprop"), QStringLiteral("-id %1 _NET_WM_STATE").arg(window))
                   .contains(u"_NET_WM_STATE_HIDDEN"));

  // Back in the tray, one activation is a left click: play/pause.
  ASSERT_EQ(X()->Run(QStringLiteral("xdotool"), QStringLiteral("windowminimize ") + window), QString());
  ASSERT_TRUE(WaitForWatcher(QStringLiteral("registered org.kde.StatusNotifierItem-"), 2));
  ASSERT_TRUE(Tell(QStringLiteral("activate 1")));
  EXPECT_TRUE(WaitForStatus(QStringLiteral("Paused")));
  ASSERT_TRUE(Tell(QStringLiteral("tooltip")));
  EXPECT_TRUE(WatcherOutput().contains(QStringLiteral("tooltip clip"))) << WatcherOutput().toStdString();

  // The wheel: a notch down skips forward, a notch up (here in two halves, as
  // a touchpad sends it) back; a sideways turn does nothing.
  std::optional<double> before = Position();
  ASSERT_TRUE(before);
  ASSERT_TRUE(Tell(QStringLiteral("scroll -120 vertical")));
  std::optional<double> after;
  EXPECT_TRUE(WaitFor([&] { return (after = Position()) && *after > *before + 1; }, 30000));
  ASSERT_TRUE(after);
  before = after;
  for (const char* half : {"scroll 240 horizontal", "scroll 60 vertical", "scroll 60 vertical"})
    ASSERT_TRUE(Tell(QLatin1String(half)));
  EXPECT_TRUE(WaitFor([&] { return (after = Position()) && *after < *before - 1; }, 30000));
  // Skips are announced as balloons with sound: no quiet hint.
  EXPECT_TRUE(WaitFor([&] { return Notified().contains(u"スキップ"); }, 30000)) << Notified().toStdString();

  // The panel's context-menu request is the right click: the tray menu opens
  // (the only window of the player on the screen while it is in the tray).
  ASSERT_TRUE(Tell(QStringLiteral("menu")));
  EXPECT_TRUE(WaitFor([&] { return !MainWindow(p).isEmpty(); }, 30000));
  EXPECT_FALSE(Viewable(window));
  EXPECT_EQ(X()->Run(QStringLiteral("xdotool"), QStringLiteral("key Escape")), QString());
  EXPECT_TRUE(WaitFor([&] { return MainWindow(p).isEmpty(); }, 30000));

  // Playing again shows the track in a quiet balloon.
  ASSERT_TRUE(Playerctl({QStringLiteral("play")}));
  EXPECT_TRUE(WaitFor([&] { return Notified().contains(u"再生中"); }, 30000)) << Notified().toStdString();
  const QString log = Notified();
  const QString playing = log.mid(log.indexOf(u"再生中")).section(u'\n', 0, 0);
  EXPECT_TRUE(playing.contains(u"suppress-sound")) << playing.toStdString();
  const QString skip = log.mid(log.indexOf(u"スキップ")).section(u'\n', 0, 0);
  EXPECT_FALSE(skip.contains(u"suppress-sound")) << skip.toStdString();
}

// The panel restarts: its new watcher is offered the icon again. A panel that
// goes for good gives the window back as an ordinary minimised window.
TEST_F(TrayE2E, ARestartedPanelGetsTheIconAgainAndAPanelGoneForGoodGivesTheWindowBack) {
  if (!StartDesktop()) GTEST_SKIP() << "Xvfb, openbox, the X tools, playerctl, dbus-daemon or python3-dbus(mock) is missing";
  ASSERT_TRUE(StartWatcher());
  WriteGeneral("MinToTray=1");
  QProcess& p = Start({});
  QString window;
  ASSERT_TRUE(WaitFor([&] { return !(window = MainWindow(p)).isEmpty(); }, 30000));
  ASSERT_TRUE(WaitForLog(p, QStringLiteral("panel 0:")));
  ASSERT_EQ(X()->Run(QStringLiteral("xdotool"), QStringLiteral("windowminimize ") + window), QString());
  ASSERT_TRUE(WaitForWatcher(QStringLiteral("registered org.kde.StatusNotifierItem-"), 1)) << Log(p).toStdString();
  ASSERT_TRUE(WaitFor([&] { return !Viewable(window) && WmState(window) != u"Iconic"; }, 30000));

  watcher_.kill();
  watcher_.waitForFinished(5000);
  watched_.clear();
  ASSERT_TRUE(StartWatcher());
  EXPECT_TRUE(WaitForWatcher(QStringLiteral("registered org.kde.StatusNotifierItem-"), 1)) << Log(p).toStdString();
  EXPECT_NE(WmState(window).toStdString(), "Iconic");

  watcher_.kill();
  watcher_.waitForFinished(5000);
  EXPECT_TRUE(WaitFor([&] { return WmState(window) == u"Iconic"; }, 30000)) << WmState(window).toStdString();
  EXPECT_TRUE(NetWmState(window).contains(u"_NET_WM_STATE_HIDDEN")) << NetWmState(window).toStdString();
}

// Stock desktops without a tray: minimising with MinToTray must not hide the
// window, or nothing would bring it back.
TEST_F(TrayE2E, WithoutATrayMinimisingLeavesAnOrdinaryMinimisedWindow) {
  if (!StartDesktop()) GTEST_SKIP() << "Xvfb, openbox, the X tools, playerctl, dbus-daemon or python3-dbus(mock) is missing";
  WriteGeneral("MinToTray=1");
  QProcess& p = Start({});
  QString window;
  ASSERT_TRUE(WaitFor([&] { return !(window = MainWindow(p)).isEmpty(); }, 30000));
  ASSERT_TRUE(WaitForLog(p, QStringLiteral("panel 0:")));
  const qsizetype from = Log(p).size();
  ASSERT_EQ(X()->Run(QStringLiteral("xdotool"), QStringLiteral("windowminimize ") + window), QString());
  ASSERT_TRUE(WaitForLog(p, QStringLiteral("tray: none to minimise to"), 30000, from)) << Log(p).toStdString();
  EXPECT_EQ(WmState(window).toStdString(), "Iconic");
  EXPECT_TRUE(NetWmState(window).contains(u"_NET_WM_STATE_HIDDEN")) << NetWmState(window).toStdString();
  // Still managed by the window manager: it lists the window among its clients.
  EXPECT_TRUE(X()->Query(QStringLiteral("xprop"), QStringLiteral("-root _NET_CLIENT_LIST"))
                  .contains(QStringLiteral("0x%1").arg(window.toULongLong(), 0, 16)));
  // RestoreAction, as a later start hands it over, brings it back.
  EXPECT_EQ(RunSender({QStringLiteral("/Restore")}), 0);
  EXPECT_TRUE(WaitFor([&] { return WmState(window) == u"Normal" && Viewable(window); }, 30000));
}

}  // namespace
}  // namespace lorvo
