#pragma once
// The players find each other on the session bus: each offers its main
// window as a small object under a name holding its process id, and the
// others are every name with that prefix. A peer that does not answer within
// a short time is left out, so a hung or dying player never holds this one up.
#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <functional>

#include "system/instance_window.h"

namespace lorvo {

class InstanceBus : public QObject {
  Q_OBJECT
 public:
  static constexpr char kServicePrefix[] = "org.lorvo.LorvoPlayer.Window.p";
  static constexpr char kObjectPath[] = "/org/lorvo/LorvoPlayer/Window";
  static constexpr char kInterface[] = "org.lorvo.LorvoPlayer.Window";
  static constexpr int kCallTimeoutMs = 500;

  // Offers `own` on `bus` when it is connected; `stacking` gives the X
  // server's client windows bottom to top (ClientStacking in the program).
  InstanceBus(std::shared_ptr<InstanceWindow> own, QDBusConnection bus, std::function<std::vector<quint64>()> stacking,
              QObject* parent = nullptr);
  ~InstanceBus() override;

  InstanceWindow& Own() { return *own_; }
  QString ServiceName() const { return serviceName_; }
  // The other players that answered, in the order the bus lists them.
  InstanceList Peers() const;
  // Every player's window, this one's included, front first.
  InstanceList Collect() const;

 private:
  std::shared_ptr<InstanceWindow> own_;
  QDBusConnection bus_;
  std::function<std::vector<quint64>()> stacking_;
  QString serviceName_;
};

}  // namespace lorvo
