/*
 * Publishes this player's window on the session bus and reaches other players' windows through it.
 * The constructor exports an InstanceWindowAdaptor for the own window and claims a service name
 * ending in the process id. Peers lists the names with the shared prefix, reads each one's
 * properties in one GetAll call, and wraps those that answer in PeerWindow objects. Collect adds
 * the own window and orders all of them by the stacking the caller supplies.
 */
#include "system/instance_bus.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QVariantMap>
#include <optional>

#include "system/instance_window_adaptor.h"
#include "system/window_stacking.h"

namespace lorvo {
namespace {

// Another player's window: its state as it answered when found, and calls
// that wait no longer than the bus timeout.
class PeerWindow : public InstanceWindow {
 public:
  PeerWindow(QDBusConnection bus, QString service, InstanceWindowState state)
      : bus_(std::move(bus)), service_(std::move(service)), state_(state) {}

  InstanceWindowState State() const override { return state_; }
  void Restore() override { Call(QStringLiteral("Restore")); }
  void Minimize() override { Call(QStringLiteral("Minimize")); }
  void Raise() override { Call(QStringLiteral("Raise")); }
  void SetGeometry(const QRect& frame) override {
    // Sent as four integers, matching the adaptor's SetGeometry(x, y, width, height) slot.
    Call(QStringLiteral("SetGeometry"), {frame.x(), frame.y(), frame.width(), frame.height()});
  }

 private:
  // Waits for the answer, so the calls keep their order; a failure is ignored.
  void Call(const QString& method, const QVariantList& arguments = {}) {
    QDBusMessage call = QDBusMessage::createMethodCall(service_, QLatin1String(InstanceBus::kObjectPath),
                                                       QLatin1String(InstanceBus::kInterface), method);
    call.setArguments(arguments);
    // The reply is discarded; a peer that has gone costs at most kCallTimeoutMs per call.
    bus_.call(call, QDBus::Block, InstanceBus::kCallTimeoutMs);
  }

  QDBusConnection bus_;
  QString service_;
  InstanceWindowState state_;
};

// A peer's properties in one call; nothing when it does not answer in time
// or answers something else.
std::optional<InstanceWindowState> ReadState(QDBusConnection& bus, const QString& service) {
  QDBusMessage call =
      QDBusMessage::createMethodCall(service, QLatin1String(InstanceBus::kObjectPath),
                                     QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("GetAll"));
  call << QLatin1String(InstanceBus::kInterface);
  const QDBusMessage reply = bus.call(call, QDBus::Block, InstanceBus::kCallTimeoutMs);
  // GetAll answers with a single a{sv} argument; errors, timeouts and other shapes give nothing.
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1) return std::nullopt;
  const QVariantMap properties = qdbus_cast<QVariantMap>(reply.arguments().constFirst());
  const QVariant geometry = properties.value(QStringLiteral("Geometry"));
  // Geometry comes as a D-Bus struct wrapped in QDBusArgument, and its absence rejects the peer.
  // The other properties default instead: missing booleans read false and a missing WindowId reads
  // 0.
  if (!geometry.canConvert<QDBusArgument>()) return std::nullopt;
  InstanceWindowState state;
  state.Geometry = qdbus_cast<QRect>(geometry.value<QDBusArgument>());
  state.Visible = properties.value(QStringLiteral("Visible")).toBool();
  state.Enabled = properties.value(QStringLiteral("Enabled")).toBool();
  state.Minimized = properties.value(QStringLiteral("Minimized")).toBool();
  state.WindowId = properties.value(QStringLiteral("WindowId")).toULongLong();
  return state;
}

}  // namespace

InstanceBus::InstanceBus(std::shared_ptr<InstanceWindow> own, QDBusConnection bus,
                         std::function<std::vector<quint64>()> stacking, QObject* parent)
    : QObject(parent), own_(std::move(own)), bus_(std::move(bus)), stacking_(std::move(stacking)) {
  // The adaptor becomes a child of this object and must exist before registerObject, so that
  // ExportAdaptors finds it.
  new InstanceWindowAdaptor(*this);
  // Without a connection or the object path, serviceName_ stays empty, and the destructor uses
  // that to skip unregistering.
  if (!bus_.isConnected() || !bus_.registerObject(QLatin1String(kObjectPath), this, QDBusConnection::ExportAdaptors))
    return;
  const QString name = QLatin1String(kServicePrefix) + QString::number(QCoreApplication::applicationPid());
  // A name that cannot be claimed also withdraws the object, so nothing stays half registered.
  if (bus_.registerService(name))
    serviceName_ = name;
  else
    bus_.unregisterObject(QLatin1String(kObjectPath));
}

InstanceBus::~InstanceBus() {
  if (serviceName_.isEmpty()) return;
  bus_.unregisterService(serviceName_);
  bus_.unregisterObject(QLatin1String(kObjectPath));
}

InstanceList InstanceBus::Peers() const {
  InstanceList peers;
  QDBusConnectionInterface* daemon = bus_.isConnected() ? bus_.interface() : nullptr;
  if (!daemon) return peers;
  // A copy, because ReadState takes a non-const connection in this const method; copies share the
  // same connection.
  QDBusConnection bus = bus_;
  const QStringList names = daemon->registeredServiceNames().value();
  for (const QString& name : names) {
    if (!name.startsWith(QLatin1String(kServicePrefix)) || name == serviceName_) continue;
    // Peers are asked one after another, so three silent peers can delay this by up to 1500 ms.
    if (const auto state = ReadState(bus, name)) peers.push_back(std::make_shared<PeerWindow>(bus, name, *state));
  }
  return peers;
}

InstanceList InstanceBus::Collect() const {
  // The own window is first, so index 0 of found is always this player.
  InstanceList found{own_};
  for (auto& peer : Peers()) found.push_back(std::move(peer));
  std::vector<quint64> ids;
  for (const auto& window : found) ids.push_back(window->State().WindowId);
  InstanceList ordered;
  // FrontFirst returns indices into found; without a stacking function it gets an empty stacking.
  for (int i : FrontFirst(ids, stacking_ ? stacking_() : std::vector<quint64>())) ordered.push_back(found[i]);
  return ordered;
}

}  // namespace lorvo
