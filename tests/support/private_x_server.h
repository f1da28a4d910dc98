#pragma once
// An X server of the test's own (Xvfb) and the X tools that drive it.
#include <QProcess>
#include <QStandardPaths>

#include "support/wait_for.h"

namespace lorvo::test {

class PrivateXServer {
 public:
  // False when Xvfb or one of the tools is missing.
  static bool Installed(std::initializer_list<const char*> tools) {
    for (const char* tool : tools)
      if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty()) return false;
    return !QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty();
  }

  // `screen` is Xvfb's WIDTHxHEIGHTxDEPTH.
  bool Start(const QString& screen = QStringLiteral("320x240x24")) {
    // -displayfd 1 prints the display number the server chose; -noreset
    // keeps the server (and its keyboard layout) when the last client leaves.
    server_.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"),
                                           QStringLiteral("-nolisten"),
                                           QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"), screen});
    if (!server_.waitForStarted() || !WaitFor([this] { return server_.canReadLine(); }, 10000)) return false;
    display_ = ":" + server_.readLine().trimmed();
    return true;
  }
  ~PrivateXServer() { Stop(); }
  // Starts a window manager (openbox) on this server and waits until it
  // manages windows; false when there is none.
  bool StartWindowManager() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display_));
    manager_.setProcessEnvironment(environment);
    manager_.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    if (!manager_.waitForStarted()) return false;
    return WaitFor([this] {
      return Query(QStringLiteral("xprop"), QStringLiteral("-root _NET_SUPPORTING_WM_CHECK")).contains(u'#');
    }, 10000);
  }
  // Ends the server, and with it every client's connection.
  void Stop() {
    if (manager_.state() != QProcess::NotRunning) {
      manager_.terminate();
      manager_.waitForFinished();
    }
    if (server_.state() == QProcess::NotRunning) return;
    server_.terminate();
    server_.waitForFinished();
  }

  const QByteArray& Display() const { return display_; }

  // Runs an X tool on this server; returns its error output, empty on success.
  QString Run(const QString& program, const QString& arguments) {
    QProcess tool;
    if (!RunTool(tool, program, arguments)) return program + QStringLiteral(" did not finish");
    if (tool.exitCode() == 0) return {};
    const QString error = QString::fromLocal8Bit(tool.readAllStandardError());
    return error.isEmpty() ? program + QStringLiteral(" failed") : error;
  }
  // Runs an X tool on this server; returns what it printed, empty on failure.
  QString Query(const QString& program, const QString& arguments) {
    QProcess tool;
    if (!RunTool(tool, program, arguments) || tool.exitCode() != 0) return {};
    return QString::fromLocal8Bit(tool.readAllStandardOutput());
  }

 private:
  bool RunTool(QProcess& tool, const QString& program, const QString& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display_));
    tool.setProcessEnvironment(environment);
    tool.start(program, arguments.split(u' '));
    return tool.waitForFinished();
  }

  QProcess server_;
  QProcess manager_;
  QByteArray display_;
};

}  // namespace lorvo::test
