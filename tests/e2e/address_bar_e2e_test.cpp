// The address box in the real program on a private X server with a window
// manager: words typed into it select the matching entries of the list.
#include "program_fixture.h"

namespace lorvo {
namespace {

class AddressBarE2E : public test::ProgramE2E {
 protected:
  bool StartDesktop() {
    return UseXServer({"openbox", "xdotool", "xprop", "dbus-daemon"}) && X()->StartWindowManager() &&
           !UsePrivateBus().isEmpty();
  }
  QString Xdotool(const QString& arguments) { return X()->Query(QStringLiteral("xdotool"), arguments).trimmed(); }
};

TEST_F(AddressBarE2E, WordsTypedIntoTheAddressBoxSelectTheMatchingEntries) {
  if (!StartDesktop()) GTEST_SKIP() << "Xvfb, openbox, xdotool, xprop or dbus-daemon is missing";
  // Searches select every match.
  WriteGeneral("SearchMode=1");
  for (const char* name : {"music/red one.mp3", "music/blue.mp3", "music/red two.mp3", "music/green.mp3"})
    tmp_.Write(QStringLiteral("media/") + QString::fromUtf8(name), "x");
  QProcess& player = Start({QStringLiteral("music")});
  ASSERT_TRUE(WaitForLog(player, QStringLiteral("entries: 4"), 60000)) << Log(player).toStdString();

  QString window;
  ASSERT_TRUE(WaitFor([&] {
    window = Xdotool(QStringLiteral("search --onlyvisible --pid %1 --name .").arg(player.processId())).section(u'\n', 0, 0);
    return !window.isEmpty();
  }, 60000));
  ASSERT_EQ(X()->Run(QStringLiteral("xdotool"), QStringLiteral("windowactivate --sync ") + window), QString());

  // Alt+D moves the focus to the address box; typing searches once the
  // typing pauses, and the focus stays in the box for the next keys.
  qsizetype from = Log(player).size();
  ASSERT_EQ(X()->Run(QStringLiteral("xdotool"), QStringLiteral("key --clearmodifiers alt+d")), QString());
  ASSERT_EQ(X()->Run(QStringLiteral("xdotool"), QStringLiteral("type --delay 30 re")), QString());
  EXPECT_TRUE(WaitForLog(player, QStringLiteral("panel 0: 検索: 3個見つかりました"), 30000, from))
      << Log(player).mid(from).toStdString();
  from = Log(player).size();
  ASSERT_EQ(X()->Run(QStringLiteral("xdotool"), QStringLiteral("type d")), QString());
  EXPECT_TRUE(WaitForLog(player, QStringLiteral("panel 0: 検索: 2個見つかりました"), 30000, from))
      << Log(player).mid(from).toStdString();

  // Back in the box (Alt+D selects its text), a word nothing holds finds nothing.
  from = Log(player).size();
  ASSERT_EQ(X()->Run(QStringLiteral("xdotool"), QStringLiteral("key --clearmodifiers alt+d")), QString());
  ASSERT_EQ(X()->Run(QStringLiteral("xdotool"), QStringLiteral("type --delay 30 xyz")), QString());
  EXPECT_TRUE(WaitForLog(player, QStringLiteral("panel 0: 検索: 見つかりません"), 30000, from))
      << Log(player).mid(from).toStdString();

  // A path opens with Enter.
  from = Log(player).size();
  ASSERT_EQ(X()->Run(QStringLiteral("xdotool"), QStringLiteral("key --clearmodifiers alt+d")), QString());
  ASSERT_EQ(X()->Run(QStringLiteral("xdotool"), QStringLiteral("type --delay 10 ") + media_ + QStringLiteral("music/blue.mp3")),
            QString());
  ASSERT_EQ(X()->Run(QStringLiteral("xdotool"), QStringLiteral("key Escape Return")), QString());
  EXPECT_TRUE(WaitForLog(player, QStringLiteral("opening: ") + media_ + QStringLiteral("music/blue.mp3"), 30000, from))
      << Log(player).mid(from).toStdString();

  // The drop-down's mode is a setting the next run starts with.
  ASSERT_EQ(RunSender({QStringLiteral("/AddressPlaylistModeAction")}), 0);
  EXPECT_TRUE(WaitForLog(player, QStringLiteral("panel 0: プレイリストモード"), 10000)) << Log(player).toStdString();
  ASSERT_TRUE(Exit(player));
  EXPECT_TRUE(Settings().contains("AddressMode=2")) << Settings().toStdString();
}

}  // namespace
}  // namespace lorvo
