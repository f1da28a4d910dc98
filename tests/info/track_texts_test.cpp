// The text pieces that describe a track, in fixed locales so the separators are known.
#include "info/track_texts.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>

#include "support/temp_folder.h"

namespace lorvo {
namespace {

// English groups thousands with ',' and uses '.' for decimals; German does the reverse.
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
const QLocale kGerman(QLocale::German, QLocale::Germany);

// 1536 / 1024 gives 1.50 KB. 1048575 bytes stays below 1 MB and shows as 1024.00 KB, and 2^40
// bytes shows as 1024 GB because GB is the largest unit. The exact count in parentheses appears
// only once a unit above bytes is used.
TEST(TrackTexts, SizesTakeTheLargestUnitReachedAndTheLongTextAddsTheExactCount) {
  const struct {
    qint64 bytes;
    const QLocale& locale;
    const char16_t* shortText;
    const char16_t* longText;
  } cases[] = {
      {1536, kEnglish, u"1.50 KB", u"1.50 KB (1,536 バイト)"},
      {1536, kGerman, u"1,50 KB", u"1,50 KB (1.536 バイト)"},
      {0, kEnglish, u"0 バイト", u"0 バイト"},
      {1023, kEnglish, u"1,023 バイト", u"1,023 バイト"},
      {1024, kEnglish, u"1.00 KB", u"1.00 KB (1,024 バイト)"},
      {1048575, kEnglish, u"1024.00 KB", u"1024.00 KB (1,048,575 バイト)"},
      {3 * 1048576 / 2, kEnglish, u"1.50 MB", u"1.50 MB (1,572,864 バイト)"},
      // Fixed decimals carry no thousands separators, even past 1,000 GB.
      {qint64(1) << 40, kEnglish, u"1024.00 GB", u"1024.00 GB (1,099,511,627,776 バイト)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShortSizeText(c.bytes, c.locale), QString::fromUtf16(c.shortText)) << c.bytes;
    EXPECT_EQ(LongSizeText(c.bytes, c.locale), QString::fromUtf16(c.longText)) << c.bytes;
  }
}

// Whole values are divided by their common divisor: 1920:1080 by 120 gives 16:9, and 720:480 by
// 240 gives 3:2. Values that are not whole keep their decimals over 1. A zero or negative side
// gives an empty text.
TEST(TrackTexts, AspectRatiosAreReducedWhenWholeAndNeverDivideByZero) {
  const struct {
    double x, y;
    const char* text;
  } cases[] = {
      {1920, 1080, "16:9"}, {720, 480, "3:2"}, {4, 3, "4:3"}, {7, 5, "7:5"},
      {1.5, 1, "1.5:1"},    {2.35, 1, "2.35:1"},
      {0, 0, ""},           {16, 0, ""},     {0, 9, ""},   {-4, 3, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(AspectRatioText(c.x, c.y), QLatin1String(c.text)) << c.x << ':' << c.y;
}

// Below 1000 the rate shows in bps. From 1000 up, the division by 1000 drops the remainder, so
// 1999 gives 1 kbps and 12345678 gives 12,345 kbps.
TEST(TrackTexts, BitAndFrameRatesFollowTheirUnitsAndTheLocale) {
  const struct {
    qint64 bitRate;
    const char* text;
  } bitRates[] = {{128000, "128 kbps"}, {800, "800 bps"},       {999, "999 bps"},
                  {1000, "1 kbps"},      {1999, "1 kbps"},       {12345678, "12,345 kbps"},
                  {0, ""},               {-5, ""}};
  for (const auto& c : bitRates) EXPECT_EQ(BitRateText(c.bitRate, kEnglish), QLatin1String(c.text)) << c.bitRate;
  EXPECT_EQ(BitRateText(12345678, kGerman), QStringLiteral("12.345 kbps"));

  // Two decimals with the locale's grouping, so 29.97002997 gives 29.97. Rates of zero or less
  // give an empty text.
  const struct {
    double frameRate;
    const QLocale& locale;
    const char* text;
  } frameRates[] = {{29.97002997, kEnglish, "29.97 fps"}, {25, kEnglish, "25.00 fps"},
                    {1234.5, kEnglish, "1,234.50 fps"},   {29.97, kGerman, "29,97 fps"},
                    {0, kEnglish, ""},                    {-1, kEnglish, ""}};
  for (const auto& c : frameRates)
    EXPECT_EQ(FrameRateText(c.frameRate, c.locale), QLatin1String(c.text)) << c.frameRate;
}

TEST(TrackTexts, DateIsTheLastWriteInTheShortFormatAndEmptyWithoutAFile) {
  test::TempFolder folder;
  const QString file = folder.Write("clip.avi", "x");
  QFile handle(file);
  ASSERT_TRUE(handle.open(QIODevice::ReadWrite));
  // Sets a local modification time with seconds. Both expected texts show that the short format
  // drops them.
  ASSERT_TRUE(handle.setFileTime(QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9)), QFileDevice::FileModificationTime));
  handle.close();
  EXPECT_EQ(DateText(file, kEnglish), QStringLiteral("3/5/24 7:08 AM"));
  EXPECT_EQ(DateText(file, QLocale(QLocale::Japanese, QLocale::Japan)), QStringLiteral("2024/03/05 7:08"));
  EXPECT_EQ(DateText(folder.File("missing.avi"), kEnglish), QString());
  // An address is not a local file, so it has no date.
  EXPECT_EQ(DateText(QStringLiteral("http://example.com/clip.avi"), kEnglish), QString());
}

// The text is the MIME database's description for the extension. An unknown extension gives an
// empty text.
TEST(TrackTexts, TypeIsJudgedByTheExtensionAlone) {
  // No such file: the name decides.
  EXPECT_EQ(TypeText(QStringLiteral("/nowhere/song.mp3")), QMimeDatabase().mimeTypeForName("audio/mpeg").comment());
  EXPECT_FALSE(TypeText(QStringLiteral("/nowhere/song.mp3")).isEmpty());
  EXPECT_EQ(TypeText(QStringLiteral("/nowhere/data.zzqqx")), QString());
}

// A line appears only for a value that exists. In the first case the leading 4 shows as track 5,
// 65000 ms as 01:05 and 3723000 ms as 1:02:03, with hours only past an hour. Setting the second
// value to true drops the track line. A missing file keeps its folder and type but has no date or
// size.
TEST(TrackTexts, HintHasALineForEachValueOnly) {
  test::TempFolder folder;
  const QString file = folder.Write("clip.avi", QByteArray(1536, 'x'));
  // The folder line is the file's absolute folder in native separators.
  const QString place = QDir::toNativeSeparators(QFileInfo(file).absolutePath());
  const QString type = TypeText(file);
  const QString date = DateText(file, kEnglish);
  ASSERT_FALSE(type.isEmpty());
  const QString address = QStringLiteral("http://example.com/live.asf");
  const struct {
    const char* name;
    TrackHintEntry entry;
    QString hint;
  } cases[] = {
      {"a file with a selection",
       {4, false, "clip", file, 0, 65000, 3723000, 5000},
       "トラック: 5\n名前: clip\n場所: " + place + "\n種類: " + type + "\n更新日時: " + date +
           "\nサイズ: 1.50 KB\n開始: 01:05\n終了: 1:02:03\n長さ: 00:05"},
      {"the list draws the number; a resume position",
       {4, true, "clip [00:07]", file, 7000, 0, 0, 0},
       "名前: clip [00:07]\n場所: " + place + "\n種類: " + type + "\n更新日時: " + date +
           "\nサイズ: 1.50 KB\n位置: 00:07"},
      {"an address has no folder, type, date or size", {0, false, address, address, 0, 0, 0, 0},
       "トラック: 1\n名前: " + address},
      {"a missing file keeps its folder and type",
       {1, true, "gone", folder.File("gone.mp3"), 0, 0, 0, 0},
       "名前: gone\n場所: " + place + "\n種類: " + TypeText("gone.mp3")},
  };
  for (const auto& c : cases) EXPECT_EQ(TrackHint(c.entry, kEnglish), c.hint) << c.name;
}

}  // namespace
}  // namespace lorvo
