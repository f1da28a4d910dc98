/*
 * Tests how captured frames are named and placed. ImagePositionText formats a position in
 * milliseconds with a pattern chosen by the track length. ImageFileName joins a caption, that
 * position and an extension into one file name. ImagePathInside joins a name onto a folder only
 * when the result stays directly inside it. Each test walks a table of cases and labels a failure
 * with the case's description.
 */
#include "images/image_name.h"

#include <gtest/gtest.h>

#include <QDir>

namespace lorvo {
namespace {

// One row of the position table: `what` labels a failure, `position` and `length` are in
// milliseconds, and `text` is the expected UTF-8 result.
struct PositionCase {
  const char* what;
  int32_t position, length;
  const char* text;
};

// Worked example for the first row: 3723004 ms is 3600000 (1 h) + 120000 (2 min) + 3000 (3 s) + 4
// ms, giving "01h02m03s004ms". The 60000 and 59999 rows show that a length of a full minute keeps
// the minutes field, while one millisecond less drops it.
TEST(ImageNameTest, TheTrackLengthChoosesThePositionPattern) {
  const PositionCase cases[] = {
      {"an hour or more shows hours", 3723004, 3600000, "01h02m03s004ms"},
      {"a 30-minute video", 62345, 1800000, "01m02s345ms"},
      {"exactly a minute still shows minutes", 5120, 60000, "00m05s120ms"},
      {"shorter than a minute", 5120, 59999, "05s120ms"},
      {"shorter than a second", 120, 999, "120ms"},
      {"no length (a still image)", 0, 0, "000ms"},
      {"two hours' minutes wrap", 7322000, 8000000, "02h02m02s000ms"},
      // An hour and 30 s: the minutes part is 0 yet the hours pattern holds.
      {"hours first", 1000, 3630000, "00h00m01s000ms"},
      // Ten minutes: the minutes part of the length, not its total, decides.
      {"a length of whole minutes", 61000, 600000, "01m01s000ms"},
  };
  // The streamed `what` text names the failing row in the test output.
  for (const auto& c : cases) EXPECT_EQ(ImagePositionText(c.position, c.length), QString::fromUtf8(c.text)) << c.what;
}

// One row of the naming table: a UTF-8 caption and the exact file name expected for it.
struct NameCase {
  const char* what;
  const char* caption;
  const char* name;
};

// Every row uses position 5120 with length 30000, which is under a minute, so the suffix is "
// (05s120ms)". Slashes, reserved characters and control characters each come out as '_'. An empty
// caption and a caption of only dots both become a single "_".
TEST(ImageNameTest, CaptionsBecomeOneSafeFileName) {
  const NameCase cases[] = {
      {"a plain caption", "夏の海", "夏の海 (05s120ms).png"},
      {"an address", "http://example.com/a/../../b?x=1", "http___example.com_a_.._.._b_x=1 (05s120ms).png"},
      {"leading dots and spaces", " ../../etc/passwd", "_.._etc_passwd (05s120ms).png"},
      {"only dots", "..", "_ (05s120ms).png"},
      {"nothing", "", "_ (05s120ms).png"},
      {"reserved characters", "a\\b:c*d?e\"f<g>h|i", "a_b_c_d_e_f_g_h_i (05s120ms).png"},
      {"control characters", "a\tb\nc", "a_b_c (05s120ms).png"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ImageFileName(QString::fromUtf8(c.caption), 5120, 30000, QStringLiteral(".png")),
              QString::fromUtf8(c.name))
        << c.what;
}

TEST(ImageNameTest, ALongCaptionIsCutOnACharacterToFitTheFileSystem) {
  // Each U+6D77 character takes 3 UTF-8 bytes, so 200 of them make 600 bytes. The suffix "
  // (05s120ms).jpeg" takes 16 of the 255 bytes, which leaves room for at most 79 whole characters.
  // The test requires at least 70 of them to survive.
  const QString name = ImageFileName(QString(200, QChar(0x6d77)), 5120, 30000, QStringLiteral(".jpeg"));
  EXPECT_LE(name.toUtf8().size(), 255);
  EXPECT_TRUE(name.endsWith(QStringLiteral(" (05s120ms).jpeg")));
  EXPECT_TRUE(name.startsWith(QString(70, QChar(0x6d77))));
  // A pair of surrogates (an emoji) is never split.
  const QString emoji = QString::fromUtf8("\xF0\x9F\x8E\xAC");
  const QString cut = ImageFileName(emoji.repeated(100), 5120, 30000, QStringLiteral(".jpg"));
  EXPECT_LE(cut.toUtf8().size(), 255);
  EXPECT_FALSE(cut.toUtf8().contains("\xEF\xBF\xBD"));
  // The text before the first space is what remains of the caption. An even count of UTF-16 units
  // means only whole pairs were kept.
  EXPECT_EQ(cut.section(QLatin1Char(' '), 0, 0).size() % 2, 0);
}

// The result is an absolute path, and a relative folder is resolved against the current directory,
// trailing slash or not. An empty name, "." or "..", and any name that climbs out or goes into a
// subfolder all give an empty string.
TEST(ImageNameTest, APathMustLieDirectlyInTheFolder) {
  const QString folder = QDir::tempPath() + QStringLiteral("/images");
  EXPECT_EQ(ImagePathInside(folder, QStringLiteral("a (05s120ms).png")), folder + QStringLiteral("/a (05s120ms).png"));
  EXPECT_EQ(ImagePathInside(QStringLiteral("images/"), QStringLiteral("a.png")),
            QDir::current().absoluteFilePath(QStringLiteral("images/a.png")));
  for (const char* bad : {"", ".", "..", "../a.png", "sub/a.png"})
    EXPECT_TRUE(ImagePathInside(folder, QString::fromUtf8(bad)).isEmpty()) << bad;
}

}  // namespace
}  // namespace lorvo
