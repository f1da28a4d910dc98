/*
 * Carries out suspend, hibernate, power-off and log-off as chains of asynchronous D-Bus calls,
 * each step started from the answer to the one before. The logind actions ask the matching Can…
 * method first, then call the action itself. Log-off lists the session bus names and tries each
 * running desktop session manager in table order. If none is running or all refuse, it terminates
 * the login session through logind. Each answer either starts the next step or ends the chain with
 * Finished.
 */
#include "system/session_power.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QLoggingCategory>
#include <array>

#include "system/dbus_call.h"

namespace lorvo {

Q_LOGGING_CATEGORY(lcPower, "lorvo.power", QtWarningMsg)

namespace {

const QString kLogind = QStringLiteral("org.freedesktop.login1");
const QString kLogindPath = QStringLiteral("/org/freedesktop/login1");
const QString kLogindManager = QStringLiteral("org.freedesktop.login1.Manager");

// Questions are answered at once by a running service.
constexpr int kQuestionTimeoutMs = 5000;
// A log-off that is not confirmed by then is handed to the next service.
constexpr int kLogOffTimeoutMs = 10000;
// logind may first show a password prompt, which the user takes a while over.
constexpr int kLogindActionTimeoutMs = 120000;

// How a desktop's session manager is asked to log out without a question.
struct DesktopLogOff {
  QString service, path, interface, method;
  QVariantList arguments;
};

// Built once, on the first log-off; the order of the entries is the order in which services are
// tried.
const std::array<DesktopLogOff, 3>& DesktopLogOffs() {
  static const std::array<DesktopLogOff, 3> table{{
      // Mode 1: no confirmation.
      {QStringLiteral("org.gnome.SessionManager"), QStringLiteral("/org/gnome/SessionManager"),
       QStringLiteral("org.gnome.SessionManager"), QStringLiteral("Logout"), {QVariant::fromValue(uint(1))}},
      // No confirmation, log out only, the default way.
      {QStringLiteral("org.kde.ksmserver"), QStringLiteral("/KSMServer"), QStringLiteral("org.kde.KSMServerInterface"),
       QStringLiteral("logout"), {0, 0, 0}},
      // No dialog, sessions may be saved.
      {QStringLiteral("org.xfce.SessionManager"), QStringLiteral("/org/xfce/SessionManager"),
       QStringLiteral("org.xfce.Session.Manager"), QStringLiteral("Logout"), {false, true}},
  }};
  return table;
}

QDBusMessage LogindCall(const QString& method) {
  return QDBusMessage::createMethodCall(kLogind, kLogindPath, kLogindManager, method);
}

}  // namespace

struct SessionPower::LogindAction {
  QString can, method;
};

SessionPower::SessionPower(QDBusConnection system, QDBusConnection session, QObject* parent)
    : QObject(parent), system_(std::move(system)), session_(std::move(session)) {}

void SessionPower::Suspend() { AskLogind({QStringLiteral("CanSuspend"), QStringLiteral("Suspend")}); }
void SessionPower::Hibernate() { AskLogind({QStringLiteral("CanHibernate"), QStringLiteral("Hibernate")}); }
void SessionPower::PowerOff() { AskLogind({QStringLiteral("CanPowerOff"), QStringLiteral("PowerOff")}); }

void SessionPower::AskLogind(const LogindAction& action) {
  CallWithoutWaiting(system_, LogindCall(action.can), kQuestionTimeoutMs, this,
                     [this, action](const QDBusMessage& reply) {
                       const QString answer = reply.arguments().value(0).toString();
                       // Only "yes" and "challenge" go on; any other answer, or a failed call,
                       // ends with Finished(false) and is logged, e.g. as "CanHibernate no".
                       if (reply.type() != QDBusMessage::ReplyMessage ||
                           (answer != QLatin1String("yes") && answer != QLatin1String("challenge")))
                         return GiveUp(action.can + u' ' + answer, reply);
                       QDBusMessage call = LogindCall(action.method);
                       // Interactive: logind may ask for a password instead of refusing.
                       call << true;
                       // The reply to the action itself ends the request through Last.
                       CallWithoutWaiting(system_, call, kLogindActionTimeoutMs, this, Last(action.method));
                     });
}

void SessionPower::LogOff() {
  // ListNames gives every name on the session bus; a failed call yields nothing that matches a
  // session manager, so log-off goes straight to logind.
  const QDBusMessage listNames =
      QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                     QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ListNames"));
  CallWithoutWaiting(session_, listNames, kQuestionTimeoutMs, this, [this](const QDBusMessage& reply) {
    LogOffThrough(reply.arguments().value(0).toStringList());
  });
}

// Asks the first session manager of the table that is among `running`; when it
// refuses, the next one.
void SessionPower::LogOffThrough(QStringList running) {
  for (const DesktopLogOff& desktop : DesktopLogOffs()) {
    // removeOne both tests whether the manager is running and takes it out of the copy the
    // callback keeps, so a retry starts after it. E.g. with KDE and Xfce running, KDE is asked
    // first. If KDE refuses, the retry skips GNOME (absent) and KDE (already removed), then asks
    // Xfce.
    if (!running.removeOne(desktop.service)) continue;
    QDBusMessage call =
        QDBusMessage::createMethodCall(desktop.service, desktop.path, desktop.interface, desktop.method);
    call.setArguments(desktop.arguments);
    CallWithoutWaiting(session_, call, kLogOffTimeoutMs, this,
                       [this, running, service = desktop.service](const QDBusMessage& reply) {
                         if (reply.type() == QDBusMessage::ReplyMessage) return emit Finished(true);
                         qCInfo(lcPower).noquote() << service << "did not log out:" << reply.errorMessage();
                         LogOffThrough(running);
                       });
    // Only one manager is asked at a time; the next try comes from its answer.
    return;
  }
  // Reached when no listed manager is running or every running one has refused.
  EndLoginSession();
}

void SessionPower::EndLoginSession() {
  // Finds the logind session of this process by its pid, then terminates that session object.
  QDBusMessage find = LogindCall(QStringLiteral("GetSessionByPID"));
  find << uint(QCoreApplication::applicationPid());
  CallWithoutWaiting(system_, find, kQuestionTimeoutMs, this, [this](const QDBusMessage& reply) {
    const QString session = reply.arguments().value(0).value<QDBusObjectPath>().path();
    // An error, or an empty session path, ends the request with Finished(false).
    if (reply.type() != QDBusMessage::ReplyMessage || session.isEmpty())
      return GiveUp(QStringLiteral("GetSessionByPID"), reply);
    const QDBusMessage terminate = QDBusMessage::createMethodCall(
        kLogind, session, QStringLiteral("org.freedesktop.login1.Session"), QStringLiteral("Terminate"));
    CallWithoutWaiting(system_, terminate, kLogindActionTimeoutMs, this, Last(QStringLiteral("Terminate")));
  });
}

// A reply emits Finished(true); anything else is logged under `what` and emits Finished(false).
std::function<void(const QDBusMessage&)> SessionPower::Last(const QString& what) {
  return [this, what](const QDBusMessage& reply) {
    if (reply.type() == QDBusMessage::ReplyMessage) return emit Finished(true);
    GiveUp(what, reply);
  };
}

// The log line names the step that failed and carries the service's error text.
void SessionPower::GiveUp(const QString& what, const QDBusMessage& reply) {
  qCInfo(lcPower).noquote() << "session request given up:" << what << reply.errorMessage();
  emit Finished(false);
}

}  // namespace lorvo
