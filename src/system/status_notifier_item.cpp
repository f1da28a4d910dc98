/*
 * Publishes the player's tray icon as a StatusNotifierItem. Show exports the object, claims a
 * per-process name and registers with the panel's watcher, undoing earlier steps when a later one
 * fails; Hide undoes them all. While the item is shown, a service watcher follows the watcher's
 * owner. A new owner gets the item registered again; if no owner takes it within kPanelRestartMs,
 * the item hides and Lost is emitted. The setters store a value and emit the signal the adaptor
 * forwards.
 */
#include "system/status_notifier_item.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QImage>
#include <QtEndian>

#include "system/status_notifier_item_adaptor.h"

namespace lorvo {
namespace {

const QString kWatcherPath = QStringLiteral("/StatusNotifierWatcher");
const QString kWatcherInterface = QStringLiteral("org.kde.StatusNotifierWatcher");
// A panel that does not answer within this leaves the player without a tray.
constexpr int kCallTimeoutMs = 3000;
// How long a restarting panel may take before the icon counts as lost.
constexpr int kPanelRestartMs = 5000;

// The static's initializer registers the three D-Bus types once per process, on the first
// StatusNotifierItem.
void RegisterTypes() {
  static const bool registered = [] {
    qDBusRegisterMetaType<SniPixmap>();
    qDBusRegisterMetaType<SniPixmaps>();
    qDBusRegisterMetaType<SniToolTip>();
    return true;
  }();
  Q_UNUSED(registered);
}

}  // namespace

// A pixmap travels as a structure (iiay): width, height, then the pixel bytes; extraction reads
// the same order.
QDBusArgument& operator<<(QDBusArgument& argument, const SniPixmap& pixmap) {
  argument.beginStructure();
  argument << pixmap.Width << pixmap.Height << pixmap.Bytes;
  argument.endStructure();
  return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, SniPixmap& pixmap) {
  argument.beginStructure();
  argument >> pixmap.Width >> pixmap.Height >> pixmap.Bytes;
  argument.endStructure();
  return argument;
}

// A tool-tip travels as (sa(iiay)ss): icon name, pixmaps, title, text.
QDBusArgument& operator<<(QDBusArgument& argument, const SniToolTip& tip) {
  argument.beginStructure();
  argument << tip.IconName << tip.Icon << tip.Title << tip.Text;
  argument.endStructure();
  return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, SniToolTip& tip) {
  argument.beginStructure();
  argument >> tip.IconName >> tip.Icon >> tip.Title >> tip.Text;
  argument.endStructure();
  return argument;
}

SniPixmaps SniPixmapsOf(const QIcon& icon) {
  SniPixmaps pixmaps;
  if (icon.isNull()) return pixmaps;
  for (const int size : {16, 22, 32, 48}) {
    // QIcon may return a picture smaller than the size asked for; the actual width and height are
    // what gets sent.
    const QImage image = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
    if (image.isNull()) continue;
    SniPixmap pixmap{image.width(), image.height(), {}};
    pixmap.Bytes.resize(qsizetype(image.width()) * image.height() * 4);
    auto* out = reinterpret_cast<quint32*>(pixmap.Bytes.data());
    for (int y = 0; y < image.height(); ++y) {
      const auto* line = reinterpret_cast<const quint32*>(image.constScanLine(y));
      // Each ARGB32 pixel is a native 32-bit word; writing it big-endian puts alpha first, e.g.
      // 0xFF112233 becomes bytes FF 11 22 33 on any host.
      for (int x = 0; x < image.width(); ++x) *out++ = qToBigEndian(line[x]);
    }
    pixmaps << pixmap;
  }
  return pixmaps;
}

// The service name carries the process id and ends in -1, e.g. org.kde.StatusNotifierItem-4321-1,
// so each running player has its own name.
StatusNotifierItem::StatusNotifierItem(QDBusConnection bus, QObject* parent)
    : QObject(parent),
      bus_(std::move(bus)),
      watcher_(new QDBusServiceWatcher(QLatin1String(kWatcherService), bus_,
                                       QDBusServiceWatcher::WatchForOwnerChange, this)),
      serviceName_(QStringLiteral("org.kde.StatusNotifierItem-%1-1").arg(QCoreApplication::applicationPid())) {
  RegisterTypes();
  new StatusNotifierItemAdaptor(*this);
  // A panel that restarts brings a new watcher, which knows nothing of us;
  // one that does not come back leaves the icon nowhere.
  lostTimer_.setSingleShot(true);
  // The item is hidden first, so Visible() is already false when Lost is emitted.
  connect(&lostTimer_, &QTimer::timeout, this, [this] {
    Hide();
    emit Lost();
  });
  connect(watcher_, &QDBusServiceWatcher::serviceOwnerChanged, this,
          [this](const QString&, const QString&, const QString& newOwner) {
            // Owner changes matter only while the item is shown. A new owner that takes the
            // registration stops the timer. An owner leaving, or a new one refusing, starts the
            // timer unless it already runs, so the grace period counts from the first loss.
            if (!visible_) return;
            if (!newOwner.isEmpty() && Register())
              lostTimer_.stop();
            else if (!lostTimer_.isActive())
              lostTimer_.start(kPanelRestartMs);
          });
}

StatusNotifierItem::~StatusNotifierItem() { Hide(); }

void StatusNotifierItem::SetIcon(const QIcon& icon) {
  // The icon always counts as changed, since pictures are not compared.
  iconName_ = icon.name();
  pixmaps_ = SniPixmapsOf(icon);
  emit NewIcon();
}

void StatusNotifierItem::SetTitle(const QString& title) {
  if (title == title_) return;
  title_ = title;
  emit NewTitle();
}

void StatusNotifierItem::SetToolTip(const QString& text) {
  if (text == toolTip_) return;
  toolTip_ = text;
  emit NewToolTip();
}

SniToolTip StatusNotifierItem::ToolTip() const {
  // Hosts show the title in bold above the text: the first line is the title.
  const qsizetype lineBreak = toolTip_.indexOf(u'\n');
  // E.g. "Song\nArtist" gives the title "Song" and the text "Artist"; without a newline,
  // everything is the title and the text is empty.
  if (lineBreak < 0) return {iconName_, {}, toolTip_, {}};
  return {iconName_, {}, toolTip_.left(lineBreak), toolTip_.mid(lineBreak + 1)};
}

bool StatusNotifierItem::Show() {
  if (visible_) return true;
  if (!bus_.isConnected() || !bus_.interface() || !bus_.interface()->isServiceRegistered(QLatin1String(kWatcherService)))
    return false;
  if (!bus_.registerObject(QLatin1String(kObjectPath), this, QDBusConnection::ExportAdaptors)) return false;
  // If the name cannot be claimed, the object is withdrawn so that a later Show starts from
  // scratch.
  if (!bus_.registerService(serviceName_)) {
    bus_.unregisterObject(QLatin1String(kObjectPath));
    return false;
  }
  visible_ = Register();
  if (!visible_) {
    bus_.unregisterService(serviceName_);
    bus_.unregisterObject(QLatin1String(kObjectPath));
  }
  return visible_;
}

bool StatusNotifierItem::Register() {
  QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(kWatcherService), kWatcherPath, kWatcherInterface,
                                                     QStringLiteral("RegisterStatusNotifierItem"));
  call << serviceName_;
  // Each of the two calls blocks for up to kCallTimeoutMs, both in Show and in the owner-change
  // handler.
  if (bus_.call(call, QDBus::Block, kCallTimeoutMs).type() != QDBusMessage::ReplyMessage) return false;
  // A watcher without a host has nowhere to draw the icon.
  QDBusMessage get = QDBusMessage::createMethodCall(QLatin1String(kWatcherService), kWatcherPath,
                                                    QStringLiteral("org.freedesktop.DBus.Properties"),
                                                    QStringLiteral("Get"));
  get << kWatcherInterface << QStringLiteral("IsStatusNotifierHostRegistered");
  const QDBusMessage reply = bus_.call(get, QDBus::Block, kCallTimeoutMs);
  // A watcher that cannot answer the property query still counts as showing the item.
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return true;
  return qvariant_cast<QDBusVariant>(reply.arguments().first()).variant().toBool();
}

void StatusNotifierItem::Hide() {
  // The timer is stopped first, so a loss that is pending can no longer emit Lost once Hide has
  // been called.
  lostTimer_.stop();
  if (!visible_) return;
  visible_ = false;
  // The watcher forgets an item whose name leaves the bus.
  bus_.unregisterService(serviceName_);
  bus_.unregisterObject(QLatin1String(kObjectPath));
}

}  // namespace lorvo
