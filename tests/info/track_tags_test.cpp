// Which tag a track's texts come from: version 2, then version 1, then the
// container's tags only for a file with neither.
#include "info/track_tags.h"

#include <gtest/gtest.h>

#include "engine/test_media.h"
#include "support/qt_printers.h"
#include "support/temp_folder.h"
#include "tag_bytes.h"

namespace lorvo {
namespace {

using test::Id3v1;
using test::Id3v2;
using test::TextFrame;

class TrackTagsTest : public ::testing::Test {
 protected:
  // The container's tags, counting the files asked for.
  StreamTagReader Container() {
    return [this](const QString& fileName) -> std::optional<TagFields> {
      asked << fileName;
      return TagFields{"Vorbis title", "Vorbis artist", {}, {}, {}, {}, 2};
    };
  }
  test::TempFolder folder;
  QStringList asked;
  const QByteArray audio = QByteArray(400, '\xFF');
  const QByteArray v1 = Id3v1("V1 title", "V1 artist", "V1 album", "1999", QByteArray(28, ' ') + '\0' + '\x05', 13);
};

TEST_F(TrackTagsTest, VersionTwoFirstThenVersionOne) {
  const QString both = folder.Write("both.mp3", Id3v2(3, {TextFrame(3, "TIT2", 0, "V2 title")}) + audio + v1);
  const TrackTags tags = ReadTrackTags(both, Container());
  EXPECT_TRUE(tags.HasV2);
  EXPECT_TRUE(tags.HasV1);
  EXPECT_FALSE(tags.HasStream);
  EXPECT_TRUE(asked.isEmpty());
  // The whole-tag texts are version 2's, even where they are empty...
  EXPECT_EQ(tags.Texts().Title, "V2 title");
  EXPECT_EQ(tags.Texts().Artist, QString());
  // ...while each single text falls back to version 1.
  EXPECT_EQ(tags.Title(), "V2 title");
  EXPECT_EQ(tags.Artist(), "V1 artist");
  EXPECT_EQ(tags.Album(), "V1 album");
}

TEST_F(TrackTagsTest, VersionOneAloneGivesTheGenreName) {
  const TrackTags tags = ReadTrackTags(folder.Write("v1.mp3", audio + v1), Container());
  EXPECT_FALSE(tags.HasV2);
  ASSERT_TRUE(tags.HasV1);
  EXPECT_EQ(tags.Texts(), (TagFields{"V1 title", "V1 artist", "V1 album", "1999", "Pop", "", 5}));
  EXPECT_TRUE(asked.isEmpty());
}

TEST_F(TrackTagsTest, TheContainerOnlyForAFileWithoutIdTags) {
  const QString plain = folder.Write("song.ogg", audio);
  const TrackTags tags = ReadTrackTags(plain, Container());
  EXPECT_EQ(asked, QStringList{plain});
  ASSERT_TRUE(tags.HasStream);
  EXPECT_EQ(tags.Title(), "Vorbis title");
  EXPECT_EQ(tags.Texts().Track, 2);

  const TrackTags none = ReadTrackTags(plain);
  EXPECT_FALSE(none.HasV2 || none.HasV1 || none.HasStream);
  EXPECT_EQ(none.Title(), QString());
}

TEST_F(TrackTagsTest, AnMp3MadeByGStreamer) {
  const TrackTags tags = ReadTrackTags(test::MediaFile(test::Media::Mp3));
  ASSERT_TRUE(tags.HasV2);
  EXPECT_EQ(tags.Title(), "テスト");
  EXPECT_EQ(tags.Texts().Track, 3);
}

}  // namespace
}  // namespace lorvo
