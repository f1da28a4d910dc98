// The display's picture: which files load and how, where the picture goes on
// the panel, and which pictures an audio track or an empty player shows.
#include <QImageWriter>
#include <QPainter>
#include <gtest/gtest.h>

#include "images/display_information.h"
#include "images/display_picture.h"
#include "support/temp_folder.h"

namespace lorvo {
namespace {

using test::TempFolder;

// Writes a one-colour picture in an explicit format, so that a file's extension can be made to
// disagree with its content. ARGB32 keeps transparency for PNG.
QString WritePicture(const TempFolder& folder, const QString& name, const QSize& size, const QColor& colour,
                     const char* format) {
  QImage picture(size, QImage::Format_ARGB32);
  picture.fill(colour);
  const QString path = folder.File(name);
  QImageWriter writer(path, format);
  EXPECT_TRUE(writer.write(picture)) << name.toStdString();
  return path;
}

// One layout case: the panel and picture sizes, the kind of picture and the stretch flag passed
// in, and the rectangle expected, or none when the picture is hidden.
struct LayoutCase {
  const char* Name;
  QSize Panel, Picture;
  DisplayPictureKind Kind;
  bool Stretch;
  std::optional<QRect> Expected;
};

TEST(DisplayPictureLayout, PlacesEachKindOfPicture) {
  // The idle picture ignores Stretch. 128×128 sits at ((640 − 128) / 2, (480 − 128) / 2) = (256,
  // 176). 201×51 in 100×100 overhangs by 50.5 and 24.5, which come out as −50 and 25.
  const DisplayPictureKind idle = DisplayPictureKind::Idle;
  const DisplayPictureKind audio = DisplayPictureKind::Audio;
  // A thumbnail is 75 wide, so 300×300 becomes 75×75 at y = 500 − 20 − 75 = 405. At panel height
  // 290 its top would be 195, so it is hidden. 30×15 becomes 75×38 at y = 500 − 20 − 38 = 442. A
  // stretched 300×300 in 640×480 becomes 280×280 at ((640 − 280) / 2, (480 − 280) / 2) = (180,
  // 100). A stretched 100×50 keeps its size at (270, 215).
  const LayoutCase cases[] = {
      {"a thumbnail sits 20 from the bottom left", {640, 500}, {300, 300}, audio, false, QRect(20, 405, 75, 75)},
      {"a thumbnail whose top would be under 200 is hidden", {640, 290}, {300, 300}, audio, false, std::nullopt},
      {"a small cover is enlarged to a thumbnail", {640, 500}, {30, 15}, audio, false, QRect(20, 442, 75, 38)},
      {"a stretched cover shrinks into the panel less its margins", {640, 480}, {300, 300}, audio, true,
       QRect(180, 100, 280, 280)},
      {"a stretched cover is never enlarged", {640, 480}, {100, 50}, audio, true, QRect(270, 215, 100, 50)},
      {"a panel too low for a stretched cover hides it", {640, 200}, {100, 50}, audio, true, std::nullopt},
      {"the idle picture keeps its size in the middle", {640, 480}, {128, 128}, idle, false, QRect(256, 176, 128, 128)},
      {"an idle picture larger than the panel is centred too", {100, 100}, {201, 51}, idle, true,
       QRect(-50, 25, 201, 51)},
      {"an empty picture has no place", {640, 480}, {0, 0}, audio, false, std::nullopt},
  };
  // Each case is checked on its own, with its name in the failure message.
  for (const LayoutCase& c : cases)
    EXPECT_EQ(LayoutDisplayPicture(c.Panel, c.Picture, c.Kind, c.Stretch), c.Expected) << c.Name;
}

TEST(DisplayPictureLoad, DecodesByExtensionAndDrawsPngOverTheDisplayColour) {
  TempFolder folder;
  const QRgb displayColor = qRgb(10, 20, 30);
  // A fully transparent PNG is drawn over the display colour, so its pixels come back as exactly
  // that colour.
  const QString png = WritePicture(folder, QStringLiteral("clear.PNG"), {4, 3}, Qt::transparent, "png");
  const std::optional<QImage> drawn = LoadDisplayPicture(png, displayColor);
  ASSERT_TRUE(drawn);
  EXPECT_EQ(drawn->size(), QSize(4, 3));
  EXPECT_EQ(drawn->pixel(1, 1), displayColor);

  // JPEG and BMP files load by their extensions.
  const QString jpeg = WritePicture(folder, QStringLiteral("a.jpeg"), {8, 8}, Qt::red, "jpeg");
  EXPECT_TRUE(LoadDisplayPicture(jpeg, displayColor));
  const QString bmp = WritePicture(folder, QStringLiteral("a.bmp"), {8, 8}, Qt::red, "bmp");
  EXPECT_TRUE(LoadDisplayPicture(bmp, displayColor));

  // A PNG named .jpg is decoded as a JPEG, as its name says, and fails.
  const QString misnamed = WritePicture(folder, QStringLiteral("png.jpg"), {8, 8}, Qt::red, "png");
  // Also refused: a .gif name holding PNG content, a file with the PNG signature but no valid data
  // after it, a missing file and an empty path.
  const QString gif = WritePicture(folder, QStringLiteral("a.gif"), {8, 8}, Qt::red, "png");
  const QString broken = folder.Write(QStringLiteral("broken.png"), QByteArray("\x89PNG\r\n\x1a\n garbage", 17));
  for (const QString& refused : {misnamed, gif, broken, folder.File(QStringLiteral("missing.png")), QString()})
    EXPECT_FALSE(LoadDisplayPicture(refused, displayColor)) << refused.toStdString();
}

TEST(DisplayPictureLoad, RefusesAPictureBeyondTheReadersLimit) {
  // A PNG header claiming 60000 × 60000 pixels: a cover in a folder is outside
  // input and must not make the program allocate gigabytes.
  TempFolder folder;
  QImage tiny(1, 1, QImage::Format_RGB32);
  tiny.fill(Qt::red);
  const QString path = folder.File(QStringLiteral("bomb.png"));
  ASSERT_TRUE(tiny.save(path, "png"));
  // A valid 1×1 PNG is written first. Bytes 16 to 23 of a PNG hold the width and height in its
  // header chunk, and only those bytes are overwritten.
  QByteArray bytes = folder.Read(QStringLiteral("bomb.png"));
  const char huge[] = {0, 0, char(0xEA), 0x60, 0, 0, char(0xEA), 0x60};
  bytes.replace(16, 8, QByteArray(huge, 8));
  folder.Write(QStringLiteral("bomb.png"), bytes);
  EXPECT_FALSE(LoadDisplayPicture(path, qRgb(0, 0, 0)));
}

TEST(DisplayPictureLoad, FindsTheFoldersCoverWhateverItsCase) {
  TempFolder folder;
  const QString song = folder.Write(QStringLiteral("album/song.mp3"), "x");
  // With no cover, the result is an empty path. When only FOLDER.JPG exists, it is found despite
  // its case; once Folder.jpg also exists, that exact name wins. An address has no folder to
  // search.
  EXPECT_EQ(FolderPictureOf(song), QString());
  folder.Write(QStringLiteral("album/FOLDER.JPG"), "x");
  EXPECT_EQ(FolderPictureOf(song), folder.File(QStringLiteral("album/FOLDER.JPG")));
  folder.Write(QStringLiteral("album/Folder.jpg"), "x");
  EXPECT_EQ(FolderPictureOf(song), folder.File(QStringLiteral("album/Folder.jpg")));
  EXPECT_EQ(FolderPictureOf(QStringLiteral("http://example.com/a/song.mp3")), QString());
}

struct TextsCase {
  const char* Name;
  QString FileName;
  TrackTags Tags;
  DisplayTexts Expected;
};

// Tags that hold only a version 2 ID3 part. In the cases below, the fields are filled in the order
// title, artist, album, year, genre.
TrackTags WithV2(TagFields fields) {
  TrackTags tags;
  tags.HasV2 = true;
  tags.V2 = std::move(fields);
  return tags;
}

TEST(AudioDisplayTexts, TakeTheTagsThenTheCaptionAndFolder) {
  const QString song = QStringLiteral("/music/朝の歌/03 song.mp3");
  TrackTags v1Only;
  v1Only.HasV1 = true;
  v1Only.V1 = {QStringLiteral("Title1"), QStringLiteral("Artist1"), QStringLiteral("Album1"), QStringLiteral("1999"),
               QStringLiteral("Humour")};
  TrackTags emptyV2WithV1 = v1Only;
  emptyV2WithV1.HasV2 = true;
  // A version 2 tag with an artist but no title. Its artist must not appear in the result.
  emptyV2WithV1.V2.Artist = QStringLiteral("ignored");
  TrackTags stream;
  stream.HasStream = true;
  stream.Stream = {QStringLiteral("Vorbis"), QStringLiteral("Xiph"), QString(), QStringLiteral("2024")};
  // The third text joins album, year and genre with newlines and skips empty ones. Without tags,
  // the title is the file name minus its extension, and the third text is the folder's name.
  const TextsCase cases[] = {
      {"version 2 texts, information lines without the empty ones",
       song,
       WithV2({QStringLiteral("夜明け"), QStringLiteral("テスト"), QStringLiteral("朝"), QString(), QStringLiteral("Pop")}),
       {QStringLiteral("夜明け"), QStringLiteral("テスト"), QStringLiteral("朝\nPop")}},
      {"an empty version 2 title gives way to the whole version 1 tag", song, emptyV2WithV1,
       {QStringLiteral("Title1"), QStringLiteral("Artist1"), QStringLiteral("Album1\n1999\nHumour")}},
      {"the container's tags when there is no ID3 tag", song, stream,
       {QStringLiteral("Vorbis"), QStringLiteral("Xiph"), QStringLiteral("2024")}},
      {"no tags: the caption and the folder's name", song, {},
       {QStringLiteral("03 song"), QString(), QStringLiteral("朝の歌")}},
      {"a blank title is no title, and its artist goes with it", song,
       WithV2({QStringLiteral("  "), QStringLiteral("テスト"), QStringLiteral("朝")}),
       {QStringLiteral("03 song"), QString(), QStringLiteral("朝")}},
      {"an address has no folder line", QStringLiteral("http://example.com/radio/live.mp3"), {},
       {QStringLiteral("http://example.com/radio/live.mp3"), QString(), QString()}},
  };
  for (const TextsCase& c : cases) EXPECT_EQ(AudioDisplayTexts(c.FileName, c.Tags, false), c.Expected) << c.Name;
}

class DisplayInformationTest : public ::testing::Test {
 protected:
  // folder_ and tags_ are declared before information_, so they are built first, and the providers
  // read them only when called. The skin folder list gives the user folder before the skin folder.
  DisplayInformationTest()
      : information_({[this] { return QStringList{folder_.File(QStringLiteral("user")), folder_.File(QStringLiteral("skin"))}; },
                      [this](const QString&) { return tags_; }, [] { return false; }}) {
    folder_.MakeFolder(QStringLiteral("user"));
    folder_.MakeFolder(QStringLiteral("skin"));
    folder_.MakeFolder(QStringLiteral("album"));
    song_ = folder_.Write(QStringLiteral("album/song.mp3"), "x");
  }

  TempFolder folder_;
  TrackTags tags_;
  DisplayInformation information_;
  QString song_;
};

TEST_F(DisplayInformationTest, AnAudioTrackShowsItsCoverElseTheSkinsAudioPicture) {
  int pictures = 0;
  QObject::connect(&information_, &DisplayInformation::PictureChanged, [&] { ++pictures; });
  // Each call is a fresh look-up, so each newly written file takes over: the skin's audio picture,
  // then the user folder's, then the track folder's cover, which beats both.
  information_.ShowAudioDisplay(song_);
  EXPECT_TRUE(information_.PictureFile().isEmpty()) << "no cover and no skin picture: none";
  EXPECT_EQ(information_.Texts().Title, QStringLiteral("song"));
  EXPECT_EQ(information_.Texts().Info, QStringLiteral("album"));

  const QString skin = WritePicture(folder_, QStringLiteral("skin/DisplayAudio.png"), {4, 4}, Qt::blue, "png");
  information_.ShowAudioDisplay(song_);
  EXPECT_EQ(information_.PictureFile(), skin);
  EXPECT_EQ(information_.Kind(), DisplayPictureKind::Audio);

  const QString user = WritePicture(folder_, QStringLiteral("user/DisplayAudio.jpg"), {4, 4}, Qt::green, "jpeg");
  information_.ShowAudioDisplay(song_);
  EXPECT_EQ(information_.PictureFile(), user) << "the user's skin folder comes first";

  const QString cover = WritePicture(folder_, QStringLiteral("album/Folder.jpg"), {6, 6}, Qt::red, "jpeg");
  information_.ShowAudioDisplay(song_);
  EXPECT_EQ(information_.PictureFile(), cover);
  EXPECT_EQ(information_.Picture().size(), QSize(6, 6));
  // At least three picture changes were announced, one for each file that took over.
  EXPECT_GE(pictures, 3);
}

TEST_F(DisplayInformationTest, IdleShowsTheSkinsIdlePictureAndNoLines) {
  tags_ = WithV2({QStringLiteral("夜明け")});
  information_.ShowAudioDisplay(song_);
  EXPECT_EQ(information_.Texts().Title, QStringLiteral("夜明け"));

  const QString idle = WritePicture(folder_, QStringLiteral("skin/Display.bmp"), {4, 4}, Qt::gray, "bmp");
  // Switching to idle clears all text lines and picks the skin's Display picture, here a BMP.
  information_.ShowIdleDisplay(true);
  EXPECT_EQ(information_.PictureFile(), idle);
  EXPECT_EQ(information_.Kind(), DisplayPictureKind::Idle);
  EXPECT_EQ(information_.Texts(), DisplayTexts());

  // Video: no picture at all.
  information_.ShowIdleDisplay(false);
  EXPECT_TRUE(information_.PictureFile().isEmpty());
  EXPECT_TRUE(information_.Picture().isNull());
}

TEST_F(DisplayInformationTest, ANewDisplayColourRedrawsATransparentPicture) {
  WritePicture(folder_, QStringLiteral("skin/Display.png"), {4, 4}, Qt::transparent, "png");
  information_.ShowIdleDisplay(true);
  // With no display colour set, the transparent picture is drawn over black. A new colour redraws
  // it over blue without another show call.
  EXPECT_EQ(information_.Picture().pixel(0, 0), qRgb(0, 0, 0));
  information_.SetDisplayColor(qRgb(0, 0, 255));
  EXPECT_EQ(information_.Picture().pixel(0, 0), qRgb(0, 0, 255));
}

}  // namespace
}  // namespace lorvo
