#pragma once
// The real program in real processes, each run in a program folder of the
// test's own, on the offscreen platform or on a private X server.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <functional>
#include <optional>
#include <map>
#include <memory>

#include "support/private_x_server.h"
#include "support/temp_folder.h"

namespace lorvo::test {

class ProgramE2E : public ::testing::Test {
 protected:
  void SetUp() override {
    // A program folder of its own, so settings never land in the build folder.
    program_ = tmp_.MakeFolder(QStringLiteral("program"));
    tmp_.MakeFolder(QStringLiteral("program/Preferences"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(LORVO_PLAYER_EXE), program_ + QStringLiteral("lorvo-player")));
    QFile::setPermissions(program_ + QStringLiteral("lorvo-player"),
                          QFileDevice::ExeOwner | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    runtime_ = tmp_.MakeFolder(QStringLiteral("run"));
    QFile::setPermissions(runtime_, QFileDevice::ExeOwner | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    media_ = tmp_.MakeFolder(QStringLiteral("media"));
  }

  void TearDown() override {
    for (auto& p : processes_)
      if (p->state() != QProcess::NotRunning) {
        p->kill();
        p->waitForFinished(5000);
      }
    if (bus_.state() != QProcess::NotRunning) {
      bus_.kill();
      bus_.waitForFinished(5000);
    }
  }

  // A session bus of the test's own for every later start, so the player's
  // MPRIS name is ours to find; its address, empty when none could start.
  QString UsePrivateBus() {
    bus_.start(QStringLiteral("dbus-daemon"),
               {QStringLiteral("--session"), QStringLiteral("--print-address"), QStringLiteral("--nofork")});
    if (!bus_.waitForStarted(10000) || !WaitFor([this] { return bus_.waitForReadyRead(100) || bus_.canReadLine(); }, 10000))
      return {};
    busAddress_ = QString::fromUtf8(bus_.readLine()).trimmed();
    if (!busAddress_.isEmpty()) SetEnvironment(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress_);
    return busAddress_;
  }

  // Later starts run on a private X server of `screen` size instead of the
  // offscreen platform; false (and the test should skip) without Xvfb or `tools`.
  bool UseXServer(std::initializer_list<const char*> tools = {},
                  const QString& screen = QStringLiteral("1024x768x24")) {
    if (!PrivateXServer::Installed(tools)) return false;
    x_ = std::make_unique<PrivateXServer>();
    return x_->Start(screen);
  }
  PrivateXServer* X() { return x_.get(); }

  // The instance's main window on the private X server once the window
  // manager shows it: its id and its client area on the screen.
  struct ShownWindow {
    QString Id;
    QRect Client;
  };
  std::optional<ShownWindow> FindWindow(QProcess& p, int ms = 60000) {
    if (!x_) return std::nullopt;
    ShownWindow found;
    const bool shown = WaitFor([&] {
      found.Id = x_->Query(QStringLiteral("xdotool"),
                           QStringLiteral("search --onlyvisible --pid %1 --name .").arg(p.processId()))
                     .section(u'\n', 0, 0)
                     .trimmed();
      if (found.Id.isEmpty()) return false;
      found.Client = ClientRect(found.Id);
      return !found.Client.isEmpty();
    }, ms);
    return shown ? std::optional(found) : std::nullopt;
  }
  // A window's client area on the screen as the X server has it (xwininfo,
  // which counts the window manager's frame right); null when unreadable.
  QRect ClientRect(const QString& window) {
    const QString info = x_->Query(QStringLiteral("xwininfo"), QStringLiteral("-id ") + window);
    static const QRegularExpression geometry(
        QStringLiteral("Absolute upper-left X: +(-?\\d+).*Absolute upper-left Y: +(-?\\d+).*Width: (\\d+).*Height: (\\d+)"),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = geometry.match(info);
    if (!m.hasMatch()) return {};
    return {m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt()};
  }

  // playerctl for this player on the private bus; its output, nothing when it failed.
  std::optional<QString> Playerctl(const QStringList& args) {
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress_);
    tool.setProcessEnvironment(env);
    tool.start(QStringLiteral("playerctl"), QStringList{QStringLiteral("--player=LorvoPlayer")} + args);
    if (!tool.waitForFinished(30000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
      return std::nullopt;
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
  }

  // Variables added to every later start (a private session bus, say).
  void SetEnvironment(const QString& name, const QString& value) { extraEnvironment_[name] = value; }

  // `adjust` changes the environment of this start alone.
  QProcess& Start(const QStringList& args, const std::function<void(QProcessEnvironment&)>& adjust = {}) {
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (x_) {
      env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
      env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(x_->Display()));
      env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    } else {
      env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_);
    env.insert(QStringLiteral("HOME"), tmp_.MakeFolder(QStringLiteral("home")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), tmp_.MakeFolder(QStringLiteral("home/.config")));
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("lorvo.*.debug=true"));
    for (const auto& [name, value] : extraEnvironment_) env.insert(name, value);
    if (adjust) adjust(env);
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

  // Everything the instance logged so far.
  QString Log(QProcess& p) {
    p.waitForReadyRead(50);
    logs_[&p] += QString::fromUtf8(p.readAllStandardError());
    return logs_[&p];
  }
  bool Logged(QProcess& p, const QString& text) { return Log(p).contains(text); }
  // Waits until the instance logged `text` after the first `from` characters.
  bool WaitForLog(QProcess& p, const QString& text, int ms = 30000, qsizetype from = 0) {
    return WaitFor([&] { return Log(p).indexOf(text, from) >= 0; }, ms);
  }
  // A rectangle the program logged after `label`, in window coordinates;
  // null when none was logged.
  QRect LoggedRect(QProcess& player, const QString& label) {
    const QRegularExpression rect(QRegularExpression::escape(label) +
                                  QStringLiteral(" QRect\\((-?\\d+),(-?\\d+) (\\d+)x(\\d+)\\)"));
    const QRegularExpressionMatch m = rect.match(Log(player));
    if (!m.hasMatch()) return {};
    return {m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt()};
  }
  // The position logged with the last state change, -1 when none was.
  int LastLoggedPosition(QProcess& p) {
    const QString log = Log(p);
    const qsizetype at = log.lastIndexOf(QStringLiteral(" position: "));
    return at < 0 ? -1 : log.mid(at + 11).section(QLatin1Char('\n'), 0, 0).trimmed().toInt();
  }

  // Generated WebM video at 25 frames per second as media/`name`; empty on
  // failure. Its folder is made when missing.
  QString MakeClip(const QString& name, int frames, const QString& pattern = QStringLiteral("smpte")) {
    const QString clip = media_ + name;
    QDir().mkpath(QFileInfo(clip).path());
    QProcess make;
    make.start(QStringLiteral("gst-launch-1.0"),
               {QStringLiteral("-q"), QStringLiteral("videotestsrc"), QStringLiteral("pattern=") + pattern,
                QStringLiteral("num-buffers=%1").arg(frames), QStringLiteral("!"),
                QStringLiteral("video/x-raw,width=160,height=120,framerate=25/1"), QStringLiteral("!"),
                QStringLiteral("vp8enc"), QStringLiteral("deadline=1"), QStringLiteral("!"), QStringLiteral("webmmux"),
                QStringLiteral("!"), QStringLiteral("filesink"), QStringLiteral("location=") + clip});
    const bool made = make.waitForFinished(60000) && make.exitCode() == 0;
    return made ? clip : QString();
  }

  // The private X server's whole screen, also kept as `file`; null without one.
  QImage Screenshot(const QString& file) {
    if (!x_) return {};
    QProcess shot;
    shot.start(QStringLiteral("gst-launch-1.0"),
               {QStringLiteral("-q"), QStringLiteral("ximagesrc"),
                QStringLiteral("display-name=") + QString::fromLatin1(x_->Display()), QStringLiteral("use-damage=false"),
                QStringLiteral("num-buffers=1"), QStringLiteral("!"), QStringLiteral("videoconvert"), QStringLiteral("!"),
                QStringLiteral("pngenc"), QStringLiteral("!"), QStringLiteral("filesink"),
                QStringLiteral("location=") + file});
    if (!shot.waitForFinished(30000) || shot.exitCode() != 0) return {};
    return QImage(file);
  }

  // Screenshots until `done` holds for one; the last one taken.
  QImage ScreenWhen(const std::function<bool(const QImage&)>& done, int ms = 20000) {
    QImage screen;
    WaitFor([&] {
      screen = Screenshot(tmp_.File(QStringLiteral("screen.png")));
      return !screen.isNull() && done(screen);
    }, ms);
    return screen;
  }

  QString SocketPath() const { return runtime_ + QStringLiteral("LorvoPlayer.socket"); }
  bool Listening() const { return QFile::exists(SocketPath()); }
  // The connections made to the instance's socket, accepted or still waiting
  // in its backlog: the kernel lists each under the address the listening
  // socket was bound to, in the runtime folder (Qt binds in a private folder
  // there and moves the socket into place). -1 when nothing listens.
  int Connections() const {
    QFile table(QStringLiteral("/proc/net/unix"));
    if (!table.open(QIODevice::ReadOnly)) return -1;
    const QByteArray path = ' ' + QFile::encodeName(runtime_);
    int sockets = 0;
    for (const QByteArray& line : table.readAll().split('\n'))
      if (line.contains(path)) ++sockets;
    return sockets - 1;
  }

  // A later start that must hand over and exit; its exit code.
  int RunSender(const QStringList& args) {
    QProcess& p = Start(args);
    if (!p.waitForFinished(60000)) return -1;
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
  }

  // Closes the instance through a handed-over "/Exit" and waits for its end.
  bool Exit(QProcess& p) {
    return RunSender({QStringLiteral("/Exit")}) == 0 && p.waitForFinished(30000) &&
           p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
  }

  // The settings file as the program wrote it (cp932 or UTF-8 with a BOM;
  // tests look for ASCII keys only).
  QByteArray Settings() const { return tmp_.Read(QStringLiteral("program/LorvoPlayer.ini")); }
  void WriteSettings(const QByteArray& text) const { tmp_.Write(QStringLiteral("program/LorvoPlayer.ini"), text); }
  // A settings file of this version with `general` as its General keys.
  void WriteGeneral(const QByteArray& general) const {
    WriteSettings("[System]\r\nVersion=\"3.0.0.0\"\r\n\r\n[General]\r\n" + general + "\r\n");
  }

  TempFolder tmp_;
  QString program_, runtime_, media_;
  std::unique_ptr<PrivateXServer> x_;
  std::map<QString, QString> extraEnvironment_;
  std::vector<std::unique_ptr<QProcess>> processes_;
  std::map<QProcess*, QString> logs_;
  QProcess bus_;
  QString busAddress_;
};

}  // namespace lorvo::test
