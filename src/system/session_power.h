#pragma once
// Sleep, power-off and log-off over D-Bus: logind on the system bus, the
// desktop's session manager on the session bus. Every request runs without
// waiting; a refusal or a missing service ends it quietly (logged under
// "lorvo.power").
#include <QDBusConnection>
#include <QObject>
#include <functional>

class QDBusMessage;

namespace lorvo {

class SessionPower : public QObject {
  Q_OBJECT

 public:
  // `system` reaches logind, `session` the desktop's session manager.
  SessionPower(QDBusConnection system, QDBusConnection session, QObject* parent = nullptr);

  // Each asks logind when its Can… answer is "yes" or "challenge" (a
  // password prompt may then come up); any other answer does nothing.
  void Suspend();
  void Hibernate();
  void PowerOff();
  // The first running session manager of GNOME, KDE and Xfce logs out
  // without asking; when none is running or all refuse, logind ends the
  // login session this process belongs to.
  void LogOff();

 signals:
  // Every request ends here: `sent` when a service accepted it.
  void Finished(bool sent);

 private:
  struct LogindAction;

  void AskLogind(const LogindAction& action);
  void LogOffThrough(QStringList running);
  void EndLoginSession();
  // The answer to the request's final call ends it.
  std::function<void(const QDBusMessage&)> Last(const QString& what);
  // Logs a refusal and ends the request.
  void GiveUp(const QString& what, const QDBusMessage& reply);

  QDBusConnection system_;
  QDBusConnection session_;
};

}  // namespace lorvo
