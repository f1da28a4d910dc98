// The one place consumers take a track's tags from: ID3 first, the
// container's tags for files without them.
#include "app/track_tag_source.h"

#include <gtest/gtest.h>

#include "engine/test_media.h"
#include "support/qt_printers.h"

namespace lorvo {
namespace {

using test::Media;
using test::MediaFile;

TEST(TrackTagSourceTest, IdTagsFirstThenTheContainer) {
  const TrackTags mp3 = ReadTags(MediaFile(Media::Mp3));
  EXPECT_TRUE(mp3.HasV2);
  EXPECT_FALSE(mp3.HasStream);
  EXPECT_EQ(mp3.Title(), "テスト");

  const TrackTags ogg = ReadTags(MediaFile(Media::TaggedOgg));
  EXPECT_FALSE(ogg.HasV2 || ogg.HasV1);
  ASSERT_TRUE(ogg.HasStream);
  EXPECT_EQ(ogg.Texts(), (TagFields{"夜明け", "テスト", "Album", "2021", "Jazz", "", 4}));

  const TrackTags none = ReadTags(MediaFile(Media::Missing));
  EXPECT_FALSE(none.HasV2 || none.HasV1 || none.HasStream);
}

}  // namespace
}  // namespace lorvo
