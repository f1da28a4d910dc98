#include <gtest/gtest.h>

#include "core/path_rules.h"
#include "playlist/file_types.h"
#include "playlist/folder_navigator.h"
#include "support/temp_folder.h"

namespace lorvo {
namespace {

// Sibling folders d1 d2 d10 (natural order), an empty one "d5", a hidden
// ".h", and play lists a.m3u b.pls c.asx beside notes.txt.
class FolderNavigatorTest : public ::testing::Test {
 protected:
  FolderNavigatorTest() : navigator_(types_, compare_) {
    for (const char* name : {"d1/x.mp3", "d2/x.mp3", "d10/x.mp3", ".h/x.mp3", "lists/a.m3u", "lists/b.pls",
                             "lists/c.asx", "lists/notes.txt", "lists/.hidden.m3u"})
      folder_.Write(QString::fromUtf8(name), "x");
    folder_.MakeFolder("d5");
  }
  QString Dir(const char* name) const { return folder_.File(QString::fromUtf8(name)); }

  test::TempFolder folder_;
  FileTypes types_;
  uint8_t compare_ = 2;
  FolderNavigator navigator_;
};

TEST_F(FolderNavigatorTest, SiblingFoldersWrapInNameOrder) {
  struct Case {
    const char* from;
    bool next;
    const char* to;
  };
  const Case cases[] = {
      {"d1", true, "d2"},      {"d2", true, "d5"},  {"d10", true, "lists"},
      {"lists", true, "d1"},   // wraps to the first
      {"d1", false, "lists"},  // and to the last
      {"d10", false, "d5"},    {".h", true, "d1"},  // a hidden candidate sees hidden folders
  };
  for (const Case& c : cases)
    EXPECT_EQ(navigator_.SiblingFolder(Dir(c.from), c.next), Dir(c.to)) << c.from << (c.next ? " next" : " previous");
  EXPECT_EQ(navigator_.SiblingFolder(Dir("d1") + u'/', false), Dir("lists"));
  EXPECT_EQ(navigator_.SiblingFolder("/", true), "/");
}

TEST_F(FolderNavigatorTest, SiblingPlayListsAndParent) {
  EXPECT_EQ(navigator_.SiblingPlayList(Dir("lists/a.m3u"), true), Dir("lists/b.pls"));
  EXPECT_EQ(navigator_.SiblingPlayList(Dir("lists/a.m3u"), false), Dir("lists/c.asx"));
  EXPECT_EQ(navigator_.SiblingPlayList(Dir("lists/.hidden.m3u"), true), Dir("lists/a.m3u"));
  EXPECT_EQ(FolderNavigator::ParentFolder(Dir("d1")), WithoutTrailingDelimiter(folder_.Path()));
  EXPECT_EQ(FolderNavigator::ParentFolder(Dir("lists/a.m3u")), WithoutTrailingDelimiter(folder_.Path()));
}

TEST_F(FolderNavigatorTest, WalkPassesOverSiblingsThatOpenNothing) {
  // d5 is empty: opening it leaves the source where it was.
  QString source = Dir("d2");
  QStringList opened;
  const auto open = [&](const QString& name) {
    opened.append(name);
    if (!name.endsWith("d5")) source = name;
    return source;
  };
  navigator_.OpenSibling(source, true, open);
  EXPECT_EQ(opened, (QStringList{Dir("d5"), Dir("d10")}));
  EXPECT_EQ(source, Dir("d10"));

  // Nothing opens anywhere: the walk stops when it comes back to the start.
  opened.clear();
  navigator_.OpenSibling(Dir("d1"), true, [&](const QString& name) {
    opened.append(name);
    return Dir("d1");
  });
  EXPECT_EQ(opened, (QStringList{Dir("d2"), Dir("d5"), Dir("d10"), Dir("lists")}));

  // The root is its own sibling; a missing source stops at once.
  opened.clear();
  navigator_.OpenSibling("/", true, open);
  navigator_.OpenSibling(Dir("gone"), true, open);
  EXPECT_TRUE(opened.isEmpty());
}

}  // namespace
}  // namespace lorvo
