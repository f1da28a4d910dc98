// The play list's actions reached from outside the real program: later starts
// that name them save the list to its file and move through folders.
#include "program_fixture.h"

namespace lorvo {
namespace {

// Four media files spread over folders a, b and c of music, written as "x" because these tests
// read only the list entries the program logs.
class ListActionsE2E : public test::ProgramE2E {
 protected:
  void SetUp() override {
    ProgramE2E::SetUp();
    for (const char* name : {"music/a/1.mp4", "music/a/2.mp4", "music/b/3.mp4", "music/c/4.mp4"})
      tmp_.Write(QStringLiteral("media/") + QLatin1String(name), "x");
  }
  // Only entries logged at or after `from` count, so a caller passing the log's size before an
  // action sees just what that action listed.
  bool HasEntry(QProcess& p, const QString& name, qsizetype from = 0) {
    return Log(p).indexOf(QStringLiteral("entry: ") + media_ + name, from) >= 0;
  }
};

TEST_F(ListActionsE2E, SaveListActionWritesTheEditedListBackToItsFile) {
  tmp_.Write(QStringLiteral("media/music/list.m3u"), "#EXTM3U\r\na/1.mp4\r\n");
  QProcess& player = Start({QStringLiteral("music/list.m3u")});
  ASSERT_TRUE(WaitFor([&] { return Listening() && HasEntry(player, QStringLiteral("music/a/1.mp4")); }, 30000))
      << Log(player).toStdString();

  ASSERT_EQ(RunSender({QStringLiteral("music/b/3.mp4"), QStringLiteral("/Add")}), 0);
  ASSERT_TRUE(HasEntry(player, QStringLiteral("music/b/3.mp4"))) << Log(player).toStdString();
  // Adding an entry changes the list in memory only; the file keeps its one entry until the save.
  EXPECT_FALSE(tmp_.Read(QStringLiteral("media/music/list.m3u")).contains("3.mp4"));

  ASSERT_EQ(RunSender({QStringLiteral("/SaveListAction")}), 0);
  EXPECT_TRUE(WaitForLog(player, QStringLiteral("panel 0: 保存しました"), 10000)) << Log(player).toStdString();
  const QByteArray saved = tmp_.Read(QStringLiteral("media/music/list.m3u"));
  EXPECT_TRUE(saved.startsWith("#EXTM3U\r\n")) << saved.toStdString();
  // In the saved file each path is followed by an #EXTINF line, and paths stay relative to the
  // list's folder.
  EXPECT_TRUE(saved.contains("a/1.mp4\r\n#EXTINF:")) << saved.toStdString();
  EXPECT_TRUE(saved.contains("b/3.mp4\r\n#EXTINF:")) << saved.toStdString();
  EXPECT_TRUE(Exit(player));
}

TEST_F(ListActionsE2E, FolderActionsMoveTheListToTheNextFolderAndToItsParent) {
  QProcess& player = Start({QStringLiteral("music/a")});
  ASSERT_TRUE(WaitFor([&] { return Listening() && HasEntry(player, QStringLiteral("music/a/2.mp4")); }, 30000))
      << Log(player).toStdString();

  // The log's end before the action, so entries from the first folder's listing are not counted
  // again.
  qsizetype from = Log(player).size();
  ASSERT_EQ(RunSender({QStringLiteral("/NextDirectoryAction")}), 0);
  EXPECT_TRUE(WaitFor([&] { return HasEntry(player, QStringLiteral("music/b/3.mp4"), from); }, 10000))
      << Log(player).toStdString();
  // Moving to folder b replaces the list rather than adding to it.
  EXPECT_FALSE(HasEntry(player, QStringLiteral("music/a/1.mp4"), from));

  from = Log(player).size();
  ASSERT_EQ(RunSender({QStringLiteral("/ParentDirectoryAction")}), 0);
  // The parent, music, lists the files of its subfolders too, so c/4.mp4 and a/1.mp4 both appear.
  EXPECT_TRUE(WaitFor([&] { return HasEntry(player, QStringLiteral("music/c/4.mp4"), from); }, 10000))
      << Log(player).toStdString();
  EXPECT_TRUE(HasEntry(player, QStringLiteral("music/a/1.mp4"), from));

  // Where the list now comes from is what the next run starts with.
  ASSERT_TRUE(Exit(player));
  const QByteArray settings = Settings();
  const qsizetype at = settings.indexOf("[PlayList]");
  ASSERT_GE(at, 0) << settings.toStdString();
  const qsizetype key = settings.indexOf("FileName=", at);
  ASSERT_GE(key, 0) << settings.toStdString();
  // The value runs from "FileName=" to the next carriage return and is quoted, so its end is the
  // folder name and a closing quote.
  EXPECT_TRUE(settings.mid(key, settings.indexOf('\r', key) - key).endsWith("media/music\"")) << settings.toStdString();
}

}  // namespace
}  // namespace lorvo
