#include "platform/instance_channel.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLocalSocket>
#include <atomic>
#include <thread>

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

class InstanceChannelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::chmod(QFile::encodeName(tmp.Path()).constData(), 0700);
    qputenv("XDG_RUNTIME_DIR", tmp.Path().toUtf8());
  }
  test::TempFolder tmp;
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
  InstanceLock first(RuntimeFolder());
  ASSERT_TRUE(first.TryTake());
  InstanceLock second(RuntimeFolder());
  EXPECT_FALSE(second.TryTake());

  // A socket file left by a crashed instance does not stop the next one.
  tmp.Write(QStringLiteral("LorvoPlayer.socket"), "stale");
  InstanceServer server;
  ASSERT_TRUE(server.Listen(first.SocketPath()));
  QList<HandOffMessage> received;
  QObject::connect(&server, &InstanceServer::Received, [&](const HandOffMessage& m) { received << m; });

  std::atomic<int> result{-1};
  std::atomic<int> seenAtReply{-1};
  std::thread sender([&] {
    HandOffClient client;
    if (!client.Connect(first.SocketPath(), 2000)) return void(result = 0);
    const bool ok = client.Send({QStringLiteral("lp b.mp4"), QStringLiteral("/w/"), {}}, 5000);
    seenAtReply = static_cast<int>(received.size());
    result = ok ? 1 : 0;
  });
  SpinUntil([&] { return result >= 0; });
  sender.join();
  EXPECT_EQ(result, 1);
  EXPECT_EQ(seenAtReply, 1);  // processed before the sender was answered
  ASSERT_EQ(received.size(), 1);
  EXPECT_EQ(received[0].CommandLine, QStringLiteral("lp b.mp4"));
  EXPECT_EQ(received[0].WorkingFolder, QStringLiteral("/w/"));
}

TEST_F(InstanceChannelTest, MalformedAndOversizedMessagesAreDropped) {
  InstanceLock lock(RuntimeFolder());
  ASSERT_TRUE(lock.TryTake());
  InstanceServer server;
  ASSERT_TRUE(server.Listen(lock.SocketPath()));
  int received = 0;
  QObject::connect(&server, &InstanceServer::Received, [&] { ++received; });
  const QByteArray frames[] = {QByteArray("\x00\x00\x00\x05hello", 9), QByteArray("\x7f\xff\xff\xff", 4)};
  for (const QByteArray& frame : frames) {
    std::atomic<bool> done{false};
    std::thread peer([&] {
      QLocalSocket socket;
      socket.connectToServer(lock.SocketPath());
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
  EXPECT_EQ(received, 0);
}

}  // namespace
}  // namespace lorvo
