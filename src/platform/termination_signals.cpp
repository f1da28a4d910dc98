/*
 * Turns SIGTERM, SIGINT and SIGHUP into a Qt signal on the event loop. The handler writes each
 * signal's number as one byte to a non-blocking pipe, and a socket notifier on the read end calls
 * Read, which emits Received once per byte. The write end is shared with the handler through one
 * atomic global, so only one object can be active at a time. The destructor puts the earlier
 * handlers back before it clears that global and closes the pipe.
 */
#include "platform/termination_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <atomic>
#include <cerrno>

namespace lorvo {
namespace {

// The order here is the index into previous_ and installed_; the assertion ties the count to their
// three slots.
constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
static_assert(std::size(kSignals) == 3);

// The handler may touch nothing but this and write(2).
std::atomic<int> writeEnd{-1};
// Lock-free, so the handler's load is usable from signal context.
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void WriteSignalNumber(int number) {
  // write(2) may change errno, and the interrupted code must see its own value again.
  const int saved = errno;
  const unsigned char byte = static_cast<unsigned char>(number);
  const int fd = writeEnd.load(std::memory_order_relaxed);
  if (fd >= 0) {
    // A full pipe already holds a request to end.
    const ssize_t written = ::write(fd, &byte, 1);
    static_cast<void>(written);
  }
  errno = saved;
}

}  // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
  // An object that comes second, or a pipe that cannot be made, leaves notifier_ null (Active is
  // false) and installs no handlers. O_NONBLOCK keeps both the handler's write and Read's loop
  // from blocking.
  if (writeEnd.load() >= 0 || ::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) return;
  // Published before any handler is installed, so the first signal already finds the pipe.
  writeEnd.store(pipe_[1]);
  notifier_ = std::make_unique<QSocketNotifier>(pipe_[0], QSocketNotifier::Read);
  connect(notifier_.get(), &QSocketNotifier::activated, this, &TerminationSignals::Read);

  struct sigaction action {};
  action.sa_handler = WriteSignalNumber;
  sigemptyset(&action.sa_mask);
  // Calls interrupted by the signal resume rather than fail with EINTR.
  action.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < std::size(kSignals); ++i) {
    struct sigaction current {};
    // A signal that is ignored now keeps its disposition, and its installed_ slot stays false, so
    // the destructor leaves it alone.
    if (::sigaction(kSignals[i], nullptr, &current) != 0 || current.sa_handler == SIG_IGN) continue;
    installed_[i] = ::sigaction(kSignals[i], &action, &previous_[i]) == 0;
  }
}

TerminationSignals::~TerminationSignals() {
  for (std::size_t i = 0; i < std::size(kSignals); ++i)
    if (installed_[i]) ::sigaction(kSignals[i], &previous_[i], nullptr);
  if (!notifier_) return;
  notifier_.reset();
  writeEnd.store(-1);
  ::close(pipe_[0]);
  ::close(pipe_[1]);
}

void TerminationSignals::Read() {
  unsigned char numbers[16];
  ssize_t count;
  // Drains until read returns 0 or fails (EAGAIN once the pipe is empty); three bytes waiting give
  // three Received calls in the order they came.
  while ((count = ::read(pipe_[0], numbers, sizeof numbers)) > 0)
    for (ssize_t i = 0; i < count; ++i) emit Received(numbers[i]);
}

}  // namespace lorvo
