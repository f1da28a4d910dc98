/*
 * Tests FolderScanner against a real temporary tree of files and folders, covering depth limits,
 * hidden entries, extension filtering and the exclusion filter. The fixture writes every file once
 * and registers ".avi" as video and ".mp3" as audio, so "notes.txt" and "odd.xyz" belong to no
 * known type. Scan() builds a fresh scanner on each call from the current settings_ and hidden_
 * values, so a test sets those first and then calls Scan(). A further test points a symbolic link
 * back at the top folder and checks that the scan still ends.
 */
#include <QFile>
#include <gtest/gtest.h>

#include "playlist/file_types.h"
#include "playlist/folder_scanner.h"
#include "support/temp_folder.h"

namespace lorvo {
namespace {

// A tree of real files:
//   top.mp3 clip.avi notes.txt .hidden.mp3 Sample-take.mp3 odd.xyz
//   l1/a.mp3  l1/l2/b.mp3  l1/l2/l3/c.mp3  l1/l2/l3/l4/d.mp3  .secret/e.mp3
class FolderScannerTest : public ::testing::Test {
 protected:
  FolderScannerTest() {
    for (const char* name : {"top.mp3", "clip.avi", "notes.txt", ".hidden.mp3", "Sample-take.mp3", "odd.xyz",
                             "l1/a.mp3", "l1/l2/b.mp3", "l1/l2/l3/c.mp3", "l1/l2/l3/l4/d.mp3", ".secret/e.mp3"})
      folder_.Write(QString::fromUtf8(name), "x");
    // Only these two lists are filled, so a scan with no sameTypeAs picks up "clip.avi" and the
    // ".mp3" files and never "notes.txt" or "odd.xyz".
    types_.SetListText(FileKind::Video, ".avi");
    types_.SetListText(FileKind::Audio, ".mp3");
  }

  // The names found, relative to the folder, sorted (scans keep the file system's order).
  QStringList Scan(const QString& sameTypeAs = {}) {
    FolderScanner scanner(settings_);
    scanner.SetScanExtensions(types_.ScanExtensions(sameTypeAs));
    scanner.SetIncludeHidden(hidden_);
    QStringList found;
    scanner.ScanFolder(folder_.Path(), found);
    // The scanner reports full paths that begin with the folder's path, so cutting that prefix
    // leaves names such as "l1/a.mp3" that the cases can list.
    for (QString& name : found) name = name.mid(folder_.Path().size());
    found.sort();
    return found;
  }

  test::TempFolder folder_;
  FileTypes types_;
  ScanSettings settings_;
  bool hidden_ = false;
};

TEST_F(FolderScannerTest, DepthHiddenTypesAndExclusions) {
  struct Case {
    const char* name;
    int level;
    bool hidden;
    const char* sameTypeAs;
    const char* exclude;
    QStringList expected;
  };
  // Depth counts folders below the start: level 3 reaches "l1/l2/l3/c.mp3" but not
  // "l1/l2/l3/l4/d.mp3". "x.MP3" matches the audio list in any case. "y.xyz" keeps the known types
  // and adds ".xyz". In "sample *.avi", the bare word hides "Sample-take.mp3" and the mask hides
  // "clip.avi". The quoted "take.mp3 " has a trailing blank, so "Sample-take.mp3" stays, while
  // "[st]op.*" hides "top.mp3".
  const Case cases[] = {
      {"this folder only", 0, false, "", "", {"Sample-take.mp3", "clip.avi", "top.mp3"}},
      {"three levels, not four", 3, false, "", "",
       {"Sample-take.mp3", "clip.avi", "l1/a.mp3", "l1/l2/b.mp3", "l1/l2/l3/c.mp3", "top.mp3"}},
      {"without limit", -1, false, "a.mp3", "",
       {"Sample-take.mp3", "l1/a.mp3", "l1/l2/b.mp3", "l1/l2/l3/c.mp3", "l1/l2/l3/l4/d.mp3", "top.mp3"}},
      {"hidden files and folders", 1, true, "", "",
       {".hidden.mp3", ".secret/e.mp3", "Sample-take.mp3", "clip.avi", "l1/a.mp3", "top.mp3"}},
      {"same type: audio only", 0, false, "x.MP3", "", {"Sample-take.mp3", "top.mp3"}},
      {"unknown type adds its own extension", 0, false, "y.xyz", "",
       {"Sample-take.mp3", "clip.avi", "odd.xyz", "top.mp3"}},
      {"word in any case, and a mask", 0, false, "", "sample *.avi", {"top.mp3"}},
      {"quoted item with a blank, and a set", 0, false, "", "\"take.mp3 \" [st]op.*", {"Sample-take.mp3", "clip.avi"}},
  };
  for (const Case& c : cases) {
    // The cases share one fixture, so each one sets all three inputs and no value carries over
    // from the case before it.
    settings_.FindLevel = c.level;
    settings_.ExcludeFilter = QString::fromUtf8(c.exclude);
    hidden_ = c.hidden;
    EXPECT_EQ(Scan(QString::fromUtf8(c.sameTypeAs)), c.expected) << c.name;
  }
}

TEST_F(FolderScannerTest, HiddenEntriesFollowTheFirstItem) {
  // The decision rests only on the first item of the text. A hidden file or folder turns hidden
  // entries on. A visible file followed by options, or a visible folder, leaves them off. A path
  // that does not exist and a URL both turn them on.
  EXPECT_TRUE(FolderScanner::IncludeHiddenFor(folder_.File(".hidden.mp3")));
  EXPECT_TRUE(FolderScanner::IncludeHiddenFor(folder_.File(".secret/")));
  EXPECT_FALSE(FolderScanner::IncludeHiddenFor(folder_.File("top.mp3") + " /s 5"));
  EXPECT_FALSE(FolderScanner::IncludeHiddenFor(folder_.File("l1")));
  EXPECT_TRUE(FolderScanner::IncludeHiddenFor(folder_.File("missing.mp3")));
  EXPECT_TRUE(FolderScanner::IncludeHiddenFor("http://host/a.mp3"));
}

TEST_F(FolderScannerTest, ExclusionTestsNamesOnly) {
  // The filter holds three items: a bare word, an empty quoted item and an upper-case mask. The
  // mask still matches "notes.txt", which shows that matching ignores case.
  settings_.ExcludeFilter = "sample \"\" *.TXT";
  FolderScanner scanner(settings_);
  EXPECT_TRUE(scanner.IsExcluded("my SAMPLE.mp3"));
  EXPECT_TRUE(scanner.IsExcluded("notes.txt"));
  EXPECT_FALSE(scanner.IsExcluded("other.mp3"));  // an empty item names nothing
}

TEST_F(FolderScannerTest, SymbolicLinkLoopsAreScannedOnceAndMissingFoldersAddNothing) {
  // "l1/back" points at the top folder, so an unlimited scan would go around the loop forever if
  // folders already visited were not skipped.
  ASSERT_TRUE(QFile::link(folder_.Path(), folder_.File("l1/back")));
  ASSERT_TRUE(QFile::link(folder_.File("l1/a.mp3"), folder_.File("linked.mp3")));
  settings_.FindLevel = -1;
  const QStringList found = Scan("a.mp3");
  EXPECT_TRUE(found.contains("linked.mp3"));
  // "d.mp3" lies below the loop, so finding it exactly once shows the linked folder was not
  // entered a second time. The bound of 10 catches any repeated pass.
  EXPECT_EQ(found.filter("/d.mp3").size(), 1) << found.join(" ").toStdString();
  EXPECT_LT(found.size(), 10);

  FolderScanner scanner(settings_);
  scanner.SetScanExtensions({".mp3"});
  QStringList none;
  // A folder that does not exist makes ScanFolder return false and leaves the output list
  // untouched.
  EXPECT_FALSE(scanner.ScanFolder(folder_.File("missing"), none));
  EXPECT_TRUE(none.isEmpty());
}

}  // namespace
}  // namespace lorvo
