// The rows of the properties dialog, read from the scripted engine, the file
// system and a tag reader, in a fixed locale.
#include "playback/property_sheet.h"

#include <QDir>
#include <QFileInfo>

#include "engine/sample_grabber.h"
#include "info/track_texts.h"
#include "playback/skips_fixture.h"

namespace lorvo {
namespace {

using test::SkipsFixture;

// A fixed English locale keeps digit grouping, as in 1,536 and 48,000 Hz, and the date text the
// same on every machine.
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

struct Rows {
  QStringList labels;
  QStringList values;
};

// Splits rows into labels and values, so each can be compared as one list.
Rows Split(const QList<PropertyRow>& rows) {
  Rows split;
  for (const PropertyRow& row : rows) {
    split.labels << row.label;
    split.values << row.value;
  }
  return split;
}

// Three media: a movie with full stream facts and some texts of its own, an audio-only tune with
// an embedded title, and an address whose length, -1, is unknown.
class PropertySheetTest : public SkipsFixture {
 protected:
  PropertySheetTest() {
    FakeMedia movie{10 * test::kSecond, 1 / 29.97, QSize(1920, 1080)};
    // Read from the expectations, the facts are video codec, audio codec, bit rate in bits per
    // second, frame rate, channels and sample rate. 1500000 shows as 1,500 kbps and 30000/1001 as
    // 29.97 fps.
    movie.facts = {QStringLiteral("H.264"), QStringLiteral("AAC"), 1500000, 30000.0 / 1001, 2, 48000};
    movie.content.author = QStringLiteral("作者");
    movie.content.rating = QStringLiteral("5");
    backend.AddMedia(movieFile, movie);
    FakeMedia tune{185 * test::kSecond, 0.0, QSize()};
    tune.facts = {{}, QStringLiteral("MPEG-1 Layer 3 (MP3)"), 800, 0.0, 1, 44100};
    tune.content.title = QStringLiteral("埋め込みの題");
    backend.AddMedia(tuneFile, tune);
    backend.AddMedia(kAddress, {-1, 0.0, QSize()});
  }

  // Opens the file in the player first so the graph holds its filters, then reads the sheet from
  // that graph.
  PropertySheet Read(const QString& file) {
    Open(file);
    return PropertySheet::Read(file, QStringLiteral("caption"), graph, tagReader, kEnglish);
  }

  const QString kAddress = QStringLiteral("http://example.com/live.asf");
  // 1536 bytes is 1536 / 1024 = 1.50 KB, and the tune's 1572864 bytes is 1.50 MB.
  QString movieFile = folder.Write("movie.mp4", QByteArray(1536, 'x'));
  QString tuneFile = folder.Write("tune.mp3", QByteArray(3 * 1048576 / 2, 'x'));
  // The first file row: the file's folder, with native separators.
  QString place = QDir::toNativeSeparators(QFileInfo(movieFile).absolutePath());
  QStringList tagsRead;
  TrackTags tags;
  // Notes every file it is asked about and answers with whatever tags the test set.
  TagReader tagReader = [this](const QString& file) {
    tagsRead << file;
    return tags;
  };
};

const QStringList kFileLabels{"場所:", "種類:", "更新日時:", "サイズ:"};
const QStringList kVideoLabels{"ビデオサイズ:", "アスペクト比:"};
const QStringList kMediaLabels{"長さ:", "ビットレート:", "フレームレート:"};
const QStringList kSoundLabels{"オーディオコーデック:", "チャンネル数:", "サンプリングレート:"};
const QStringList kContentLabels{"タイトル:", "アーティスト:", "アルバム:", "トラック:", "年:", "ジャンル:",
                                 "コメント:", "作成者:", "著作権:", "評価:", "説明:"};

TEST_F(PropertySheetTest, AVideoFileShowsItsFileItsPictureItsStreamsAndItsTags) {
  tags.HasV2 = true;
  // The version 2 fields run title, artist, album, year, genre, comment, track. The empty album
  // and comment show as dashes.
  tags.V2 = {"夜明け", "テスト", "", "2024", "Pop", "", 3};
  tags.HasV1 = true;
  tags.V1.Title = QStringLiteral("version 1");
  const PropertySheet sheet = Read(movieFile);
  EXPECT_TRUE(sheet.isFile);
  EXPECT_EQ(sheet.caption, QStringLiteral("caption"));
  const Rows file = Split(sheet.fileRows);
  // Video rows follow the file rows, and the video codec sits between the media rows and the sound
  // rows. 1920 x 1080 gives 16:9, and 10 s gives 00:10.
  EXPECT_EQ(file.labels, kFileLabels + kVideoLabels + kMediaLabels + QStringList{"ビデオコーデック:"} + kSoundLabels);
  EXPECT_EQ(file.values, (QStringList{place, TypeText(movieFile), DateText(movieFile, kEnglish),
                                      "1.50 KB (1,536 バイト)", "1920 x 1080", "16:9", "00:10", "1,500 kbps",
                                      "29.97 fps", "H.264", "AAC", "2", "48,000 Hz"}));
  const Rows content = Split(sheet.contentRows);
  EXPECT_EQ(content.labels, kContentLabels);
  // Version 2's texts, not version 1's; the medium's own texts below them.
  EXPECT_EQ(content.values, (QStringList{"夜明け", "テスト", "-", "3", "2024", "Pop", "-", "作者", "-", "5", "-"}));
  EXPECT_EQ(tagsRead, QStringList{movieFile});
  // The source is named by its file and has pages because the file exists.
  EXPECT_EQ(sheet.filters, (QList<PropertyFilter>{{movieFile, true}, {"Video Renderer", true}, {"Audio Renderer", true}}));
}

TEST_F(PropertySheetTest, AnAudioFileHasNoPictureRowsAndTakesTheMediumsTitleWithoutATag) {
  const PropertySheet sheet = Read(tuneFile);
  const Rows file = Split(sheet.fileRows);
  EXPECT_EQ(file.labels, kFileLabels + kMediaLabels + kSoundLabels);
  // mid(3) skips folder, type and date. 185 s shows as 03:05, 800 stays in bps, and the zero frame
  // rate shows as a dash.
  EXPECT_EQ(file.values.mid(3), (QStringList{"1.50 MB (1,572,864 バイト)", "03:05", "800 bps", "-",
                                             "MPEG-1 Layer 3 (MP3)", "1", "44,100 Hz"}));
  EXPECT_EQ(Split(sheet.contentRows).values,
            (QStringList{"埋め込みの題", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-"}));
}

TEST_F(PropertySheetTest, AnAddressHasNoFileRowsAndIsNotReadForTags) {
  const PropertySheet sheet = Read(kAddress);
  EXPECT_FALSE(sheet.isFile);
  const Rows file = Split(sheet.fileRows);
  EXPECT_EQ(file.labels, kMediaLabels + kSoundLabels);
  // The unknown length and empty facts leave all six media and sound rows as dashes.
  EXPECT_EQ(file.values, QStringList(6, "-"));
  EXPECT_TRUE(tagsRead.isEmpty());
  EXPECT_EQ(Split(sheet.contentRows).values, QStringList(11, "-"));
}

TEST_F(PropertySheetTest, AFileGoneSinceItOpenedKeepsItsFolderAndTypeAndShowsDashes) {
  Open(movieFile);
  ASSERT_TRUE(QFile::remove(movieFile));
  // Read straight after the removal, with an empty caption. Folder and type still come from the
  // path, while date and size turn to dashes.
  const PropertySheet sheet = PropertySheet::Read(movieFile, {}, graph, tagReader, kEnglish);
  EXPECT_FALSE(sheet.isFile);
  EXPECT_EQ(Split(sheet.fileRows).values.mid(0, 4), (QStringList{place, TypeText(movieFile), "-", "-"}));
  EXPECT_FALSE(sheet.filters.first().hasPages) << "the source's file is gone";
}

TEST_F(PropertySheetTest, WithoutAGraphOnlyTheFileIsDescribedAndCommonFiltersHaveNoPages) {
  TSampleGrabber grabber;
  grabber.SetFilterGraph(&graph);
  // No track is opened, so the graph holds only the grabber. The six rows after the four file rows
  // are dashes, and the grabber is the one filter, without pages.
  const PropertySheet sheet = PropertySheet::Read(tuneFile, {}, graph, tagReader, kEnglish);
  const Rows file = Split(sheet.fileRows);
  EXPECT_EQ(file.labels, kFileLabels + kMediaLabels + kSoundLabels);
  EXPECT_EQ(file.values.mid(4), QStringList(6, "-"));
  EXPECT_EQ(sheet.filters, (QList<PropertyFilter>{{"SampleGrabber", false}}));
  grabber.SetFilterGraph(nullptr);
}

}  // namespace
}  // namespace lorvo
