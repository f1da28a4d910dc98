#include "input/xcb_keyboard_layout.h"

#include <gtest/gtest.h>

#include "support/private_x_server.h"

namespace lorvo {
namespace {

TEST(XcbKeyboardLayout, ShiftedSymbolsAreNamedByTheirKeyOnUsAndJapaneseLayouts) {
  if (!test::PrivateXServer::Installed({"setxkbmap"})) GTEST_SKIP() << "Xvfb and setxkbmap are needed";
  test::PrivateXServer server;
  ASSERT_TRUE(server.Start());
  ASSERT_EQ(server.Run(QStringLiteral("setxkbmap"), QStringLiteral("us")), QString());
  XcbKeyboardLayout layout(server.Display());

  ASSERT_TRUE(layout.Available());
  // The key of "@" on a US keyboard is the 2 key.
  EXPECT_EQ(layout.UnshiftedKey(layout.KeyCodeOf(0x40)), '2');
  EXPECT_EQ(layout.UnshiftedKey(layout.KeyCodeOf(0x3a)), 0xBB);  // ":" is Shift+";"
  EXPECT_EQ(layout.UnshiftedKey(layout.KeyCodeOf(0x61)), 'A');
  EXPECT_EQ(layout.UnshiftedKey(layout.KeyCodeOf(0xff0d)), 0x0D);

  ASSERT_EQ(server.Run(QStringLiteral("setxkbmap"), QStringLiteral("jp")), QString());
  // The new mapping arrives as an event; "@" has a key of its own on a Japanese keyboard.
  ASSERT_TRUE(test::WaitFor([&] { return layout.UnshiftedKey(layout.KeyCodeOf(0x40)) == 0xC0; }));
  EXPECT_EQ(layout.UnshiftedKey(layout.KeyCodeOf(0x22)), '2');   // Shift+2 types a double quote
  EXPECT_EQ(layout.UnshiftedKey(layout.KeyCodeOf(0x3a)), 0xBA);
  EXPECT_EQ(layout.UnshiftedKey(layout.KeyCodeOf(0x5e)), 0xDE);
  EXPECT_EQ(layout.UnshiftedKey(layout.KeyCodeOf(0x5f)), 0xE2);  // "_" is on the ro key
  EXPECT_EQ(layout.UnshiftedKey(132), 0xDC);  // the yen key (AE13) types "\\" and "|"
  EXPECT_EQ(layout.UnshiftedKey(0), 0);
  EXPECT_EQ(layout.UnshiftedKey(300), 0);
}

TEST(XcbKeyboardLayout, WithoutADisplayEveryKeyAnswersNothing) {
  XcbKeyboardLayout layout(":9999");
  EXPECT_FALSE(layout.Available());
  EXPECT_EQ(layout.UnshiftedKey(11), 0);
  EXPECT_EQ(layout.KeyCodeOf(0x32), 0);
}

}  // namespace
}  // namespace lorvo
