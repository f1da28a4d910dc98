/*
 * Lets a second start hand its message to the running instance over a local socket in a private
 * per-user folder. Each message travels as a 4-byte big-endian length followed by an encoded
 * HandOffMessage. The server accepts peers of the same user only, reads one message per
 * connection, queues it until SetReady(true), passes each to the handler in turn and answers with
 * one reply byte before disconnecting. The client writes the frame and waits for that byte within
 * one deadline; Close stops accepting and drops unanswered peers, and Release also gives up the
 * lock.
 */
#include "platform/instance_channel.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QTimer>
#include <QtEndian>

#include "core/path_rules.h"

namespace lorvo {
namespace {

constexpr char kReply = 'K';
constexpr char kIdleTimer[] = "IdleDrop";
constexpr char kAnswered[] = "answered";

// lstat does not follow a symlink, so a link to a directory fails; the path must be a directory
// owned by this user with no group or other permission bits.
bool IsPrivateFolder(const QString& path) {
  struct stat st {};
  return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() &&
         (st.st_mode & 077) == 0;
}

// SO_PEERCRED gives the uid of the process at the other end; a failed query counts as another
// user.
bool PeerIsSameUser(QLocalSocket* socket) {
  struct ucred cred {};
  socklen_t size = sizeof cred;
  if (::getsockopt(static_cast<int>(socket->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &cred, &size) != 0)
    return false;
  return cred.uid == ::getuid();
}

// A 10-byte payload gets the prefix 00 00 00 0A.
QByteArray Frame(const QByteArray& payload) {
  QByteArray frame(4, Qt::Uninitialized);
  qToBigEndian<quint32>(static_cast<quint32>(payload.size()), frame.data());
  return frame + payload;
}

}  // namespace

// The result ends in a delimiter because InstanceLock appends file names straight to it; it is
// empty when neither folder passes the check.
QString RuntimeFolder() {
  const QString xdg = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!xdg.isEmpty() && IsPrivateFolder(xdg)) return WithTrailingDelimiter(xdg);
  // The mkdir result goes unchecked: a folder that already exists is judged by IsPrivateFolder
  // like a new one.
  const QString own = QDir::tempPath() + QStringLiteral("/lorvo-player-%1").arg(::getuid());
  ::mkdir(QFile::encodeName(own).constData(), 0700);
  // Never use a folder that someone else made or can read.
  return IsPrivateFolder(own) ? WithTrailingDelimiter(own) : QString();
}

InstanceLock::InstanceLock(const QString& runtimeFolder)
    : lock_(runtimeFolder + QStringLiteral("LorvoPlayer.lock")),
      socketPath_(runtimeFolder + QStringLiteral("LorvoPlayer.socket")) {}

InstanceServer::InstanceServer(int idleDropMs, QObject* parent) : QObject(parent), idleDropMs_(idleDropMs) {
  // The socket file is made accessible to this user only.
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  connect(&server_, &QLocalServer::newConnection, this, &InstanceServer::Accept);
}

InstanceServer::~InstanceServer() {
  // The socket file goes before the lock does: once the lock is free, the
  // file at that path may be the next instance's.
  server_.close();
}

// Keeps the lock for the server's life; a file left at the socket path is removed first, since
// listen fails while one exists.
bool InstanceServer::Listen(std::unique_ptr<InstanceLock> lock) {
  lock_ = std::move(lock);
  QLocalServer::removeServer(lock_->SocketPath());
  return server_.listen(lock_->SocketPath());
}

// Turning ready on delivers whatever is already queued.
void InstanceServer::SetReady(bool ready) {
  ready_ = ready;
  ProcessWaiting();
}

// Runs once. The socket being handled is left to its handler and answered sockets are left to send
// their reply byte; every other accepted socket is aborted.
void InstanceServer::Close() {
  if (closed_) return;
  closed_ = true;
  server_.close();
  waiting_.clear();
  for (QLocalSocket* socket : server_.findChildren<QLocalSocket*>())
    if (socket != current_ && !socket->property(kAnswered).toBool()) socket->abort();
}

void InstanceServer::Release() {
  Close();
  if (lock_) lock_->Release();
}

// Drains every pending connection. Rejected sockets are aborted and deleted; accepted ones delete
// themselves on disconnect and get a named idle timer, a child of the socket, that ReadFrom stops
// once a message is whole.
void InstanceServer::Accept() {
  while (QLocalSocket* socket = server_.nextPendingConnection()) {
    if (closed_ || !PeerIsSameUser(socket)) {
      socket->abort();
      socket->deleteLater();
      continue;
    }
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] { ReadFrom(socket); });
    // A peer that connects and never finishes its message is dropped; a whole
    // message waits as long as the receiver needs.
    auto* idle = new QTimer(socket);
    idle->setObjectName(QLatin1String(kIdleTimer));
    idle->setSingleShot(true);
    connect(idle, &QTimer::timeout, socket, &QLocalSocket::abort);
    idle->start(idleDropMs_);
    // Bytes that arrived before readyRead was connected would otherwise wait until more data came.
    if (socket->bytesAvailable() > 0) ReadFrom(socket);
  }
}

// peek leaves the length prefix in place until the whole frame is there: a prefix of 00 00 01 00
// waits for 260 bytes. A size above kMaxHandOffBytes or a payload that fails to decode aborts the
// socket. After one message the socket is marked handled and later bytes are ignored.
void InstanceServer::ReadFrom(QLocalSocket* socket) {
  if (socket->property("handled").toBool()) return;
  if (socket->bytesAvailable() < 4) return;
  const QByteArray head = socket->peek(4);
  const quint32 size = qFromBigEndian<quint32>(head.constData());
  if (size > kMaxHandOffBytes) {
    socket->abort();
    return;
  }
  if (socket->bytesAvailable() < 4 + static_cast<qint64>(size)) return;
  socket->read(4);
  const auto message = DecodeHandOff(socket->read(size));
  if (!message) {
    socket->abort();
    return;
  }
  socket->setProperty("handled", true);
  if (auto* idle = socket->findChild<QTimer*>(QLatin1String(kIdleTimer))) idle->stop();
  waiting_.push_back({socket, *message});
  ProcessWaiting();
}

void InstanceServer::ProcessWaiting() {
  // One message at a time: a handler's nested event loop may bring the next.
  if (!ready_ || closed_ || processing_) return;
  // processing_ keeps a nested call from starting a second loop; this loop picks up whatever was
  // queued meanwhile.
  processing_ = true;
  while (ready_ && !closed_ && !waiting_.empty()) {
    Waiting next = std::move(waiting_.front());
    waiting_.pop_front();
    if (!next.Socket || next.Socket->state() != QLocalSocket::ConnectedState) continue;  // the sender gave up
    current_ = next.Socket;
    // No handler counts as processed; a false answer closes the whole server and aborts this
    // sender, so its client sees the connection drop.
    const bool processed = !handler_ || handler_(next.Message);
    current_.clear();
    if (!processed) {
      Close();
      if (next.Socket) next.Socket->abort();
      break;
    }
    // The handler may have run a nested event loop in which the peer went away.
    if (next.Socket && next.Socket->state() == QLocalSocket::ConnectedState) {
      // Marked answered so Close leaves it alone; disconnectFromServer waits for the byte to be
      // written before closing.
      next.Socket->setProperty(kAnswered, true);
      next.Socket->write(&kReply, 1);
      next.Socket->flush();
      next.Socket->disconnectFromServer();
    }
  }
  processing_ = false;
}

HandOffClient::HandOffClient() : socket_(std::make_unique<QLocalSocket>()) {}

HandOffClient::~HandOffClient() = default;

// Blocks up to timeoutMs for the connection.
bool HandOffClient::Connect(const QString& socketPath, int timeoutMs) {
  socket_->connectToServer(socketPath);
  return socket_->waitForConnected(timeoutMs);
}

// Write and read share one deadline. Running out while still connected is NoAnswer; a dropped
// connection is Refused, and so is any reply byte but kReply.
HandOffResult HandOffClient::Send(const HandOffMessage& message, int timeoutMs) {
  const auto unanswered = [this] {
    return socket_->state() == QLocalSocket::ConnectedState ? HandOffResult::NoAnswer : HandOffResult::Refused;
  };
  if (socket_->state() != QLocalSocket::ConnectedState) return HandOffResult::Refused;
  const QDeadlineTimer deadline(timeoutMs);
  socket_->write(Frame(EncodeHandOff(message)));
  while (socket_->bytesToWrite() > 0)
    if (!socket_->waitForBytesWritten(static_cast<int>(deadline.remainingTime()))) return unanswered();
  // waitForReadyRead can report false while data is already buffered, hence the second
  // bytesAvailable check.
  while (socket_->bytesAvailable() < 1)
    if (!socket_->waitForReadyRead(static_cast<int>(deadline.remainingTime())) && socket_->bytesAvailable() < 1)
      return unanswered();
  char reply = 0;
  return socket_->read(&reply, 1) == 1 && reply == kReply ? HandOffResult::Processed : HandOffResult::Refused;
}

}  // namespace lorvo
