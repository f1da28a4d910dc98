// The whole-tag text: version 2's fields when that tag exists, else version 1's.
#include "info/tag_info_text.h"

#include <gtest/gtest.h>

#include "support/qt_printers.h"
#include "support/temp_folder.h"
#include "tag_bytes.h"

namespace lorvo {
namespace {

TEST(TagInfoTextTest, SevenLabelledLines) {
  EXPECT_EQ(TagInfoText({"夜明け", "テスト", "Album", "2001", "Rock", "Note", 3}),
            "Title: 夜明け\r\nArtist: テスト\r\nAlbum: Album\r\nTrack: 3\r\nYear: 2001\r\nGenre: Rock\r\nComment: Note");
}

TEST(TagInfoTextTest, VersionOneGivesItsGenreNameAndAnEmptyVersionTwoGivesEmptyValues) {
  test::TempFolder folder;
  const QByteArray v1 = test::Id3v1("T1", "A1", "B1", "1999", QByteArray(28, ' ') + '\0' + '\x02', 85);
  EXPECT_EQ(TagInfoText(ReadTrackTags(folder.Write("v1.mp3", v1)).Texts()),
            "Title: T1\r\nArtist: A1\r\nAlbum: B1\r\nTrack: 2\r\nYear: 1999\r\nGenre: Bebob\r\nComment: ");
  // A version 2 tag whose layout is unknown still wins over version 1.
  const QString both = folder.Write("both.mp3", test::Id3v2(5, {test::TextFrame(3, "TIT2", 0, "T2")}) + v1);
  EXPECT_EQ(TagInfoText(ReadTrackTags(both).Texts()),
            "Title: \r\nArtist: \r\nAlbum: \r\nTrack: 0\r\nYear: \r\nGenre: \r\nComment: ");
}

}  // namespace
}  // namespace lorvo
