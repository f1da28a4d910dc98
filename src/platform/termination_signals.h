#pragma once
// The requests to end that reach the process as signals (the desktop's
// log-out, kill, systemd, a task manager, a terminal's Ctrl+C or hang-up),
// delivered on the UI thread so the player can close as its own exit command
// does. The handler only writes the signal's number to a pipe; all the work
// runs from the event loop.
#include <QObject>
#include <csignal>
#include <memory>

class QSocketNotifier;

namespace lorvo {

class TerminationSignals : public QObject {
  Q_OBJECT
 public:
  // Catches SIGTERM, SIGINT and SIGHUP; a signal that was ignored at start
  // (nohup, a background job) stays ignored. One object at a time.
  explicit TerminationSignals(QObject* parent = nullptr);
  // Puts the earlier handlers back.
  ~TerminationSignals() override;
  bool Active() const { return notifier_ != nullptr; }

 signals:
  void Received(int signalNumber);

 private:
  void Read();

  int pipe_[2] = {-1, -1};
  std::unique_ptr<QSocketNotifier> notifier_;
  struct sigaction previous_[3] = {};
  bool installed_[3] = {};
};

}  // namespace lorvo
