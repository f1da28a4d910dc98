#include "playlist/track_caption.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace lorvo {
namespace {

TEST(TrackCaption, NamesAndSuffixes) {
  struct Case {
    const char* text;
    bool showExt;
    ExtensionMode mode;
    const char* caption;
  };
  constexpr auto kAlways = ExtensionMode::AlwaysDrop;
  constexpr auto kExisting = ExtensionMode::DropForExistingFile;
  const Case cases[] = {
      {"/m/a b.mp3", true, kAlways, "a b.mp3"},
      {"/m/a b.mp3", false, kAlways, "a b"},
      {"/m/a.tar.gz", false, kAlways, "a.tar"},
      // Not an existing file: mode 0 keeps the extension.
      {"/nowhere/a.mp3", false, kExisting, "a.mp3"},
      // A dot file is all extension: its name stays.
      {"/m/.profile", false, kAlways, ".profile"},
      // Folders show their own name; the root shows itself.
      {"/m/Music/", true, kAlways, "Music"},
      {"/m/Music", false, kAlways, "Music"},
      {"/", true, kAlways, "/"},
      {"C:\\Music\\a.mp3", false, kAlways, "a"},
      // Addresses are shown as stored, options and all; a caption replaces them.
      {"http://host/x.mp3", false, kAlways, "http://host/x.mp3"},
      {"http://host/x.mp3 /p 5000", true, kAlways, "http://host/x.mp3 /p 5000"},
      {"http://host/x.mp3 /n Radio", true, kAlways, "Radio"},
      {"/m/a.avi /n \"My Clip\" /p 5000", true, kAlways, "My Clip"},
      // Selection before position; minutes always two digits; negatives as zero.
      {"/m/a.avi /s 1500 /e 62000 /p 9000", true, kAlways, "a.avi [00:01-01:02]"},
      {"/m/a.avi /s -5000 /e 1000", true, kAlways, "a.avi [00:00-00:01]"},
      {"/m/a.avi /p 3600000", false, kAlways, "a [1:00:00]"},
      {"/m/a.avi /s 5000", true, kAlways, "a.avi"},
      {"/m/a.avi /p -1", true, kAlways, "a.avi"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MakeTrackCaption(QString::fromUtf8(c.text), c.showExt, c.mode).toStdString(), c.caption) << c.text;
}

TEST(TrackCaption, ExtensionModeZeroDropsOnlyForExistingFiles) {
  test::TempFolder folder;
  const QString file = folder.Write("clip.avi", "x");
  const QString dir = folder.MakeFolder("album.2024");
  EXPECT_EQ(MakeTrackCaption(file, false, ExtensionMode::DropForExistingFile), "clip");
  EXPECT_EQ(MakeTrackCaption(dir, false, ExtensionMode::DropForExistingFile), "album.2024");
  EXPECT_EQ(MakeTrackCaption(dir, false, ExtensionMode::AlwaysDrop), "album");
}

TEST(TrackCaption, CutsToWidthKeepingTheSuffix) {
  // Ten pixels a character.
  const TextMeasure measure = [](const QString& text) { return static_cast<int>(text.size()) * 10; };
  struct Case {
    const char* text;
    int width;
    const char* caption;
  };
  const Case cases[] = {
      {"/m/abcdefghij", 100, "abcdefghij"},
      {"/m/abcdefghij", 99, "abcdef..."},
      {"/m/abcdefghij /p 5000", 150, "abcd... [00:05]"},
      {"/m/abcdefghij /p 5000", 180, "abcdefghij [00:05]"},
      {"/m/a.avi /n LongCaption", 50, "Lo..."},
      {"http://host/long/address", 100, "http://..."},
      // Nothing fits: only the ellipsis is left.
      {"/m/abcdefghij", 20, "..."},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MakeTrackCaption(QString::fromUtf8(c.text), true, ExtensionMode::AlwaysDrop, c.width, measure)
                  .toStdString(),
              c.caption)
        << c.text << " " << c.width;
  // Without a measure the width is not applied.
  EXPECT_EQ(MakeTrackCaption("/m/abcdefghij", true, ExtensionMode::AlwaysDrop, 20), "abcdefghij");

  // A caption of any length is cut after a few dozen measures.
  int measured = 0;
  const TextMeasure counting = [&measured, &measure](const QString& text) {
    ++measured;
    return measure(text);
  };
  const QString huge = QStringLiteral("/m/a.avi /n ") + QString(1000000, u'c');
  EXPECT_EQ(MakeTrackCaption(huge, true, ExtensionMode::AlwaysDrop, 100, counting), "ccccccc...");
  EXPECT_LT(measured, 100);
}

}  // namespace
}  // namespace lorvo
