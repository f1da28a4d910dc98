#include "platform/instance_channel.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>
#include <QtEndian>

#include "core/path_rules.h"

namespace lorvo {
namespace {

constexpr char kReply = 'K';
constexpr int kIdleDropMs = 10000;

bool IsPrivateFolder(const QString& path) {
  struct stat st {};
  return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() &&
         (st.st_mode & 077) == 0;
}

bool PeerIsSameUser(QLocalSocket* socket) {
  struct ucred cred {};
  socklen_t size = sizeof cred;
  if (::getsockopt(static_cast<int>(socket->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &cred, &size) != 0)
    return false;
  return cred.uid == ::getuid();
}

QByteArray Frame(const QByteArray& payload) {
  QByteArray frame(4, Qt::Uninitialized);
  qToBigEndian<quint32>(static_cast<quint32>(payload.size()), frame.data());
  return frame + payload;
}

}  // namespace

QString RuntimeFolder() {
  const QString xdg = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!xdg.isEmpty() && IsPrivateFolder(xdg)) return WithTrailingDelimiter(xdg);
  const QString own = QDir::tempPath() + QStringLiteral("/lorvo-player-%1").arg(::getuid());
  ::mkdir(QFile::encodeName(own).constData(), 0700);
  // Never use a folder that someone else made or can read.
  return IsPrivateFolder(own) ? WithTrailingDelimiter(own) : QString();
}

InstanceLock::InstanceLock(const QString& runtimeFolder)
    : lock_(runtimeFolder + QStringLiteral("LorvoPlayer.lock")),
      socketPath_(runtimeFolder + QStringLiteral("LorvoPlayer.socket")) {}

InstanceServer::InstanceServer(QObject* parent) : QObject(parent) {
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  connect(&server_, &QLocalServer::newConnection, this, &InstanceServer::Accept);
}

InstanceServer::~InstanceServer() { server_.close(); }

bool InstanceServer::Listen(const QString& socketPath) {
  QLocalServer::removeServer(socketPath);
  return server_.listen(socketPath);
}

void InstanceServer::Accept() {
  while (QLocalSocket* socket = server_.nextPendingConnection()) {
    if (!PeerIsSameUser(socket)) {
      socket->abort();
      socket->deleteLater();
      continue;
    }
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] { ReadFrom(socket); });
    // A peer that connects and never finishes its message is dropped.
    QTimer::singleShot(kIdleDropMs, socket, [socket] { socket->abort(); });
    if (socket->bytesAvailable() > 0) ReadFrom(socket);
  }
}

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
  QPointer<QLocalSocket> alive(socket);
  emit Received(*message);
  // The handler may have run a nested event loop in which the peer went away.
  if (alive && socket->state() == QLocalSocket::ConnectedState) {
    socket->write(&kReply, 1);
    socket->flush();
    socket->disconnectFromServer();
  }
}

HandOffClient::HandOffClient() : socket_(std::make_unique<QLocalSocket>()) {}

HandOffClient::~HandOffClient() = default;

bool HandOffClient::Connect(const QString& socketPath, int timeoutMs) {
  socket_->connectToServer(socketPath);
  return socket_->waitForConnected(timeoutMs);
}

bool HandOffClient::Send(const HandOffMessage& message, int timeoutMs) {
  if (socket_->state() != QLocalSocket::ConnectedState) return false;
  socket_->write(Frame(EncodeHandOff(message)));
  if (!socket_->waitForBytesWritten(timeoutMs)) return false;
  while (socket_->bytesAvailable() < 1)
    if (!socket_->waitForReadyRead(timeoutMs)) return false;
  char reply = 0;
  return socket_->read(&reply, 1) == 1 && reply == kReply;
}

}  // namespace lorvo
