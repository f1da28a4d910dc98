// Copying files and folders into a folder over real files: replace answers,
// the source's own folder, a folder into itself and symbolic links.
#include "playlist/file_copier.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <deque>
#include <limits>
#include <unistd.h>

#include "playlist/file_operation_ui.h"
#include "support/temp_folder.h"

namespace lorvo {
namespace {

// Replace answers are taken from the queue in order, and once the queue is empty every further
// question is cancelled. Progress records "done/total" and cancels once done reaches cancelAt,
// unless the copy has just finished.
class ScriptedFileUi : public FileOperationUi {
 public:
  ReplaceAnswer AskReplace(const QString& text) override {
    asked << text;
    if (answers.empty()) return ReplaceAnswer::Cancel;
    const ReplaceAnswer answer = answers.front();
    answers.pop_front();
    return answer;
  }
  void ShowError(const QString& text) override { errors << text; }
  bool Progress(qint64 done, qint64 total) override {
    progress << QStringLiteral("%1/%2").arg(done).arg(total);
    return done < cancelAt || done == total;
  }
  QStringList progress;
  qint64 cancelAt = std::numeric_limits<qint64>::max();

  std::deque<ReplaceAnswer> answers;
  QStringList asked, errors;
};

class FileCopierTest : public ::testing::Test {
 protected:
  // Three sources, each with a different older copy in "out".
  QStringList ThreeConflicts() {
    QStringList sources;
    for (const char* name : {"1.mp3", "2.mp3", "3.mp3"}) {
      sources << folder.Write(QStringLiteral("in/%1").arg(name), "new");
      folder.Write(QStringLiteral("out/%1").arg(name), "old");
    }
    return sources;
  }
  // Reads the target copy of n.mp3, which is "new" if it was replaced and "old" if not.
  QByteArray Out(int n) { return folder.Read(QStringLiteral("out/%1.mp3").arg(n)); }

  test::TempFolder folder;
  ScriptedFileUi ui;
  FileCopier copier{ui};
};

// The copy returns false only on Cancel, and files after the cancel keep their old contents.
// YesToAll replaces all three after a single question.
TEST_F(FileCopierTest, ReplaceAnswersDecideFileByFile) {
  const struct {
    const char* name;
    std::deque<ReplaceAnswer> answers;
    bool finished;
    QByteArray out1, out2, out3;
    int asked;
  } cases[] = {
      {"yes, no, yes", {ReplaceAnswer::Yes, ReplaceAnswer::No, ReplaceAnswer::Yes}, true, "new", "old", "new", 3},
      {"yes to all asks once", {ReplaceAnswer::YesToAll}, true, "new", "new", "new", 1},
      {"cancel stops at once", {ReplaceAnswer::Yes, ReplaceAnswer::Cancel}, false, "new", "old", "old", 2},
  };
  // ThreeConflicts rewrites both folders, so every case starts with all three old copies. Only
  // `asked` is cleared between cases; `errors` gathers across them.
  for (const auto& c : cases) {
    const QStringList sources = ThreeConflicts();
    ui.answers = c.answers;
    ui.asked.clear();
    EXPECT_EQ(copier.CopyInto(sources, folder.File("out")), c.finished) << c.name;
    EXPECT_EQ(Out(1), c.out1) << c.name;
    EXPECT_EQ(Out(2), c.out2) << c.name;
    EXPECT_EQ(Out(3), c.out3) << c.name;
    EXPECT_EQ(ui.asked.size(), c.asked) << c.name;
  }
  // Each case asks about 1.mp3 first. The question starts with the full target path.
  EXPECT_EQ(ui.asked.first(), folder.File("out/1.mp3") + " は既に存在します。\r\n\r\n置き換えますか？");
  // Nothing is left under a temporary name.
  EXPECT_EQ(QDir(folder.File("out")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList({"1.mp3", "2.mp3", "3.mp3"}));
  EXPECT_TRUE(ui.errors.isEmpty());
}

// A target that is the source itself is skipped without a question, even with YesToAll queued. The
// folder "m/sub" copied into "m" is itself as well.
TEST_F(FileCopierTest, CopyingIntoTheSourcesOwnFolderLeavesItIntact) {
  const QString file = folder.Write("m/a.mp3", "only copy");
  folder.Write("m/sub/b.mp3", "inner");
  ui.answers = {ReplaceAnswer::YesToAll};
  EXPECT_TRUE(copier.CopyInto({file, folder.File("m/sub")}, folder.File("m")));
  EXPECT_EQ(folder.Read("m/a.mp3"), "only copy");
  EXPECT_EQ(folder.Read("m/sub/b.mp3"), "inner");
  EXPECT_TRUE(ui.asked.isEmpty());
  EXPECT_TRUE(ui.errors.isEmpty());

  // Through a hard link the target is the same file too.
  folder.MakeFolder("other");
  // The hard link gives "other/a.mp3" the same file as "m/a.mp3", so writing the copy would
  // destroy the source.
  ASSERT_EQ(::link(QFile::encodeName(file).constData(), QFile::encodeName(folder.File("other/a.mp3")).constData()), 0);
  EXPECT_TRUE(copier.CopyInto({file}, folder.File("other")));
  EXPECT_EQ(folder.Read("m/a.mp3"), "only copy");
  EXPECT_TRUE(ui.asked.isEmpty());
}

// Copying into the folder itself or into a folder below it gives one error naming the source. The
// call still returns true, and nothing is created inside.
TEST_F(FileCopierTest, AFolderIsNeverCopiedIntoItself) {
  folder.Write("m/a.mp3", "1");
  folder.MakeFolder("m/deeper");
  for (const QString& into : {folder.File("m"), folder.File("m/deeper")}) {
    ui.errors.clear();
    EXPECT_TRUE(copier.CopyInto({folder.File("m")}, into));
    ASSERT_EQ(ui.errors.size(), 1);
    EXPECT_EQ(ui.errors[0], "フォルダをそれ自身の中にコピーすることはできません。\r\n\r\n" + folder.File("m"));
  }
  EXPECT_EQ(QDir(folder.File("m")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList({"a.mp3", "deeper"}));
  EXPECT_TRUE(QDir(folder.File("m/deeper")).isEmpty());
}

TEST_F(FileCopierTest, FoldersAreCopiedWithTheirLinksAsLinks) {
  folder.Write("m/a.mp3", "1");
  folder.Write("m/inner/b.mp3", "2");
  folder.Write("elsewhere/big.bin", "not to be copied");
  ASSERT_TRUE(QFile::link(folder.File("elsewhere"), folder.File("m/away")));
  // A relative link: the copy must resolve to the copied a.mp3, not to the source one.
  ASSERT_TRUE(QFile::link("a.mp3", folder.File("m/alias.mp3")));
  // A link back up to m itself. Following it while copying would recurse without end.
  ASSERT_TRUE(QFile::link(folder.File("m"), folder.File("m/inner/loop")));

  EXPECT_TRUE(copier.CopyInto({folder.File("m")}, folder.MakeFolder("out")));
  EXPECT_TRUE(ui.errors.isEmpty()) << ui.errors.join("|").toStdString();
  EXPECT_EQ(folder.Read("out/m/a.mp3"), "1");
  EXPECT_EQ(folder.Read("out/m/inner/b.mp3"), "2");
  // The link to a folder elsewhere stays a link: what it leads to is not copied.
  EXPECT_TRUE(QFileInfo(folder.File("out/m/away")).isSymLink());
  EXPECT_EQ(QFile::symLinkTarget(folder.File("out/m/away")), QFileInfo(folder.File("elsewhere")).absoluteFilePath());
  EXPECT_EQ(QFile::symLinkTarget(folder.File("out/m/alias.mp3")), folder.File("out/m/a.mp3"));
  EXPECT_TRUE(QFileInfo(folder.File("out/m/inner/loop")).isSymLink());
}

// The unreadable file gives one error with its path, the other source is still copied, and the
// call returns true.
TEST_F(FileCopierTest, ASourceThatCannotBeReadIsReportedAndTheRestCopied) {
  const QString locked = folder.Write("in/locked.mp3", "secret");
  const QString fine = folder.Write("in/fine.mp3", "ok");
  QFile::setPermissions(locked, QFileDevice::Permissions());
  // The test is skipped when the user can still open the file, as root can, since then nothing
  // fails.
  if (QFile(locked).open(QIODevice::ReadOnly)) GTEST_SKIP() << "running with rights to read any file";
  EXPECT_TRUE(copier.CopyInto({locked, fine}, folder.MakeFolder("out")));
  EXPECT_EQ(folder.Read("out/fine.mp3"), "ok");
  EXPECT_FALSE(QFileInfo::exists(folder.File("out/locked.mp3")));
  EXPECT_EQ(ui.errors, QStringList{"次のファイルを処理できませんでした。\r\n\r\n" + locked});
}

// The total counts the big file plus the 5 bytes inside the folder. The link adds nothing.
// Progress is reported per chunk, so the first report is after 1 MiB and the last is total/total.
TEST_F(FileCopierTest, ProgressCountsTheBytesOfFilesAndFolderContentsAndACancelLeavesNoHalfFile) {
  const QByteArray big(3 << 20, 'x');  // three chunks
  const QString song = folder.Write("in/song.mp3", big);
  folder.Write("in/album/1.mp3", "12345");
  ::symlink("/etc/hostname", QFile::encodeName(folder.File("in/album/link")).constData());
  const QString out = folder.MakeFolder("out");

  ASSERT_TRUE(copier.CopyInto({song, folder.File("in/album")}, out));
  const QString total = QString::number(big.size() + 5);
  EXPECT_EQ(ui.progress.last(), total + "/" + total);
  EXPECT_EQ(ui.progress.first(), QStringLiteral("%1/%2").arg(1 << 20).arg(total));

  // Cancelled in the middle of the big file: it is not there at all, and nothing after it is copied.
  const QString again = folder.MakeFolder("again");
  ui.progress.clear();
  // The report at 2 MiB returns false. The partial big file is removed, the folder is never
  // started, the call returns false and no error is shown.
  ui.cancelAt = 2 << 20;
  EXPECT_FALSE(copier.CopyInto({song, folder.File("in/album")}, again));
  EXPECT_TRUE(QDir(again).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
  EXPECT_TRUE(ui.errors.isEmpty());
}

}  // namespace
}  // namespace lorvo
