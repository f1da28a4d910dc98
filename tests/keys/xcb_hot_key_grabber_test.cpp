/*
 * Tests XcbHotKeyGrabber against an Xvfb server that the fixture starts and stops itself with
 * QProcess. Keys are pressed by running xdotool on that server's display. SetUp reads the display
 * number Xvfb chose and prints, so each test gets a free display without picking one, and TearDown
 * terminates the server. The tests register shortcut codes under identifiers and check that
 * presses reach the handler under any lock state. They also check that a grab held elsewhere is
 * refused, and that an unreachable display or a code without a symbol grabs nothing.
 */
#include "input/xcb_hot_key_grabber.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>

#include "../input/wait_for.h"
#include "input/virtual_keys.h"

namespace lorvo {
namespace {

using namespace vk;

// A private X server for the grabs, and xdotool to press keys on it.
class XcbHotKeyGrabberTest : public testing::Test {
 protected:
  void SetUp() override {
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
      GTEST_SKIP() << "Xvfb and xdotool are needed";
    server_.setProgram(QStringLiteral("Xvfb"));
    // -displayfd 1 prints the display number the server chose.
    server_.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                          QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                          QStringLiteral("320x240x24")});
    server_.start();
    ASSERT_TRUE(server_.waitForStarted());
    // This waits up to 10 s for the line with the display number, since reading earlier would give
    // an empty display name.
    ASSERT_TRUE(test::WaitFor([this] { return server_.canReadLine(); }, 10000));
    // The number becomes a display name such as ":5", used by the grabber and by xdotool.
    display_ = ":" + server_.readLine().trimmed();
  }
  void TearDown() override {
    // A skipped test never started the server, so there is nothing to stop.
    if (server_.state() == QProcess::NotRunning) return;
    server_.terminate();
    server_.waitForFinished();
  }

  void Press(const char* keys) {
    QProcess xdotool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // DISPLAY points xdotool at the private server rather than the session's display.
    environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display_));
    xdotool.setProcessEnvironment(environment);
    // The key string is split on spaces into arguments, so "key ctrl+k" runs xdotool with the
    // arguments key and ctrl+k.
    xdotool.start(QStringLiteral("xdotool"), QString::fromLatin1(keys).split(u' '));
    ASSERT_TRUE(xdotool.waitForFinished());
    // A nonzero exit code shows xdotool's standard error in the failure.
    ASSERT_EQ(xdotool.exitCode(), 0) << xdotool.readAllStandardError().toStdString();
  }

  QProcess server_;
  QByteArray display_;
};

TEST_F(XcbHotKeyGrabberTest, AGrabbedKeyIsReportedWithAnyLockKeyState) {
  XcbHotKeyGrabber grabber(display_);
  ASSERT_TRUE(grabber.Available());
  QList<int> pressed;
  grabber.SetPressedHandler([&](int id) { pressed.append(id); });
  ASSERT_TRUE(grabber.Register(3, Ctrl | 'K'));
  ASSERT_TRUE(grabber.Register(4, Shift | Alt | Right));
  ASSERT_TRUE(grabber.Register(5, Numpad8));

  Press("key ctrl+k");
  ASSERT_TRUE(test::WaitFor([&] { return pressed.size() == 1; }));
  Press("key shift+alt+Right");
  ASSERT_TRUE(test::WaitFor([&] { return pressed.size() == 2; }));
  Press("key k");  // without Ctrl it is no hot key
  // Caps Lock is toggled around the chord, so the grab must also match while the lock modifier is
  // set.
  Press("key Caps_Lock ctrl+k Caps_Lock");
  ASSERT_TRUE(test::WaitFor([&] { return pressed.size() == 3; }));
  Press("key Num_Lock KP_8 Num_Lock");
  ASSERT_TRUE(test::WaitFor([&] { return pressed.size() == 4; }));
  EXPECT_EQ(pressed, QList<int>({3, 4, 3, 5}));

  grabber.Unregister(3);
  Press("key ctrl+k");
  // This waits the full 200 ms so a press delivered after Unregister would show up in the count.
  test::WaitFor([] { return false; }, 200);
  EXPECT_EQ(pressed.size(), 4);
}

TEST_F(XcbHotKeyGrabberTest, AKeyHeldByAnotherProgramIsRefused) {
  XcbHotKeyGrabber first(display_);
  XcbHotKeyGrabber second(display_);
  ASSERT_TRUE(first.Register(0, Ctrl | Alt | 'P'));
  EXPECT_FALSE(second.Register(0, Ctrl | Alt | 'P'));
  EXPECT_TRUE(second.Register(1, Ctrl | 'P'));
  first.Unregister(0);
  EXPECT_TRUE(second.Register(0, Ctrl | Alt | 'P'));
  // A refused grab left nothing behind that would block others.
  EXPECT_FALSE(first.Register(2, Ctrl | Alt | 'P'));
}

TEST(XcbHotKeyGrabber, KeysWithoutASymbolAndMissingDisplaysGrabNothing) {
  XcbHotKeyGrabber nowhere(":9999");
  EXPECT_FALSE(nowhere.Available());
  EXPECT_FALSE(nowhere.Register(0, Ctrl | 'K'));
  nowhere.Unregister(0);
}

TEST_F(XcbHotKeyGrabberTest, KeysWithoutASymbolAreRefused) {
  XcbHotKeyGrabber grabber(display_);
  // The code 0x07 has no row in the key table, and 0xE2 is expected to be refused as a key without
  // a symbol.
  EXPECT_FALSE(grabber.Register(0, Ctrl | 0x07));
  EXPECT_FALSE(grabber.Register(1, 0xE2));
  EXPECT_TRUE(grabber.Register(2, Ctrl | 'K'));
  EXPECT_FALSE(grabber.Register(2, Ctrl | 'L'));  // the identifier is taken
}

}  // namespace
}  // namespace lorvo
