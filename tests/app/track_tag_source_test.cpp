// The one place consumers take a track's tags from: ID3 first, the
// container's tags for files without them.
#include "app/track_tag_source.h"

#include <gtest/gtest.h>

#include <QFile>

#include "engine/test_media.h"
#include "info/tag_bytes.h"
#include "support/temp_folder.h"
#include "support/qt_printers.h"

namespace lorvo {
namespace {

using test::Media;
using test::MediaFile;

// The MP3 carries an ID3 version 2 tag and no stream tags, so its title comes from ID3. The Ogg
// has no ID3 tag of either version, so every text field comes from its container tags.
TEST(TrackTagSourceTest, IdTagsFirstThenTheContainer) {
  const TrackTags mp3 = ReadTags(MediaFile(Media::Mp3));
  EXPECT_TRUE(mp3.HasV2);
  EXPECT_FALSE(mp3.HasStream);
  EXPECT_EQ(mp3.Title(), "テスト");

  const TrackTags ogg = ReadTags(MediaFile(Media::TaggedOgg));
  EXPECT_FALSE(ogg.HasV2 || ogg.HasV1);
  ASSERT_TRUE(ogg.HasStream);
  EXPECT_EQ(ogg.Texts(), (TagFields{"夜明け", "テスト", "Album", "2021", "Jazz", "", 4}));

  // A file that doesn't exist still gives a result, with every source flag false.
  const TrackTags none = ReadTags(MediaFile(Media::Missing));
  EXPECT_FALSE(none.HasV2 || none.HasV1 || none.HasStream);
}

TEST(TrackTagSourceTest, ThePlayingTracksTagsAreReadAgainOnlyWhenTheFileChanges) {
  test::TempFolder folder;
  // Each file is an ID3 version 2 tag holding only a TIT2 frame with the given title, followed by
  // 64 0xFF bytes as a body.
  const auto tagged = [](const char* title) {
    return test::Id3v2(3, {test::TextFrame(3, "TIT2", 0, title)}) + QByteArray(64, '\xff');
  };
  const QString song = folder.Write(QStringLiteral("song.mp3"), tagged("First"));
  // The first write's modification time is kept so that the second write can be stamped with it.
  const QDateTime written = QFileInfo(song).lastModified();
  PlayingTrackTags tags;
  EXPECT_EQ(tags.Of(song).Title(), QStringLiteral("First"));

  // The same time stamp: the tags kept are given without reading.
  folder.Write(QStringLiteral("song.mp3"), tagged("Other"));
  // Setting the old stamp back on the rewritten file leaves new contents under an unchanged time,
  // so the cached "First" is expected.
  QFile file(song);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  ASSERT_TRUE(file.setFileTime(written, QFileDevice::FileModificationTime));
  file.close();
  EXPECT_EQ(tags.Of(song).Title(), QStringLiteral("First"));

  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  // A stamp ten seconds later than the cached one counts as a change, and the next call reads
  // "Other".
  ASSERT_TRUE(file.setFileTime(written.addSecs(10), QFileDevice::FileModificationTime));
  file.close();
  EXPECT_EQ(tags.Of(song).Title(), QStringLiteral("Other")) << "a file written since is read again";
  // An empty path gives tags with no version 2 flag set.
  EXPECT_FALSE(tags.Of(QString()).HasV2);
}

}  // namespace
}  // namespace lorvo
