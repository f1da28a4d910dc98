#pragma once
// python3-dbusmock services on buses of the test's own: starting one, adding
// methods to it and reading back the calls it received.
#include <gtest/gtest.h>

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QProcess>
#include <QStandardPaths>

#include "support/private_session_bus.h"
#include "support/wait_for.h"

namespace lorvo::test {

struct MockCall {
  QString method;
  QVariantList arguments;
  // The arguments' types as received, e.g. "uint,bool": QVariant compares numbers across types.
  QString Types() const {
    QStringList names;
    for (const QVariant& argument : arguments) names << QString::fromLatin1(argument.metaType().name());
    return names.join(u',');
  }
};

class DbusMock {
 public:
  // The system's python with dbusmock and the GLib bindings its templates use.
  static bool Installed() {
    static const bool installed = [] {
      if (!PrivateSessionBus::Installed()) return false;
      QProcess probe;
      probe.start(kPython, {QStringLiteral("-c"), QStringLiteral("import dbus, dbusmock, gi")});
      return probe.waitForFinished(30000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
    }();
    return installed;
  }

  DbusMock(QDBusConnection bus, QString busAddress) : bus_(std::move(bus)), address_(std::move(busAddress)) {}
  ~DbusMock() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.kill();
    process_.waitForFinished(5000);
  }

  // `python3 -m dbusmock <arguments>` with the bus exported as both the
  // session and the system bus; true once `service` is on the bus.
  bool Start(const QString& service, const QStringList& arguments) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address_);
    env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), address_);
    process_.setProcessEnvironment(env);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(kPython, QStringList{QStringLiteral("-m"), QStringLiteral("dbusmock")} + arguments);
    service_ = service;
    return process_.waitForStarted(10000) &&
           WaitFor([&] { return bus_.interface()->isServiceRegistered(service).value(); }, 30000);
  }

  // A method of the mock interface (AddMethod, AddSession, ClearCalls …) on
  // the object at `path`; the answer, or an error message.
  QDBusMessage Mock(const QString& path, const QString& method, const QVariantList& arguments = {}) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(service_, path, QStringLiteral("org.freedesktop.DBus.Mock"), method);
    call.setArguments(arguments);
    const QDBusMessage answer = bus_.call(call, QDBus::Block, 10000);
    EXPECT_EQ(answer.type(), QDBusMessage::ReplyMessage) << method.toStdString() << ": "
                                                         << answer.errorMessage().toStdString();
    return answer;
  }
  void AddMethod(const QString& path, const QString& interface, const QString& name, const QString& in,
                 const QString& out, const QString& code) {
    Mock(path, QStringLiteral("AddMethod"), {interface, name, in, out, code});
  }

  // The calls of added methods on the object at `path`, oldest first.
  QList<MockCall> Calls(const QString& path) {
    QList<MockCall> calls;
    const QDBusMessage answer = Mock(path, QStringLiteral("GetCalls"));
    if (answer.arguments().isEmpty()) return calls;
    const QDBusArgument list = answer.arguments().at(0).value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
      MockCall call;
      quint64 time = 0;
      list.beginStructure();
      list >> time >> call.method;
      list.beginArray();
      while (!list.atEnd()) {
        QDBusVariant value;
        list >> value;
        call.arguments << Plain(value.variant());
      }
      list.endArray();
      list.endStructure();
      calls << call;
    }
    list.endArray();
    return calls;
  }
  // The names of the methods called on the object at `path`, oldest first.
  QStringList Called(const QString& path) {
    QStringList names;
    for (const MockCall& call : Calls(path)) names << call.method;
    return names;
  }

 private:
  static inline const QString kPython = QStringLiteral("/usr/bin/python3");

  // Dictionaries of options arrive still marshalled.
  static QVariant Plain(const QVariant& value) {
    if (value.metaType() != QMetaType::fromType<QDBusArgument>()) return value;
    const QDBusArgument argument = value.value<QDBusArgument>();
    return argument.currentSignature() == QLatin1String("a{sv}") ? QVariant(qdbus_cast<QVariantMap>(argument)) : value;
  }

  QDBusConnection bus_;
  QString address_;
  QString service_;
  QProcess process_;
};

}  // namespace lorvo::test
