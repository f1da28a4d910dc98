// The version 1 block at a file's end, in code page 932.
#include "info/id3_v1.h"

#include <gtest/gtest.h>

#include "support/qt_printers.h"
#include "support/temp_folder.h"
#include "tag_bytes.h"

namespace lorvo {
namespace {

using test::Cp932;
using test::Id3v1;

// One parameterised case: the 128-byte block and what reading it should give. Version is 2 when
// the comment area carries a track number and 1 otherwise, as the Version11 and BlanksAreNoTrack
// cases show.
struct V1Case {
  const char* name;
  QByteArray block;
  uint8_t version;
  QString title, artist, comment;
  uint8_t track;
  QString genre;
};

// Exactly 30 bytes, so the comment area has no zero at all. Block offsets 125 and 126 hold comment
// indices 28 and 29, '2' and '3'. Because offset 125 is neither zero nor blank, JapaneseVersion10
// reads as version 1.0 with track 0 and the whole 30-byte comment.
const QByteArray kComment30 = "abcdefghijklmnopqrstuvwxyz0123";

// Lets gtest print only the case name instead of the raw block bytes.
void PrintTo(const V1Case& c, std::ostream* os) { *os << c.name; }

class Id3v1Test : public ::testing::TestWithParam<V1Case> {};

TEST_P(Id3v1Test, ReadsTheBlock) {
  const V1Case& c = GetParam();
  test::TempFolder folder;
  TID3v1 tag;
  // The 500 filler bytes put the block at the end of a longer file, where the reader has to find
  // it.
  ASSERT_TRUE(tag.ReadFromFile(folder.Write("song.mp3", QByteArray(500, 'x') + c.block)));
  EXPECT_TRUE(tag.Exists);
  EXPECT_EQ(tag.Version, c.version);
  EXPECT_EQ(tag.Title, c.title);
  EXPECT_EQ(tag.Artist, c.artist);
  EXPECT_EQ(tag.Comment, c.comment);
  EXPECT_EQ(tag.Track, c.track);
  // Genre index 17 gives "Rock", while 148 and 255 fall outside the table and give an empty name.
  EXPECT_EQ(tag.GenreName(), c.genre);
}

// The two bytes land at block offsets 125 and 126: 3 + 30 + 30 + 30 + 4 + 28 = 125.
QByteArray Comment11(char b125, char b126) { return kComment30.left(28) + b125 + b126; }

// In JapaneseVersion10 the title's trailing blanks and zero padding are dropped before the CP932
// text is compared. In CutAtTheFirstZero the bytes after the zero are ignored, and the artist's
// blank, tab and line ends are trimmed to "A".
INSTANTIATE_TEST_SUITE_P(
    Blocks, Id3v1Test,
    ::testing::Values(
        V1Case{"JapaneseVersion10", Id3v1(Cp932("夜明けの歌") + "   ", Cp932("テスト"), "Album", "2001", kComment30, 17),
               1, "夜明けの歌", "テスト", QString::fromLatin1(kComment30), 0, "Rock"},
        V1Case{"Version11ByZero", Id3v1("T", "A", "B", "2001", Comment11(0, 7), 0), 2, "T", "A",
               QString::fromLatin1(kComment30.left(28)), 7, "Blues"},
        V1Case{"Version11ByBlank", Id3v1("T", "A", "B", "2001", Comment11(' ', 12), 0), 2, "T", "A",
               QString::fromLatin1(kComment30.left(28)), 12, "Blues"},
        V1Case{"BlanksAreNoTrack", Id3v1("T", "A", "B", "2001", Comment11(' ', ' '), 147), 1, "T", "A",
               QString::fromLatin1(kComment30.left(28)), 0, "Synthpop"},
        // Writers leave what was in their buffer after the zero that ends a text.
        V1Case{"CutAtTheFirstZero", Id3v1(QByteArray("Title\0junk", 10), "A \t\r\n", "B", "", "", 255), 1,
               "Title", "A", "", 0, ""},
        V1Case{"GenreOutsideTheTable", Id3v1("T", "A", "B", "", "", 148), 1, "T", "A", "", 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Names are compared as exact strings, so each table entry must keep the spelling written here.
// Indices past the last entry (147), and negative ones, give an empty name.
TEST(Id3v1GenresTest, TheTableKeepsItsSpellings) {
  const std::pair<int, const char*> names[] = {
      {0, "Blues"},        {67, "Psychadelic"}, {79, "Hard Rock"}, {80, "Folk"},        {85, "Bebob"},
      {92, "Progessive Rock"}, {100, "Humour"}, {123, "A capella"}, {144, "Trash Metal"}, {147, "Synthpop"},
      {148, ""},           {255, ""},           {-1, ""},
  };
  for (const auto& [index, name] : names) EXPECT_EQ(TID3v1::GenreName(index), QString::fromLatin1(name)) << index;
}

// A readable file without the block still returns true, with Exists false and GenreIndex at its
// default of 255. Only a file shorter than 128 bytes (3 + 124 = 127 here) or a missing file makes
// the read fail.
TEST(Id3v1FileTest, AFileWithoutTheBlockHasNoTag) {
  test::TempFolder folder;
  TID3v1 tag;
  EXPECT_TRUE(tag.ReadFromFile(folder.Write("plain.mp3", QByteArray(300, 'x'))));
  EXPECT_FALSE(tag.Exists);
  EXPECT_EQ(tag.GenreIndex, 255);
  // Too short for a block, or missing: nothing could be read.
  EXPECT_FALSE(tag.ReadFromFile(folder.Write("short.mp3", "TAG" + QByteArray(124, ' '))));
  EXPECT_FALSE(tag.ReadFromFile(folder.File("missing.mp3")));
  EXPECT_FALSE(tag.Exists);
}

TEST(Id3v1FileTest, EachReadStartsAfresh) {
  test::TempFolder folder;
  TID3v1 tag;
  // Comment11(0, 3) marks version 1.1 with track 3, so the second read has something to reset.
  ASSERT_TRUE(tag.ReadFromFile(folder.Write("a.mp3", Id3v1("T", "A", "B", "", Comment11(0, 3), 9))));
  ASSERT_EQ(tag.Track, 3);
  ASSERT_TRUE(tag.ReadFromFile(folder.Write("b.mp3", QByteArray(200, 'x'))));
  EXPECT_FALSE(tag.Exists);
  EXPECT_EQ(tag.Title, QString());
  EXPECT_EQ(tag.Track, 0);
  // The defaults after a read without a block are version 1, track 0, an empty title and genre
  // index 255.
  EXPECT_EQ(tag.Version, 1);
  EXPECT_EQ(tag.GenreIndex, 255);
}

}  // namespace
}  // namespace lorvo
