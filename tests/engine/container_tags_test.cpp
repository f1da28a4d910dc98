// The tags GStreamer reads from a container, for files without ID3 tags.
#include "engine/container_tags.h"

#include <gtest/gtest.h>

#include "support/qt_printers.h"
#include "test_media.h"

namespace lorvo {
namespace {

using test::Media;
using test::MediaFile;

// Runs the tag test once for each tagged container listed below.
class ContainerTagsTest : public ::testing::TestWithParam<Media> {};

TEST_P(ContainerTagsTest, ReadsTheCommonTags) {
  const std::optional<ContainerTags> tags = ReadContainerTags(MediaFile(GetParam()));
  ASSERT_TRUE(tags);
  // Both containers must yield the same title, artist, album, track number, genre and year,
  // Japanese text included.
  EXPECT_EQ(tags->Title, "夜明け");
  EXPECT_EQ(tags->Artist, "テスト");
  EXPECT_EQ(tags->Album, "Album");
  EXPECT_EQ(tags->Track, 4);
  EXPECT_EQ(tags->Genre, "Jazz");
  EXPECT_EQ(tags->Year, "2021");
}

INSTANTIATE_TEST_SUITE_P(Containers, ContainerTagsTest, ::testing::Values(Media::TaggedOgg, Media::TaggedFlac));

TEST(ContainerTagsFailureTest, NothingWithoutTagsOrWithoutAFile) {
  // Untagged, unreadable, empty and nonexistent files all give no value rather than an empty set
  // of tags.
  for (Media media : {Media::Audio, Media::Random, Media::Empty, Media::Missing})
    EXPECT_FALSE(ReadContainerTags(MediaFile(media))) << MediaFile(media).toStdString();
  // An address is never fetched.
  EXPECT_FALSE(ReadContainerTags(QStringLiteral("http://127.0.0.1:9/song.ogg")));
}

}  // namespace
}  // namespace lorvo
