// Stream names and locales from the tags, and the subtitle file beside a video.
#include <gtest/gtest.h>

#include "engine/media_stream.h"
#include "engine/subtitle_file.h"
#include "support/temp_folder.h"

namespace lorvo {
namespace {

// The cases cover each naming rule. A known code gives the language's name, and a title follows it
// in brackets or stands alone. With neither, or with und, the kind's word is followed by the
// stream's one-based number among streams of its own kind, so the fourth audio entry is 音声 4 and
// the sixth entry, the second text one, is 字幕 2.
TEST(MediaStream, NamesComeFromTheLanguageAndTitleElseFromTheKindAndItsNumber) {
  const QList<MediaStream> streams = {
      {StreamKind::Audio, "jpn", {}, true},
      {StreamKind::Audio, "en", "Commentary", false},
      {StreamKind::Audio, {}, {}, false},
      {StreamKind::Audio, "und", {}, false},
      {StreamKind::Text, {}, "Signs & Songs", true},
      {StreamKind::Text, {}, {}, false},
      {StreamKind::Text, "qqx", {}, false},
      {StreamKind::Text, "eng", "English", false},
  };
  // An unknown code such as qqx stands as the name, and a title equal to the language name is not
  // repeated.
  const char16_t* names[] = {u"Japanese", u"English (Commentary)", u"音声 3", u"音声 4",
                             u"Signs & Songs", u"字幕 2", u"qqx", u"English"};
  for (int i = 0; i < streams.size(); ++i) EXPECT_EQ(StreamName(streams, i), QString::fromUtf16(names[i])) << i;
  EXPECT_EQ(StreamName(streams, -1), QString());
  EXPECT_EQ(StreamName(streams, int(streams.size())), QString());
}

// Two- and three-letter codes of one language, and both three-letter forms for German, give the
// same nonzero locale; 0 means no locale.
TEST(MediaStream, EveryCodeOfOneLanguageHasOneLocaleAndUnknownCodesNone) {
  EXPECT_NE(StreamLocale("ja"), 0);
  EXPECT_EQ(StreamLocale("ja"), StreamLocale("jpn"));
  EXPECT_EQ(StreamLocale("ger"), StreamLocale("deu"));
  EXPECT_NE(StreamLocale("ja"), StreamLocale("en"));
  for (const char* none : {"", "und", "qqx", "not a code"}) EXPECT_EQ(StreamLocale(QLatin1String(none)), 0) << none;
}

// A subtitle is offered only if it is a regular file named as the video minus its last extension
// plus a subtitle extension, matched regardless of case.
TEST(SubtitleFile, TheFirstSubtitleOfTheSameBaseNameIsOffered) {
  test::TempFolder folder;
  const QString video = folder.Write("film.part1.mkv", "x");
  EXPECT_EQ(SubtitleFileBeside(video), QString());
  folder.Write("film.mkv.srt", "x");     // another base name
  folder.Write("film.part1.txt", "x");   // no subtitle extension
  folder.MakeFolder("film.part1.ass");   // a folder is no file
  EXPECT_EQ(SubtitleFileBeside(video), QString());
  const QString vtt = folder.Write("film.part1.VTT", "x");
  EXPECT_EQ(SubtitleFileBeside(video), vtt);
  // With both present the .srt wins over the .vtt, so the extensions are tried in a fixed order.
  const QString srt = folder.Write("film.part1.srt", "x");
  EXPECT_EQ(SubtitleFileBeside(video), srt);
  // A subtitle file opened by itself has no other one beside it.
  EXPECT_EQ(SubtitleFileBeside(srt), QString());
  // A URL or an empty path has no folder beside it to search.
  EXPECT_EQ(SubtitleFileBeside(QStringLiteral("http://example.com/film.part1.mkv")), QString());
  EXPECT_EQ(SubtitleFileBeside(QString()), QString());
}

}  // namespace
}  // namespace lorvo
