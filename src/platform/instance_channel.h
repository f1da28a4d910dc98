#pragma once
// One instance at a time: the first process holds an exclusive lock in the
// user's runtime folder and listens on a local socket beside it; a later start
// connects, sends its command line and waits until it has been processed.
#include <QLocalServer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <deque>
#include <functional>
#include <memory>

#include "core/lock_file.h"
#include "platform/hand_off_message.h"

class QLocalSocket;

namespace lorvo {

// $XDG_RUNTIME_DIR, else a private 0700 folder of this user in the temporary
// folder. Empty when no private folder can be had.
QString RuntimeFolder();

class InstanceLock {
 public:
  explicit InstanceLock(const QString& runtimeFolder);
  bool TryTake() { return lock_.TryLock(); }
  bool Held() const { return lock_.IsLocked(); }
  void Release() { lock_.Unlock(); }
  QString SocketPath() const { return socketPath_; }

 private:
  LockFile lock_;
  QString socketPath_;
};

// The receiving side, held by the first instance with its lock. Only
// connections from the same user are accepted.
class InstanceServer : public QObject {
  Q_OBJECT
 public:
  // Processes one message and returns true; false refuses it because the
  // instance is closing. A refusal closes the server (see Close).
  using Handler = std::function<bool(const HandOffMessage&)>;

  // `idleDropMs`: a peer that has not sent a whole message by then is dropped.
  explicit InstanceServer(int idleDropMs = 10000, QObject* parent = nullptr);
  ~InstanceServer() override;
  // Listens for the holder of `lock`, which it keeps until Release; any socket
  // file left there is stale. False when the socket cannot be had.
  bool Listen(std::unique_ptr<InstanceLock> lock);
  void SetHandler(Handler handler) { handler_ = std::move(handler); }
  // Messages that come before the receiver is ready wait, in the order they
  // came, and their senders are answered once they have been processed.
  void SetReady(bool ready);
  qsizetype WaitingCount() const { return static_cast<qsizetype>(waiting_.size()); }
  // Closing begins: stops listening and lets every sender not yet answered go
  // unanswered, so each takes over as the next first instance. The lock is
  // kept until Release, so those senders wait until this one has saved.
  void Close();
  // The lock goes; the next start may become the first instance.
  void Release();

 private:
  struct Waiting {
    QPointer<QLocalSocket> Socket;
    HandOffMessage Message;
  };
  void Accept();
  void ReadFrom(QLocalSocket* socket);
  void ProcessWaiting();

  QLocalServer server_;
  std::unique_ptr<InstanceLock> lock_;
  Handler handler_;
  int idleDropMs_;
  bool ready_ = false;
  bool closed_ = false;
  bool processing_ = false;
  QPointer<QLocalSocket> current_;  // the message being processed
  std::deque<Waiting> waiting_;
};

enum class HandOffResult {
  Processed,
  Refused,   // the connection ended unanswered: the receiver is closing
  NoAnswer,  // no answer in time: the receiver is stuck
};

// The sending side.
class HandOffClient {
 public:
  HandOffClient();
  ~HandOffClient();
  // True when a running instance answers on the socket.
  bool Connect(const QString& socketPath, int timeoutMs);
  // Sends and waits until the receiver has processed the message.
  HandOffResult Send(const HandOffMessage& message, int timeoutMs);

 private:
  std::unique_ptr<QLocalSocket> socket_;
};

}  // namespace lorvo
