// The file set of several entries, the plan of a folder sync and the
// questions asked before files go.
#include "playlist/file_set.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace lorvo {
namespace {

// Names are compared exactly and the first occurrence keeps its place. Folders stay, while missing
// names and empty texts go. Options after a path are stripped, and addresses give no file.
TEST(FileSetTest, PreparedSetKeepsEachExistingFileOnceComparingNamesExactly) {
  test::TempFolder folder;
  const QString upper = folder.Write("A.mp3", "1");
  const QString lower = folder.Write("a.mp3", "2");
  const QString sub = folder.MakeFolder("sub");
  const QString spaced = folder.Write("with blank.mp3", "3");
  const struct {
    const char* name;
    QStringList texts;
    QStringList set;
  } cases[] = {
      {"names differing in case are two files", {upper, lower}, {upper, lower}},
      {"exact repeats go, the first order stays", {lower, upper, lower}, {lower, upper}},
      {"folders stay, missing names go", {sub, folder.File("gone.mp3"), QString()}, {sub}},
      {"an entry's options are not part of its file", {lower + " /n \"Name\" /p 100", lower}, {lower}},
      {"a blank in a plain path is part of the name", {spaced}, {spaced}},
      {"addresses are not files", {"http://example.com/a.mp3"}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(PrepareFileSet(EntryFileNames(c.texts)), c.set) << c.name;
}

// Each target name that no entry's base name equals exactly is deleted, hidden files too. Entry
// options and quotes are stripped before comparing.
TEST(FileSetTest, SyncDeletesTheTargetsFilesNoEntryNames) {
  const struct {
    const char* name;
    QStringList entries;
    QStringList target;
    QStringList deleted;
  } cases[] = {
      {"exactly the list's files", {"/m/a.mp3", "/m/b.mp3"}, {"a.mp3", "b.mp3"}, {}},
      {"an entry with options keeps its copy", {"/m/a.mp3 /n \"Song\" /p 1000"}, {"a.mp3"}, {}},
      {"a quoted file with options", {"\"/m/with blank.mp3\" /s 10"}, {"with blank.mp3"}, {}},
      {"another case is another file", {"/m/a.mp3"}, {"A.mp3", "a.mp3"}, {"A.mp3"}},
      {"files the list lacks go", {"/m/a.mp3"}, {"a.mp3", "notes.txt", ".hidden"}, {"notes.txt", ".hidden"}},
      {"an empty list empties the folder", {}, {"a.mp3"}, {"a.mp3"}},
  };
  for (const auto& c : cases) EXPECT_EQ(SyncDeletions(c.entries, c.target), c.deleted) << c.name;
}

// Builds "/dl/1.mp3" up to "/dl/<count>.mp3".
QStringList Paths(int count) {
  QStringList paths;
  for (int i = 1; i <= count; ++i) paths << QStringLiteral("/dl/%1.mp3").arg(i);
  return paths;
}

// A true third argument says playing files, a false one selected files. A single path is shown
// without a count. A non-zero second argument appends the folder sentence. Beyond ten paths only
// the first ten show, followed by "...".
TEST(FileSetTest, RecycleQuestionShowsFullPathsTheFirstTenAndTheFolders) {
  EXPECT_EQ(RecycleQuestion({"/m/a&b.mp3"}, 0, true), "次の再生ファイルをごみ箱に移しますか？\r\n\r\n/m/a&b.mp3");
  EXPECT_EQ(RecycleQuestion({"/m/a.mp3"}, 0, false), "次の選択ファイルをごみ箱に移しますか？\r\n\r\n/m/a.mp3");
  EXPECT_EQ(RecycleQuestion({"/m/a.mp3", "/home/user"}, 1, false),
            "次の 2 個の選択ファイルをごみ箱に移しますか？\r\n\r\n/m/a.mp3\r\n/home/user\r\n\r\n"
            "このうち 1 個はフォルダです (中身ごと移します)。");
  EXPECT_EQ(RecycleQuestion(Paths(11), 0, false), "次の 11 個の選択ファイルをごみ箱に移しますか？\r\n\r\n" +
                                                       Paths(10).join("\r\n") + "\r\n...");
  EXPECT_EQ(RecycleQuestion(Paths(10), 0, false), "次の 10 個の選択ファイルをごみ箱に移しますか？\r\n\r\n" +
                                                       Paths(10).join("\r\n"));
}

// Twelve names give a count of 12, the first ten names, and then "...".
TEST(FileSetTest, SyncDeleteQuestionCountsTheFilesAndNamesTheFirstTen) {
  QStringList names;
  for (int i = 1; i <= 12; ++i) names << QStringLiteral("%1.txt").arg(i);
  const QString question = SyncDeleteQuestion(names);
  EXPECT_TRUE(question.startsWith("同期先フォルダのファイルを削除しますか？\r\n\r\n"));
  EXPECT_TRUE(question.endsWith("この操作によって削除されたファイルは取り戻すことはできません。\r\n\r\n"
                                "削除するファイル: 12 個\r\n" +
                                names.mid(0, 10).join("\r\n") + "\r\n..."))
      << question.toStdString();
}

}  // namespace
}  // namespace lorvo
