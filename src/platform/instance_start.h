#pragma once
// How a start finds its place beside the instance that may already run: it
// becomes the first instance, hands its command line over, or runs beside.
#include "platform/instance_channel.h"

namespace lorvo {

enum class InstanceRole { First, HandedOver, Beside };

struct HandOffTimes {
  int ConnectMs = 2000;
  // The sender waits while the receiver opens the tracks; it gives up only
  // when the receiver is plainly stuck, and counts the message as handed over.
  int ProcessedMs = 120000;
  // How long a holder of the lock that does not listen (it is closing and
  // saving, or starting) is waited for before this start runs beside it.
  int ListenerMs = 10000;
};

// Takes `lock`, or hands `message` to its holder. A holder that refuses the
// message is closing: this start then waits for the lock and becomes the
// first instance itself, so no start is lost to a player on its way out.
// `multipleAllowed` lets a start run beside a holder without handing over.
InstanceRole TakeOrHandOff(InstanceLock& lock, bool multipleAllowed, const HandOffMessage& message,
                           const HandOffTimes& times = {});

}  // namespace lorvo
