#pragma once
// A session bus of the test's own (dbus-daemon) and named connections to it,
// closed when the bus goes.
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <memory>

#include "support/wait_for.h"

namespace lorvo::test {

class PrivateSessionBus {
 public:
  static bool Installed() { return !QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty(); }

  bool Start() {
    daemon_.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--print-address"),
                                                  QStringLiteral("--nofork"), QStringLiteral("--nopidfile")});
    if (!daemon_.waitForStarted() || !WaitFor([this] { return daemon_.canReadLine(); }, 10000)) return false;
    address_ = QString::fromUtf8(daemon_.readLine().trimmed());
    return true;
  }
  ~PrivateSessionBus() {
    for (const QString& name : names_) QDBusConnection::disconnectFromBus(name);
    if (daemon_.state() != QProcess::NotRunning) {
      daemon_.terminate();
      daemon_.waitForFinished();
    }
  }

  QString Address() const { return address_; }
  QDBusConnection Connect(const QString& name) {
    names_ << name;
    return QDBusConnection::connectToBus(address_, name);
  }

 private:
  QProcess daemon_;
  QString address_;
  QStringList names_;
};

// A test with a service's connection and a client's to a bus of its own.
class SessionBusTest : public ::testing::Test {
 protected:
  // Derived tests go on only when this neither skipped nor failed.
  void SetUp() override {
    if (!PrivateSessionBus::Installed()) GTEST_SKIP() << "no dbus-daemon";
    ASSERT_TRUE(bus_.Start());
    serviceBus_ = std::make_unique<QDBusConnection>(bus_.Connect(QStringLiteral("service")));
    clientBus_ = std::make_unique<QDBusConnection>(bus_.Connect(QStringLiteral("client")));
    ASSERT_TRUE(serviceBus_->isConnected() && clientBus_->isConnected());
  }
  bool Started() const { return !IsSkipped() && !HasFailure(); }

  PrivateSessionBus bus_;
  std::unique_ptr<QDBusConnection> serviceBus_, clientBus_;
};

}  // namespace lorvo::test
