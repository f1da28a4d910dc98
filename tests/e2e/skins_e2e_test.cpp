// The real program dressed in the shipped skin: chosen from the file menu's
// skin menu it changes the button pictures, a restart keeps it, "デフォルト"
// brings the built-in pictures back, and a skin folder nobody may write is
// read as it is and left byte for byte.
#include <QDirIterator>
#include <QRegularExpression>

#include "program_fixture.h"

namespace lorvo {
namespace {

class SkinsE2E : public test::ProgramE2E {
 protected:
  bool Key(const QString& keys) {
    return X()->Run(QStringLiteral("xdotool"), QStringLiteral("key --clearmodifiers --delay 150 ") + keys).isEmpty();
  }
  // The stop button as the screen shows it now, the pointer away from it.
  QImage StopButton(QProcess& player, const ShownWindow& window, const QString& file) {
    const QRect button = LoggedRect(player, QStringLiteral("button StopAction"));
    if (button.isNull()) return {};
    X()->Run(QStringLiteral("xdotool"), QStringLiteral("mousemove 1000 700"));
    QThread::msleep(300);
    // LORVO_E2E_SHOTS names a folder that keeps the screens to look at.
    const QString shots = qEnvironmentVariable("LORVO_E2E_SHOTS");
    const QImage screen = Screenshot(shots.isEmpty() ? file : shots + u'/' + QFileInfo(file).fileName());
    return screen.copy(button.translated(window.Client.topLeft()));
  }
  // Running one instance up to its bars, on the private X server.
  std::optional<ShownWindow> StartShown(QProcess*& player) {
    player = &Start({});
    const std::optional<ShownWindow> window = FindWindow(*player);
    if (!window || !WaitForLog(*player, QStringLiteral("button StopAction"), 30000)) return std::nullopt;
    X()->Run(QStringLiteral("xdotool"), QStringLiteral("windowactivate --sync ") + window->Id);
    return window;
  }
  static int Differing(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return -1;
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x) count += a.pixel(x, y) != b.pixel(x, y);
    return count;
  }
  // Every file of a folder with its bytes.
  static std::map<QString, QByteArray> Contents(const QString& folder) {
    std::map<QString, QByteArray> files;
    for (QDirIterator it(folder, QDir::Files); it.hasNext();) {
      QFile file(it.next());
      if (file.open(QIODevice::ReadOnly)) files[file.fileName()] = file.readAll();
    }
    return files;
  }
};

TEST_F(SkinsE2E, TheShippedSkinDressesTheButtonsStaysAfterARestartAndDefaultUndoesIt) {
  if (!UseXServer({"openbox", "xdotool"}) || !X()->StartWindowManager())
    GTEST_SKIP() << "Xvfb, openbox or xdotool is missing";
  // The shipped skin in the program folder, its style file of an older
  // version (an upgrade it must not write back), nobody allowed to write.
  const QString skin = program_ + QStringLiteral("Skins/Lorvo Dark/");
  ASSERT_TRUE(QDir().mkpath(skin));
  const QString source = QStringLiteral(LORVO_E2E_SOURCE_DIR "/../../data/Skins/Lorvo Dark/");
  for (const QString& name : QDir(source).entryList(QDir::Files)) ASSERT_TRUE(QFile::copy(source + name, skin + name));
  QFile style(skin + QStringLiteral("Style.ini"));
  ASSERT_TRUE(style.open(QIODevice::ReadOnly));
  QByteArray styleText = style.readAll().replace("Version=\"3.0.0.0\"", "Version=\"2.9.0.200\"");
  style.close();
  ASSERT_TRUE(style.open(QIODevice::WriteOnly | QIODevice::Truncate));
  style.write(styleText);
  style.close();
  for (const QString& name : QDir(skin).entryList(QDir::Files))
    QFile::setPermissions(skin + name, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
  QFile::setPermissions(skin, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
  const std::map<QString, QByteArray> before = Contents(skin);
  ASSERT_EQ(before.size(), 6u);

  QProcess* player = nullptr;
  std::optional<ShownWindow> window = StartShown(player);
  ASSERT_TRUE(window) << (player ? Log(*player).toStdString() : std::string());
  const QImage builtIn = StopButton(*player, *window, tmp_.File(QStringLiteral("built-in.png")));
  ASSERT_FALSE(builtIn.isNull());

  // File menu, up past the exit and preset items to the skins, the first skin;
  // its style asks first, and Yes is the default answer.
  ASSERT_TRUE(Key(QStringLiteral("alt+f Up Up Up Right Down Return")));
  QThread::msleep(1000);
  ASSERT_TRUE(Key(QStringLiteral("Return")));
  QImage dressed;
  ASSERT_TRUE(WaitFor([&] {
    dressed = StopButton(*player, *window, tmp_.File(QStringLiteral("skin.png")));
    return Differing(builtIn, dressed) > 20;
  }, 10000)) << Differing(builtIn, dressed);
  ASSERT_TRUE(Exit(*player)) << Log(*player).toStdString();
  EXPECT_TRUE(Settings().contains("SkinDirectory=\"Lorvo Dark\"")) << Settings().toStdString();
  // The style's colours were applied; the skin folder is as it was.
  EXPECT_TRUE(Settings().contains("ControlColor=3681579")) << Settings().toStdString();
  EXPECT_EQ(Contents(skin), before);

  window = StartShown(player);
  ASSERT_TRUE(window);
  const QImage again = StopButton(*player, *window, tmp_.File(QStringLiteral("restarted.png")));
  EXPECT_EQ(Differing(again, dressed), 0);

  // "デフォルト(&D)" is the skin menu's first item.
  ASSERT_TRUE(Key(QStringLiteral("alt+f Up Up Up Right Return")));
  QImage undone;
  ASSERT_TRUE(WaitFor([&] {
    undone = StopButton(*player, *window, tmp_.File(QStringLiteral("default.png")));
    return Differing(undone, builtIn) == 0;
  }, 10000)) << Differing(undone, builtIn);
  ASSERT_TRUE(Exit(*player));
  EXPECT_TRUE(Settings().contains("SkinDirectory=\"\"")) << Settings().toStdString();
  EXPECT_EQ(Contents(skin), before);
}

}  // namespace
}  // namespace lorvo
