#pragma once
// One instance at a time: the first process holds an exclusive lock in the
// user's runtime folder and listens on a local socket beside it; a later start
// connects, sends its command line and waits until it has been processed.
#include <QLocalServer>
#include <QObject>
#include <QString>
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
  QString SocketPath() const { return socketPath_; }

 private:
  LockFile lock_;
  QString socketPath_;
};

// The receiving side. Only connections from the same user are accepted.
class InstanceServer : public QObject {
  Q_OBJECT
 public:
  explicit InstanceServer(QObject* parent = nullptr);
  ~InstanceServer() override;
  // Call only while holding the instance lock: any socket file left there is stale.
  bool Listen(const QString& socketPath);

 signals:
  // Handled synchronously; the sender is answered when the handler returns.
  void Received(const lorvo::HandOffMessage& message);

 private:
  void Accept();
  void ReadFrom(QLocalSocket* socket);
  QLocalServer server_;
};

// The sending side.
class HandOffClient {
 public:
  HandOffClient();
  ~HandOffClient();
  // True when a running instance answers on the socket.
  bool Connect(const QString& socketPath, int timeoutMs);
  // Sends and waits until the receiver has processed the message.
  bool Send(const HandOffMessage& message, int timeoutMs);

 private:
  std::unique_ptr<QLocalSocket> socket_;
};

}  // namespace lorvo
