/*
 * Tests reading and writing play list files in M3U, M3U8, PLS and ASX. Tests go through
 * PlayListFile, which picks the format by extension and, for another registered list extension, by
 * content, and through the format classes directly. They cover round trips with options and
 * lengths, and the exact code page 932 bytes when every name fits. They also cover hand-made
 * files, header sniffing, M3U length lines, PLS entry counts and ASX quoting.
 */
#include <gtest/gtest.h>

#include <limits>
#include <sys/stat.h>

#include "core/text_codec.h"
#include "playlist/asx_format.h"
#include "playlist/file_types.h"
#include "playlist/m3u_format.h"
#include "playlist/play_list_file.h"
#include "playlist/pls_format.h"
#include "playlist/track_text.h"
#include "support/temp_folder.h"

namespace lorvo {
namespace {

// Builds expected bytes by encoding a UTF-8 literal to code page 932; value() relies on the
// literal being encodable.
QByteArray Cp932(const char* utf8) { return EncodeCp932(QString::fromUtf8(utf8)).value(); }

class PlayListFileTest : public ::testing::Test {
 protected:
  // types_ is declared before files_, so it is already built when passed here.
  PlayListFileTest() : files_(types_) {}
  QString In(const QString& name) const { return folder_.File(name); }

  test::TempFolder folder_;
  FileTypes types_;
  PlayListFile files_;
};

TEST_F(PlayListFileTest, RoundTripsThroughEveryFormat) {
  TFileInfo rich;
  rich.FileName = In("sub/a b.mp3");
  rich.Caption = QStringLiteral("キャプション \"引用\"");
  rich.SelStart = 1500;
  rich.SelEnd = 9000;
  rich.Position = 3000;
  rich.PlayState = 5;
  TFileInfo stream;
  stream.FileName = "http://host/live.mp3";
  stream.Caption = "Live";
  stream.ListName = In("lists/x.m3u");
  // The entries are a Japanese name, a record with options and unknown length (-1), a name outside
  // code page 932, an address with a list name and caption, a drive-letter path and an absolute
  // path outside the folder.
  const TFileList entries = {
      {In("曲/テスト.mp3"), 120500},
      {EncodeTrack(rich), -1},
      {In("외국/😀.flac"), 0},  // outside code page 932
      {EncodeTrack(stream), 5000},
      {"C:\\Music\\old.mp3", 0},
      {"/elsewhere/x.mp3", 0},
  };
  struct Case {
    const char* name;
    bool relative;
    QList<int> kept;  // indexes of entries that come back
    bool lengths;
  };
  const Case cases[] = {
      {"lists/l.m3u", true, {0, 1, 2, 3, 4, 5}, true},
      {"lists/l.m3u", false, {0, 1, 2, 3, 4, 5}, true},
      {"lists/l.pls", true, {0, 1, 2, 3, 4, 5}, false},
      {"lists/l.m3u8", true, {0, 1, 2, 3, 4, 5}, true},
      // In ASX the options end up inside the quoted name: only the address,
      // whose text stays playable, comes back with them.
      {"lists/l.asx", true, {0, 2, 3, 4, 5}, false},
  };
  folder_.MakeFolder("lists");
  for (const Case& c : cases) {
    const QString path = In(QString::fromUtf8(c.name));
    ASSERT_TRUE(files_.WritePlayListFile(path, entries, c.relative)) << c.name;
    TFileList expected;
    for (int i : c.kept) {
      const int32_t d = entries[i].Duration;
      // Durations are milliseconds and files keep whole seconds, so positive ones round down
      // (120500 gives 120000). -1 and 0 pass through. Formats without lengths read back 0.
      expected.append({entries[i].Text, c.lengths ? (d > 0 ? d / 1000 * 1000 : d) : 0});
    }
    EXPECT_EQ(files_.ReadPlayListFile(path), expected) << c.name;
    const QByteArray bytes = folder_.Read(path);
    // Names under the folder are written relative to "lists", so "../" appears only when relative
    // writing is asked for.
    EXPECT_EQ(bytes.contains("../"), c.relative) << c.name;
    // Line ends are written once, never as a doubled carriage return.
    EXPECT_FALSE(bytes.contains("\r\r")) << c.name;
    // Lossless: UTF-8, with a byte-order mark except for ".m3u8".
    EXPECT_EQ(bytes.startsWith("\xEF\xBB\xBF"), !path.endsWith("8")) << c.name;
    EXPECT_TRUE(bytes.contains(QStringLiteral("😀").toUtf8())) << c.name;
  }
}

TEST_F(PlayListFileTest, WritesTheOriginalLayoutInCodePage932) {
  const TFileList entries = {{In("music/曲.mp3"), 120999}, {In("music/b.mp3"), -1}};
  folder_.MakeFolder("lists");
  ASSERT_TRUE(files_.WritePlayListFile(In("lists/l.m3u"), entries, true));
  // When every name fits code page 932, the M3U is written in it with CRLF. Each #EXTINF follows
  // its file with whole seconds (120999 gives 120), and -1 is kept.
  EXPECT_EQ(folder_.Read(In("lists/l.m3u")),
            Cp932("#EXTM3U\r\n../music/曲.mp3\r\n#EXTINF:120,\r\n../music/b.mp3\r\n#EXTINF:-1,\r\n"));
  ASSERT_TRUE(files_.WritePlayListFile(In("lists/l.asx"), entries, false));
  const QString asx = QStringLiteral("<ASX version = \"3.0\">\r\n<Entry><Ref href = \"") + In("music/曲.mp3") +
                      QStringLiteral("\" /></Entry>\r\n<Entry><Ref href = \"") + In("music/b.mp3") +
                      QStringLiteral("\" /></Entry>\r\n</ASX>\r\n");
  EXPECT_EQ(folder_.Read(In("lists/l.asx")), EncodeCp932(asx).value());
  // A PLS file keeps its other sections.
  folder_.Write("lists/l.pls", "[other]\r\nkey=value\r\n[playlist]\r\nNumberOfEntries=9\r\nFile9=old\r\n");
  ASSERT_TRUE(files_.WritePlayListFile(In("lists/l.pls"), entries, true));
  EXPECT_EQ(folder_.Read(In("lists/l.pls")),
            Cp932("[other]\r\nkey=value\r\n\r\n[playlist]\r\nNumberOfEntries=2\r\nFile1=../music/曲.mp3\r\n"
                  "File2=../music/b.mp3\r\n"));
  // Unknown formats and unwritable places write nothing.
  EXPECT_FALSE(files_.WritePlayListFile(In("lists/l.wax"), entries, true));
  EXPECT_FALSE(QFile::exists(In("lists/l.wax")));
  EXPECT_FALSE(files_.WritePlayListFile(In("missing/l.m3u"), entries, true));
}

TEST_F(PlayListFileTest, ReadsHandMadeFilesOfTheOriginal) {
  // Relative names, backslashes included, resolve against the list's own folder.
  const QString music = In("music/");
  struct Case {
    const char* name;
    QByteArray bytes;
    TFileList expected;
  };
  // The M3U reader gives each #EXTINF to the entry before it, so 20 s belongs to the first file
  // and the last gets 0. PLS keys are case-insensitive, and options after a name are kept. ASX
  // tags are case-insensitive, and the "x.asx" reference does not come back.
  const Case cases[] = {
      // The common layout: each length line before its file; the first length
      // is lost and the last entry has none.
      {"a.m3u", Cp932("#EXTM3U\r\n#EXTINF:10,One\r\n..\\music\\曲.mp3\r\n#EXTINF:20,Two\r\n..\\music\\b.mp3\r\n"),
       {{music + "曲.mp3", 20000}, {music + "b.mp3", 0}}},
      {"b.pls", Cp932("[Playlist]\r\nnumberofentries=2\r\nfile1=..\\music\\曲.mp3 /n 題名\r\nFile2=C:\\x.mp3\r\n"),
       {{EncodeTrack({music + "曲.mp3", {}, QStringLiteral("題名")}), 0}, {"C:\\x.mp3", 0}}},
      {"c.asx", Cp932("<asx version=\"3.0\"><entry><ref href=\"..\\music\\曲.mp3\"/></entry>\r\n"
                      "<ENTRY><REF HREF=\"http://h/s.asf\" /></ENTRY><Entry><Ref href=\"x.asx\"/></Entry></asx>"),
       {{music + "曲.mp3", 0}, {"http://h/s.asf", 0}}},
      // Names only in other attributes: the whole text is searched, each name once.
      {"d.asx", "<asx><entry><param value=\"a.mp3\"/><x src=\"A.MP3\" y='b.wma'/></entry></asx>",
       {{In("lists/a.mp3"), 0}}},
  };
  for (const Case& c : cases) {
    const QString path = folder_.Write("lists/" + QString::fromUtf8(c.name), c.bytes);
    EXPECT_EQ(files_.ReadPlayListFile(path), c.expected) << c.name;
  }
}

TEST_F(PlayListFileTest, OtherExtensionsAreRecognisedByHeaderThenByFallback) {
  // Registers ".wax" as a play list extension, so content decides its format.
  types_.SetListText(FileKind::PlayList, ".m3u,.pls,.asx,.wax");
  struct Case {
    const char* text;
    TFileList expected;
  };
  // The #EXTM3U header wins first, then a [playlist] section even after blank lines, then ASX
  // names; otherwise each line is read as M3U.
  const Case cases[] = {
      // Announced M3U: read whole, with options and lengths, although the
      // ASX reader would have found its media names.
      {"#EXTM3U\r\n\"a b.mp3\" /n Cap\r\n#EXTINF:3,\r\n", {{EncodeTrack({In("a b.mp3"), {}, "Cap"}), 3000}}},
      {"\r\n[playlist]\r\nNumberOfEntries=1\r\nFile1=c.wma\r\n", {{In("c.wma"), 0}}},
      {"<asx><ref href=\"d.mp3\"/></asx>", {{In("d.mp3"), 0}}},
      // Neither ASX names nor PLS: the M3U reader.
      {"first.xyz\r\nsecond.xyz\r\n", {{In("first.xyz"), 0}, {In("second.xyz"), 0}}},
  };
  for (const Case& c : cases) EXPECT_EQ(files_.ReadPlayListBytes(In("l.wax"), c.text), c.expected) << c.text;
  // Text with no entries gives nullopt, as does a missing file.
  EXPECT_EQ(files_.ReadPlayListBytes(In("l.wax"), "# only comments\r\n\r\n"), std::nullopt);
  EXPECT_EQ(files_.ReadPlayListFile(In("missing.m3u")), std::nullopt);
  // A pipe under a play list name is not waited on.
  ASSERT_EQ(mkfifo(QFile::encodeName(In("pipe.m3u")).constData(), 0600), 0);
  // The path is a FIFO; reading it gives nullopt instead of blocking on the pipe.
  EXPECT_EQ(files_.ReadPlayListFile(In("pipe.m3u")), std::nullopt);
}

TEST(M3uFormat, LengthLines) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  struct Case {
    const char* line;
    int32_t duration;
  };
  // Seconds become milliseconds with saturation: 99999999999 and 2147484, whose product passes the
  // int32 maximum, clamp to the maximum, and large negatives clamp to the minimum. A number too
  // long to parse, a non-number or a missing comma gives 0. The tag is case-insensitive.
  const Case cases[] = {
      {"#EXTINF:-1,Title", -1}, {"#EXTINF:abc,x", 0},         {"#EXTINF:5", 0},
      {"#extinf:7,", 7000},     {"#EXTINF:0,", 0},            {"#EXTINF:99999999999,", kMax},
      {"#EXTINF:2147484,", kMax}, {"#EXTINF:-99999999999,", kMin},
      {"#EXTINF:999999999999999999999999,", 0},
  };
  for (const Case& c : cases) {
    const auto list = M3uFormat::Read(QStringLiteral("a.mp3\n") + QString::fromUtf8(c.line) + u'\n');
    ASSERT_TRUE(list) << c.line;
    EXPECT_EQ(*list, (TFileList{{"a.mp3", c.duration}})) << c.line;
  }
  // A length line first in the file has no entry before it; lines end at CR, LF or both.
  EXPECT_EQ(M3uFormat::Read(u"#EXTINF:9,\rb.mp3\r\n\r\nc.mp3"), (TFileList{{"b.mp3", 0}, {"c.mp3", 0}}));
  // A header with no entries gives nullopt rather than an empty list.
  EXPECT_EQ(M3uFormat::Read(u"#EXTM3U\r\n"), std::nullopt);
}

TEST(PlsFormat, CountsAndMissingKeys) {
  // A huge count reads only up to the highest File key present.
  EXPECT_EQ(PlsFormat::Read(u"[playlist]\nNumberOfEntries=2000000000\nFile3=c\nFile1=a\nFile1=ignored\n"),
            (TFileList{{"a", 0}, {"", 0}, {"c", 0}}));
  // Keys beyond NumberOfEntries are ignored.
  EXPECT_EQ(PlsFormat::Read(u"[playlist]\nNumberOfEntries=1\nFile1=a\nFile2=b\n"), (TFileList{{"a", 0}}));
  // A zero or missing count, or a missing [playlist] section, gives nullopt; a positive count with
  // no File keys gives an empty list.
  EXPECT_EQ(PlsFormat::Read(u"[playlist]\nNumberOfEntries=0\nFile1=a\n"), std::nullopt);
  EXPECT_EQ(PlsFormat::Read(u"[playlist]\nFile1=a\n"), std::nullopt);
  EXPECT_EQ(PlsFormat::Read(u"[other]\nNumberOfEntries=1\nFile1=a\n"), std::nullopt);
  EXPECT_EQ(PlsFormat::Read(u"[playlist]\nNumberOfEntries=3\n"), TFileList{});
}

TEST(AsxFormat, ItemsQuotesAndSeparators) {
  const auto media = [](const QString& item) { return item.endsWith(".mp3"); };
  // Doubled quotes in a quoted value become one quote. An unquoted value runs to the next
  // separator, so "b.mp3/>" fails the media test.
  EXPECT_EQ(AsxFormat::Read(u"<ref href=\"say \"\"hi\"\".mp3\"/><ref\thref=b.mp3/>", media),
            (TFileList{{"say \"hi\".mp3", 0}}));  // "b.mp3/>" is one item
  // A value is still taken when the tag never closes.
  EXPECT_EQ(AsxFormat::Read(u"<ref href=\"a.mp3\"", media), (TFileList{{"a.mp3", 0}}));
  // Without a media name the result is nullopt.
  EXPECT_EQ(AsxFormat::Read(u"<ref href=\"x.wav\"/>", media), std::nullopt);
  // Writing doubles quotes inside the href value.
  EXPECT_EQ(AsxFormat::Write({{"a\"b.mp3", 0}}),
            "<ASX version = \"3.0\">\r\n<Entry><Ref href = \"a\"\"b.mp3\" /></Entry>\r\n</ASX>\r\n");
}

}  // namespace
}  // namespace lorvo
