#include "platform/instance_start.h"

#include <QDeadlineTimer>
#include <QThread>

namespace lorvo {
namespace {
// A closing holder gives the lock up as soon as it has saved.
constexpr int kRetryMs = 20;
}  // namespace

InstanceRole TakeOrHandOff(InstanceLock& lock, bool multipleAllowed, const HandOffMessage& message,
                           const HandOffTimes& times) {
  QDeadlineTimer listener(times.ListenerMs);
  // Every refusal closes the refusing server, so this ends however the holders behave.
  const QDeadlineTimer overall(times.ProcessedMs);
  for (;;) {
    if (lock.TryTake()) return InstanceRole::First;
    if (multipleAllowed) return InstanceRole::Beside;
    HandOffClient client;
    if (client.Connect(lock.SocketPath(), times.ConnectMs)) {
      switch (client.Send(message, times.ProcessedMs)) {
        case HandOffResult::Processed:
        case HandOffResult::NoAnswer:
          return InstanceRole::HandedOver;
        case HandOffResult::Refused:
          listener.setRemainingTime(times.ListenerMs);
          break;
      }
    }
    if (listener.hasExpired() || overall.hasExpired()) return InstanceRole::Beside;
    QThread::msleep(kRetryMs);
  }
}

}  // namespace lorvo
