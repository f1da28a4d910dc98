/*
 * Declares the bus interface of a window: read-only properties and four slots. The interface name
 * must match InstanceBus::kInterface, which is what the peers call.
 */
#pragma once
// The bus interface of a player's main window; the window holds the rules.
#include <QDBusAbstractAdaptor>
#include <QRect>

namespace lorvo {

class InstanceBus;

class InstanceWindowAdaptor : public QDBusAbstractAdaptor {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.lorvo.LorvoPlayer.Window")
  Q_PROPERTY(QRect Geometry READ Geometry)
  Q_PROPERTY(bool Visible READ Visible)
  Q_PROPERTY(bool Enabled READ Enabled)
  Q_PROPERTY(bool Minimized READ Minimized)
  Q_PROPERTY(qulonglong WindowId READ WindowId)

 public:
  explicit InstanceWindowAdaptor(InstanceBus& bus);
  QRect Geometry() const;
  bool Visible() const;
  bool Enabled() const;
  bool Minimized() const;
  qulonglong WindowId() const;

 public slots:
  void Restore();
  void Minimize();
  void Raise();
  void SetGeometry(int x, int y, int width, int height);

 private:
  // Not owned: the adaptor is a child of that InstanceBus, so it cannot outlive it.
  InstanceBus& bus_;
};

}  // namespace lorvo
