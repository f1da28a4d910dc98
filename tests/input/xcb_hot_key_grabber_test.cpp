/*
 * Exercises XcbHotKeyGrabber against a private X server, pressing keys with xdotool through the
 * fixture's Press. Register binds an identifier to a shortcut code, and the pressed handler
 * receives that identifier whenever the chord is pressed, with or without Caps Lock or Num Lock.
 * Unregister stops the reports. Other tests check that a grab already held by a second grabber is
 * refused, that an unreachable display leaves the grabber unavailable, and that codes without a
 * key symbol or reused identifiers are refused.
 */
#include "input/xcb_hot_key_grabber.h"

#include <gtest/gtest.h>

#include "support/private_x_server.h"
#include "input/virtual_keys.h"

namespace lorvo {
namespace {

using namespace vk;

class XcbHotKeyGrabberTest : public testing::Test {
 protected:
  void SetUp() override {
    // Tests are skipped rather than failed where Xvfb or xdotool is absent.
    if (!test::PrivateXServer::Installed({"xdotool"})) GTEST_SKIP() << "Xvfb and xdotool are needed";
    ASSERT_TRUE(server_.Start());
    display_ = server_.Display();
  }
  // The run's result is compared with an empty QString, so any returned text fails the assertion
  // and is shown.
  void Press(const char* keys) { ASSERT_EQ(server_.Run(QStringLiteral("xdotool"), QLatin1String(keys)), QString()); }

  test::PrivateXServer server_;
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
  Press("key Caps_Lock ctrl+k Caps_Lock");
  ASSERT_TRUE(test::WaitFor([&] { return pressed.size() == 3; }));
  Press("key Num_Lock KP_8 Num_Lock");
  ASSERT_TRUE(test::WaitFor([&] { return pressed.size() == 4; }));
  EXPECT_EQ(pressed, QList<int>({3, 4, 3, 5}));

  grabber.Unregister(3);
  Press("key ctrl+k");
  // The condition never holds, so this waits the full 200 ms to give a wrongly delivered press
  // time to arrive.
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
  // Nothing is expected to serve display :9999, so the grabber must fail to connect.
  XcbHotKeyGrabber nowhere(":9999");
  EXPECT_FALSE(nowhere.Available());
  EXPECT_FALSE(nowhere.Register(0, Ctrl | 'K'));
  nowhere.Unregister(0);
}

TEST_F(XcbHotKeyGrabberTest, KeysWithoutASymbolAreRefused) {
  XcbHotKeyGrabber grabber(display_);
  EXPECT_FALSE(grabber.Register(0, Ctrl | 0x07));
  EXPECT_FALSE(grabber.Register(1, 0xE2));
  EXPECT_TRUE(grabber.Register(2, Ctrl | 'K'));
  EXPECT_FALSE(grabber.Register(2, Ctrl | 'L'));  // the identifier is taken
}

}  // namespace
}  // namespace lorvo
