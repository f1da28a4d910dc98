#pragma once
// Holds the screen saver and monitor power-down off through the session bus:
// org.freedesktop.ScreenSaver, else the desktop portal's idle inhibition.
// Calls run without waiting; a release that comes before the service has
// answered is sent once the answer is in.
#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <optional>

#include "system/saver_suppression.h"

namespace lorvo {

class ScreenSaverInhibitor : public QObject, public IdleInhibitor {
  Q_OBJECT

 public:
  explicit ScreenSaverInhibitor(QDBusConnection session, QObject* parent = nullptr);
  // A hold still in place is released.
  ~ScreenSaverInhibitor() override;

  void Inhibit(const QString& reason) override;
  void Release() override;
  // Whether a service holds the screen saver off for us now.
  bool Held() const { return release_.has_value(); }

 private:
  // Tries the services from `service` on.
  void Request(size_t service);

  QDBusConnection bus_;
  QString reason_;
  bool wanted_ = false;
  bool asking_ = false;
  // The call that gives the hold back.
  std::optional<QDBusMessage> release_;
};

}  // namespace lorvo
