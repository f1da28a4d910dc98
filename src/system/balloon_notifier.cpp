/*
 * Sends each balloon as an asynchronous Notify call on the given bus and stores the id it returns,
 * so the next call passes that id as the one to replace.
 */
#include "system/balloon_notifier.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QVariantMap>

namespace lorvo {

BalloonNotifier::BalloonNotifier(QDBusConnection bus, QObject* parent) : QObject(parent), bus_(std::move(bus)) {}

void BalloonNotifier::Show(const QString& title, const QString& text, bool sound) {
  if (!bus_.isConnected()) return;
  QDBusMessage call = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
      QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
  QVariantMap hints;
  if (!sound) hints.insert(QStringLiteral("suppress-sound"), true);
  // Arguments in Notify's order: application name, id to replace (0 the first time), icon,
  // summary, body, no actions, hints, timeout.
  call << QGuiApplication::applicationDisplayName() << lastId_ << QStringLiteral("dialog-information") << title
       << text << QStringList() << hints << kTimeoutMs;
  auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* finished) {
    const QDBusPendingReply<uint> reply = *finished;
    // A failed reply keeps the old id.
    if (reply.isValid()) lastId_ = reply.value();
    finished->deleteLater();
  });
}

}  // namespace lorvo
