#pragma once
// A D-Bus call that does not wait for its answer.
#include <QDBusConnection>
#include <QDBusMessage>
#include <functional>

class QObject;

namespace lorvo {

// Sends `call`; `answered` later gets the reply or the error, unless `context`
// is gone by then. A bus that is not connected answers with an error too (Qt's
// call watcher never reports that case).
void CallWithoutWaiting(const QDBusConnection& bus, const QDBusMessage& call, int timeoutMs, QObject* context,
                        std::function<void(const QDBusMessage& answer)> answered);

}  // namespace lorvo
