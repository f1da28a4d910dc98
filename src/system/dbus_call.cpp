/*
 * Wraps an asynchronous D-Bus call so that `answered` runs later from the event loop, never inside
 * this call, with the reply or an error.
 */
#include "system/dbus_call.h"

#include <QDBusPendingCallWatcher>
#include <QMetaObject>

namespace lorvo {

void CallWithoutWaiting(const QDBusConnection& bus, const QDBusMessage& call, int timeoutMs, QObject* context,
                        std::function<void(const QDBusMessage& answer)> answered) {
  if (!bus.isConnected()) {
    // Queued rather than called at once, so a disconnected bus reaches the caller the same way a
    // real answer does.
    QMetaObject::invokeMethod(
        context,
        [answered = std::move(answered)] {
          answered(QDBusMessage::createError(QDBusError::Disconnected, QStringLiteral("not connected to the bus")));
        },
        Qt::QueuedConnection);
    return;
  }
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, timeoutMs), context);
  QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                   [answered = std::move(answered)](QDBusPendingCallWatcher* pending) {
                     pending->deleteLater();
                     answered(pending->reply());
                   });
}

}  // namespace lorvo
