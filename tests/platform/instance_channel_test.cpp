#include "platform/instance_channel.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLocalSocket>
#include <atomic>
#include <thread>

#include "platform/instance_start.h"
#include "support/temp_folder.h"

namespace lorvo {
namespace {

void SpinUntil(const std::function<bool()>& done, int ms = 5000) {
  QDeadlineTimer deadline(ms);
  while (!done() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

TEST(HandOffMessage, RoundTripAndRejects) {
  const HandOffMessage m{QStringLiteral("lp \"a b.mp4\" /Add"), QStringLiteral("/home/u/"), QStringLiteral("tok")};
  const QByteArray bytes = EncodeHandOff(m);
  ASSERT_TRUE(DecodeHandOff(bytes).has_value());
  EXPECT_EQ(*DecodeHandOff(bytes), m);
  EXPECT_FALSE(DecodeHandOff(bytes.left(bytes.size() - 1)));  // cut short
  EXPECT_FALSE(DecodeHandOff(bytes + "x"));                    // trailing bytes
  EXPECT_FALSE(DecodeHandOff(QByteArray("garbage")));
  EXPECT_FALSE(DecodeHandOff(QByteArray()));
}

// A later start in a thread of its own, as it would be in a process of its own.
class Sender {
 public:
  explicit Sender(const QString& socketPath, const QString& text) {
    thread_ = std::thread([this, socketPath, text] {
      HandOffClient client;
      if (!client.Connect(socketPath, 2000)) return void(result_ = -1);
      result_ = static_cast<int>(client.Send({text, QStringLiteral("/w/"), {}}, 10000));
    });
  }
  ~Sender() { thread_.join(); }
  bool Done() const { return result_ != kRunning; }
  // -1 when it could not connect, else the HandOffResult.
  int Result() {
    SpinUntil([this] { return Done(); }, 15000);
    return result_;
  }

 private:
  static constexpr int kRunning = -2;
  std::atomic<int> result_{kRunning};
  std::thread thread_;
};

constexpr int kProcessed = static_cast<int>(HandOffResult::Processed);
constexpr int kRefused = static_cast<int>(HandOffResult::Refused);

class InstanceChannelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::chmod(QFile::encodeName(tmp.Path()).constData(), 0700);
    qputenv("XDG_RUNTIME_DIR", tmp.Path().toUtf8());
  }

  // The first instance's server, listening and holding the lock.
  std::unique_ptr<InstanceServer> Serve(int idleDropMs = 10000) {
    auto lock = std::make_unique<InstanceLock>(RuntimeFolder());
    EXPECT_TRUE(lock->TryTake());
    auto server = std::make_unique<InstanceServer>(idleDropMs);
    EXPECT_TRUE(server->Listen(std::move(lock)));
    server->SetHandler([this](const HandOffMessage& m) {
      received << m.CommandLine;
      return true;
    });
    return server;
  }
  QString SocketPath() const { return InstanceLock(RuntimeFolder()).SocketPath(); }

  test::TempFolder tmp;
  QStringList received;
};

TEST_F(InstanceChannelTest, RuntimeFolderMustBePrivate) {
  EXPECT_EQ(RuntimeFolder(), tmp.Path());
  ::chmod(QFile::encodeName(tmp.Path()).constData(), 0755);
  // A folder others can read is not used; the private fallback is.
  EXPECT_NE(RuntimeFolder(), tmp.Path());
  EXPECT_FALSE(RuntimeFolder().isEmpty());
  ::chmod(QFile::encodeName(tmp.Path()).constData(), 0700);
}

TEST_F(InstanceChannelTest, SenderWaitsUntilProcessed) {
  InstanceLock second(RuntimeFolder());
  // A socket file left by a crashed instance does not stop the next one.
  tmp.Write(QStringLiteral("LorvoPlayer.socket"), "stale");
  auto server = Serve();
  EXPECT_FALSE(second.TryTake());
  server->SetReady(true);

  server->SetHandler([&](const HandOffMessage& m) {
    received << m.CommandLine + QLatin1Char('|') + m.WorkingFolder;
    return true;
  });
  Sender sender(SocketPath(), QStringLiteral("lp b.mp4"));
  EXPECT_EQ(sender.Result(), kProcessed);
  EXPECT_EQ(received, QStringList{QStringLiteral("lp b.mp4|/w/")});  // processed before the sender was answered
}

TEST_F(InstanceChannelTest, MessagesBeforeReadyWaitInOrderPastTheIdleDrop) {
  auto server = Serve(200);
  Sender first(SocketPath(), QStringLiteral("lp a.mp4"));
  SpinUntil([&] { return server->WaitingCount() == 1; });
  Sender second(SocketPath(), QStringLiteral("lp b.mp4"));
  // A peer that never sends is dropped after the idle time; the senders,
  // whose messages are whole, wait on past it.
  QLocalSocket idle;
  idle.connectToServer(SocketPath());
  ASSERT_TRUE(idle.waitForConnected(2000));
  SpinUntil([&] { return idle.state() == QLocalSocket::UnconnectedState; });
  EXPECT_EQ(idle.state(), QLocalSocket::UnconnectedState);
  SpinUntil([&] { return server->WaitingCount() == 2; });
  EXPECT_EQ(server->WaitingCount(), 2);
  EXPECT_FALSE(first.Done());
  EXPECT_FALSE(second.Done());
  EXPECT_TRUE(received.isEmpty());

  server->SetReady(true);
  EXPECT_EQ(first.Result(), kProcessed);
  EXPECT_EQ(second.Result(), kProcessed);
  EXPECT_EQ(received, (QStringList{QStringLiteral("lp a.mp4"), QStringLiteral("lp b.mp4")}));
}

TEST_F(InstanceChannelTest, AClosingServerLetsItsSendersGoUnanswered) {
  auto server = Serve();
  Sender waiting(SocketPath(), QStringLiteral("lp a.mp4"));
  SpinUntil([&] { return server->WaitingCount() == 1; });
  server->Close();
  EXPECT_EQ(waiting.Result(), kRefused);
  // Nobody listens any more, but the lock is held until the save is done.
  EXPECT_FALSE(HandOffClient().Connect(SocketPath(), 500));
  EXPECT_FALSE(InstanceLock(RuntimeFolder()).TryTake());
  server->Release();
  EXPECT_TRUE(InstanceLock(RuntimeFolder()).TryTake());
  EXPECT_TRUE(received.isEmpty());
}

TEST_F(InstanceChannelTest, ARefusedMessageClosesTheServer) {
  auto server = Serve();
  server->SetReady(true);
  server->SetHandler([](const HandOffMessage&) { return false; });
  Sender refused(SocketPath(), QStringLiteral("lp a.mp4"));
  EXPECT_EQ(refused.Result(), kRefused);
  EXPECT_FALSE(HandOffClient().Connect(SocketPath(), 500));
}

TEST_F(InstanceChannelTest, MalformedAndOversizedMessagesAreDropped) {
  auto server = Serve();
  server->SetReady(true);
  const QByteArray frames[] = {QByteArray("\x00\x00\x00\x05hello", 9), QByteArray("\x7f\xff\xff\xff", 4)};
  for (const QByteArray& frame : frames) {
    std::atomic<bool> done{false};
    std::thread peer([&] {
      QLocalSocket socket;
      socket.connectToServer(SocketPath());
      if (socket.waitForConnected(2000)) {
        socket.write(frame);
        socket.waitForBytesWritten(2000);
        socket.waitForDisconnected(3000);
      }
      done = true;
    });
    SpinUntil([&] { return done.load(); });
    peer.join();
  }
  EXPECT_TRUE(received.isEmpty());
}

// The start's side: which role a start takes against each kind of holder.
class InstanceStartTest : public InstanceChannelTest {
 protected:
  // Runs TakeOrHandOff in a thread while this one serves; its role.
  InstanceRole Take(bool multiple, const std::function<void()>& whileWaiting = {}) {
    std::atomic<int> role{-1};
    std::thread start([&] {
      InstanceLock lock(RuntimeFolder());
      HandOffTimes times;
      times.ListenerMs = 500;
      role = static_cast<int>(TakeOrHandOff(lock, multiple, {QStringLiteral("lp c.mp4"), {}, {}}, times));
    });
    if (whileWaiting) whileWaiting();
    SpinUntil([&] { return role >= 0; }, 15000);
    start.join();
    return static_cast<InstanceRole>(role.load());
  }
};

TEST_F(InstanceStartTest, NobodyRunning) { EXPECT_EQ(Take(false), InstanceRole::First); }

TEST_F(InstanceStartTest, AReadyHolderTakesTheMessage) {
  auto server = Serve();
  server->SetReady(true);
  EXPECT_EQ(Take(false), InstanceRole::HandedOver);
  EXPECT_EQ(received, QStringList{QStringLiteral("lp c.mp4")});
  // Allowed to run beside it, a start does not hand over.
  EXPECT_EQ(Take(true), InstanceRole::Beside);
  EXPECT_EQ(received.size(), 1);
}

TEST_F(InstanceStartTest, AClosingHolderIsFollowedAsTheFirstInstance) {
  auto server = Serve();
  server->SetReady(true);
  bool refused = false;
  server->SetHandler([&](const HandOffMessage&) { return !(refused = true); });
  const InstanceRole role = Take(false, [&] {
    SpinUntil([&] { return refused; });
    // Saved: the lock goes, and the start that waited for it takes it.
    server->Release();
  });
  EXPECT_TRUE(refused);
  EXPECT_EQ(role, InstanceRole::First);
}

TEST_F(InstanceStartTest, AHolderThatNeverListensIsLeftBeside) {
  InstanceLock holder(RuntimeFolder());
  ASSERT_TRUE(holder.TryTake());
  EXPECT_EQ(Take(false), InstanceRole::Beside);
}

}  // namespace
}  // namespace lorvo
