/*
 * Tests reading and writing play lists in M3U, PLS and ASX through PlayListFile on real files, and
 * tests the three format readers directly. The round trips check which entries and lengths survive
 * each format. They also check that a list holding a character outside code page 932 is written as
 * UTF-8. Lists that fit code page 932 must come out in the exact stored layout. Reading covers
 * hand-made files, UTF-8 files without a mark, and extensions whose format is found from the
 * contents. The last tests cover M3U length lines and layouts, the PLS key and count limits, and
 * ASX quoting.
 */
#include <gtest/gtest.h>

#include <limits>
#include <sys/stat.h>

#include "core/text_codec.h"
#include "playlist/formats/asx_format.h"
#include "playlist/file_types.h"
#include "playlist/formats/m3u_format.h"
#include "playlist/formats/play_list_file.h"
#include "playlist/formats/pls_format.h"
#include "playlist/track_text.h"
#include "support/temp_folder.h"

namespace lorvo {
namespace {

// Builds the expected bytes of a file in code page 932. Calling value() assumes every character in
// the text has a code page 932 form.
QByteArray Cp932(const char* utf8) { return EncodeCp932(QString::fromUtf8(utf8)).value(); }

class PlayListFileTest : public ::testing::Test {
 protected:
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
  // The emoji has no code page 932 form, so each written file must fall back to UTF-8. The rich
  // entry carries a caption, a selection, a position and a play state encoded into its text. The
  // stream entry carries a caption and a list name.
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
  // ASX drops index 1: the rich entry's options end up inside its quoted name. The stream survives
  // because its address stays playable.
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
      // M3U keeps lengths in whole seconds, so 120500 comes back as 120000, while 5000, 0 and -1
      // are unchanged. PLS and ASX keep no lengths, so they return 0.
      expected.append({entries[i].Text, c.lengths ? (d > 0 ? d / 1000 * 1000 : d) : 0});
    }
    EXPECT_EQ(files_.ReadPlayListFile(path), expected) << c.name;
    const QByteArray bytes = folder_.Read(path);
    // Every local entry lies beside "lists/" rather than under it, so "../" appears exactly when
    // relative names were asked for.
    EXPECT_EQ(bytes.contains("../"), c.relative) << c.name;
    // A doubled CR would show that line endings were converted twice.
    EXPECT_FALSE(bytes.contains("\r\r")) << c.name;
    // Lossless: UTF-8, with a byte-order mark except for ".m3u8".
    EXPECT_EQ(bytes.startsWith("\xEF\xBB\xBF"), !path.endsWith("8")) << c.name;
    EXPECT_TRUE(bytes.contains(QStringLiteral("😀").toUtf8())) << c.name;
  }
}

TEST_F(PlayListFileTest, WritesTheStoredLayoutInCodePage932) {
  const TFileList entries = {{In("music/曲.mp3"), 120999}, {In("music/b.mp3"), -1}};
  folder_.MakeFolder("lists");
  ASSERT_TRUE(files_.WritePlayListFile(In("lists/l.m3u"), entries, true));
  // In the program's own M3U layout, each name is followed by its length line. 120999 ms is
  // written as 120, truncated rather than rounded, and -1 is written unchanged.
  EXPECT_EQ(folder_.Read(In("lists/l.m3u")),
            Cp932("#EXTM3U\r\n../music/曲.mp3\r\n#EXTINF:120,\r\n../music/b.mp3\r\n#EXTINF:-1,\r\n"));
  ASSERT_TRUE(files_.WritePlayListFile(In("lists/l.asx"), entries, false));
  // Writing absolute names (relative is false) puts the full paths into the ASX file.
  const QString asx = QStringLiteral("<ASX version = \"3.0\">\r\n<Entry><Ref href = \"") + In("music/曲.mp3") +
                      QStringLiteral("\" /></Entry>\r\n<Entry><Ref href = \"") + In("music/b.mp3") +
                      QStringLiteral("\" /></Entry>\r\n</ASX>\r\n");
  EXPECT_EQ(folder_.Read(In("lists/l.asx")), EncodeCp932(asx).value());
  // A PLS file keeps its other sections.
  folder_.Write("lists/l.pls", "[other]\r\nkey=value\r\n[playlist]\r\nNumberOfEntries=9\r\nFile9=old\r\n");
  ASSERT_TRUE(files_.WritePlayListFile(In("lists/l.pls"), entries, true));
  // Rewriting an existing PLS keeps its other sections and puts a blank line before "[playlist]".
  // It replaces that section completely, so the stale "File9" goes and the count becomes 2.
  EXPECT_EQ(folder_.Read(In("lists/l.pls")),
            Cp932("[other]\r\nkey=value\r\n\r\n[playlist]\r\nNumberOfEntries=2\r\nFile1=../music/曲.mp3\r\n"
                  "File2=../music/b.mp3\r\n"));
  // Unknown formats and unwritable places write nothing.
  EXPECT_FALSE(files_.WritePlayListFile(In("lists/l.wax"), entries, true));
  EXPECT_FALSE(QFile::exists(In("lists/l.wax")));
  EXPECT_FALSE(files_.WritePlayListFile(In("missing/l.m3u"), entries, true));
}

TEST_F(PlayListFileTest, ReadsHandMadeFilesInTheStoredFormat) {
  const QString music = In("music/");
  struct Case {
    const char* name;
    QByteArray bytes;
    TFileList expected;
  };
  // Names using backslashes are resolved against the list's folder. M3U length seconds become
  // milliseconds, for example 10 becomes 10000. PLS section and key names are matched in any case,
  // and a " /n" option becomes the entry's caption. A Windows path is kept as written. ASX tags
  // match in any case, and a nested ".asx" reference is not returned.
  const Case cases[] = {
      {"a.m3u", Cp932("#EXTM3U\r\n..\\music\\曲.mp3\r\n#EXTINF:10,\r\n..\\music\\b.mp3\r\n#EXTINF:20,\r\n"),
       {{music + "曲.mp3", 10000}, {music + "b.mp3", 20000}}},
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
    // Write returns the full path, so "lists/" is the folder that relative names in the file
    // resolve against.
    const QString path = folder_.Write("lists/" + QString::fromUtf8(c.name), c.bytes);
    EXPECT_EQ(files_.ReadPlayListFile(path), c.expected) << c.name;
  }
}

// Lists written by other programs here: UTF-8 without a mark.
TEST_F(PlayListFileTest, UnmarkedUtf8ListsReadAsUtf8) {
  const QString music = In("音楽/");
  struct Case {
    const char* name;
    QByteArray bytes;
    TFileList expected;
  };
  // A length line of the "other players" kind, placed before its entry, gives both the length and
  // the caption. A PLS Title key gives a caption. The last case shows that text which is not valid
  // UTF-8 is decoded as code page 932.
  const Case cases[] = {
      {"u.m3u", QStringLiteral("#EXTM3U\n#EXTINF:61,Café ü\n音楽/曲 é.mp3\n").toUtf8(),
       {{EncodeTrack({music + "曲 é.mp3", {}, QStringLiteral("Café ü")}), 61000}}},
      {"u.pls", QStringLiteral("[playlist]\nNumberOfEntries=1\nFile1=音楽/한.ogg\nTitle1=노래\n").toUtf8(),
       {{EncodeTrack({music + "한.ogg", {}, QStringLiteral("노래")}), 0}}},
      {"u.asx", QStringLiteral("<asx><entry><ref href=\"音楽/ü.mp3\"/></entry></asx>").toUtf8(), {{music + "ü.mp3", 0}}},
      // Code page 932 is never valid UTF-8 in practice, and stays code page 932.
      {"s.m3u", Cp932("音楽\\ソ.mp3\r\n"), {{music + "ソ.mp3", 0}}},
  };
  for (const Case& c : cases) {
    const QString path = folder_.Write(QString::fromUtf8(c.name), c.bytes);
    EXPECT_EQ(files_.ReadPlayListFile(path), c.expected) << c.name;
  }
}

TEST_F(PlayListFileTest, OtherExtensionsAreRecognisedByHeaderThenByFallback) {
  // Adding ".wax" as a play list extension makes it a list with no format of its own, so its
  // contents decide how it is read.
  types_.SetListText(FileKind::PlayList, ".m3u,.pls,.asx,.wax");
  struct Case {
    const char* text;
    TFileList expected;
  };
  // An "#EXTM3U" header chooses M3U outright. A "[playlist]" section chooses PLS, even after a
  // blank line. ASX is chosen only when its reader finds media names. Anything else goes to the
  // M3U reader.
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
  // A file that holds only comments and blank lines has no entries, so reading it returns nullopt
  // rather than an empty list.
  EXPECT_EQ(files_.ReadPlayListBytes(In("l.wax"), "# only comments\r\n\r\n"), std::nullopt);
  EXPECT_EQ(files_.ReadPlayListFile(In("missing.m3u")), std::nullopt);
  // A pipe under a play list name is not waited on.
  ASSERT_EQ(mkfifo(QFile::encodeName(In("pipe.m3u")).constData(), 0600), 0);
  EXPECT_EQ(files_.ReadPlayListFile(In("pipe.m3u")), std::nullopt);
}

TEST(M3uFormat, LengthLines) {
  // The longest length that whole seconds write back unchanged.
  constexpr int32_t kMaxSeconds = std::numeric_limits<int32_t>::max() / 1000 * 1000;
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  struct Case {
    const char* line;
    int32_t duration;
  };
  // Each length line follows its entry, the program's own layout. -1 is kept, while text that is
  // not a number or has no comma gives 0. Seconds past the limit clamp to kMaxSeconds: 2147484 s
  // would be 2147484000 ms. Large negative values clamp to kMin. A value with more digits than can
  // be parsed gives 0.
  const Case cases[] = {
      {"#EXTINF:-1,Title", -1}, {"#EXTINF:abc,x", 0},         {"#EXTINF:5", 0},
      {"#extinf:7,", 7000},     {"#EXTINF:0,", 0},            {"#EXTINF:99999999999,", kMaxSeconds},
      {"#EXTINF:2147484,", kMaxSeconds}, {"#EXTINF:-99999999999,", kMin},
      {"  #EXTINF:8,", 8000},
      {"#EXTINF:999999999999999999999999,", 0},
  };
  for (const Case& c : cases) {
    const auto list = M3uFormat::Read(QStringLiteral("a.mp3\n") + QString::fromUtf8(c.line) + u'\n');
    ASSERT_TRUE(list) << c.line;
    EXPECT_EQ(*list, (TFileList{{"a.mp3", c.duration}})) << c.line;
  }
  // Lines end at CR, LF or both.
  EXPECT_EQ(M3uFormat::Read(u"a.mp3\r#EXTINF:9,\rb.mp3\r\n\r\nc.mp3"),
            (TFileList{{"a.mp3", 9000}, {"b.mp3", 0}, {"c.mp3", 0}}));
  // A header with no entries gives nullopt. Indented comments are still comments, not names.
  EXPECT_EQ(M3uFormat::Read(u"#EXTM3U\r\n"), std::nullopt);
  EXPECT_EQ(M3uFormat::Read(u"#EXTM3U\r\n  # indented comment\r\n\t#another\r\n"), std::nullopt);
  // A control character indents like a blank: the name it leaves begins with
  // "#", which the file written of it could only hold as a comment.
  EXPECT_EQ(M3uFormat::Read(u"#EXTM3U\r\n\x1a#://x\r\n\x01\x1f#EXTINF:3,\r\n"), std::nullopt);
}

// Other players write each length line, with a title, before its entry.
TEST(M3uFormat, LayoutsOfThisProgramAndOfOthers) {
  struct Case {
    const char* what;
    const char16_t* text;
    TFileList entries;
  };
  // In the other players' layout, a length line applies to the next entry. That is why
  // "#EXTINF:30," placed after "b.mp3" goes to "c.mp3". Titles and names that contain blanks get
  // quoted. There, -1 becomes 0, while the program's own layout keeps -1. A file with no leading
  // length line uses the own layout, so an indented length line still applies to the entry before
  // it.
  const Case cases[] = {
      {"this program's own layout", u"#EXTM3U\r\na.mp3\r\n#EXTINF:10,\r\nb.mp3\r\n#EXTINF:-1,\r\n",
       {{"a.mp3", 10000}, {"b.mp3", -1}}},
      {"other players' layout", u"#EXTM3U\n#EXTINF:10,Artist - One\na.mp3\n#EXTINF:20,Two\nb c.mp3\n",
       {{"a.mp3 /n \"Artist - One\"", 10000}, {"\"b c.mp3\" /n Two", 20000}}},
      {"an entry without a length line", u"#EXTINF:10,One\na.mp3\nb.mp3\n#EXTINF:30,\nc.mp3\n",
       {{"a.mp3 /n One", 10000}, {"b.mp3", 0}, {"c.mp3", 30000}}},
      // There -1 marks a stream of unknown length, not a track that failed.
      {"unknown lengths", u"#EXTINF:-1,Radio\nhttp://host/live\n", {{"http://host/live /n Radio", 0}}},
      {"an entry with its own caption", u"#EXTINF:5,Title\n\"a b.mp3\" /n Mine\n", {{"\"a b.mp3\" /n Mine", 5000}}},
      {"indented comments", u"  #EXTM3U\n\t#EXTINF:7,Seven\na.mp3\n   # note\nb.mp3\n",
       {{"a.mp3 /n Seven", 7000}, {"b.mp3", 0}}},
      {"indented length line in the own layout", u"a.mp3\n  #EXTINF:4,\n", {{"a.mp3", 4000}}},
  };
  for (const Case& c : cases) EXPECT_EQ(M3uFormat::Read(QStringView(c.text)), c.entries) << c.what;
}

TEST(PlsFormat, ReadsTheKeysPresentInNumberOrder) {
  struct Case {
    const char* what;
    const char16_t* text;
    std::optional<TFileList> entries;
    bool capped;
  };
  // The count is capped: a count of 2147483647 or 2000000000 sets capped, and the key at
  // 2147483647 is dropped. A count of exactly 1000000 is not capped and still reads File1000000.
  // Keys are read in number order, and the first of any repeated keys wins. Keys above the count
  // are dropped, as are keys written with a leading zero or a sign. A zero count, a missing count
  // or a missing "[playlist]" section gives nullopt. Titles apply only to entries that have no
  // caption, and Length keys are ignored.
  const Case cases[] = {
      // 62 bytes that once drove a loop to the highest key.
      {"the largest count and key", u"[playlist]\r\nNumberOfEntries=2147483647\r\nFile2147483647=x.mp3\r\n",
       TFileList{}, true},
      {"keys out of order, a gap, a repeat", u"[playlist]\nNumberOfEntries=2000000000\nFile3=c\nFile1=a\nFile1=ignored\n",
       TFileList{{"a", 0}, {"c", 0}}, true},
      {"keys above the count", u"[playlist]\nNumberOfEntries=1\nFile1=a\nFile2=b\n", TFileList{{"a", 0}}, false},
      {"a count at the limit", u"[playlist]\nNumberOfEntries=1000000\nFile1000000=z\nFile1000001=y\n",
       TFileList{{"z", 0}}, false},
      {"numbers in another form", u"[playlist]\nNumberOfEntries=9\nFile01=a\nFile+2=b\nFile-3=c\nFile4=d\n",
       TFileList{{"d", 0}}, false},
      {"no keys", u"[playlist]\nNumberOfEntries=3\n", TFileList{}, false},
      {"a zero count", u"[playlist]\nNumberOfEntries=0\nFile1=a\n", std::nullopt, false},
      {"no count", u"[playlist]\nFile1=a\n", std::nullopt, false},
      {"another section", u"[other]\nNumberOfEntries=1\nFile1=a\n", std::nullopt, false},
      // Titles become captions of entries that have none.
      {"titles", u"[playlist]\nNumberOfEntries=3\nFile1=a b.mp3\nTitle1=Song One\nFile2=c.mp3 /n Own\nTitle2=Other\n"
                 u"Title3=alone\nLength1=30\n",
       TFileList{{"\"a b.mp3\" /n \"Song One\"", 0}, {"c.mp3 /n Own", 0}}, false},
  };
  for (const Case& c : cases) {
    const auto read = PlsFormat::Read(QStringView(c.text));
    ASSERT_EQ(read.has_value(), c.entries.has_value()) << c.what;
    if (!read) continue;
    EXPECT_EQ(read->entries, *c.entries) << c.what;
    EXPECT_EQ(read->capped, c.capped) << c.what;
  }
}

TEST(AsxFormat, ItemsQuotesAndSeparators) {
  const auto media = [](const QString& item) { return item.endsWith(".mp3"); };
  EXPECT_EQ(AsxFormat::Read(u"<ref href=\"say \"\"hi\"\".mp3\"/><ref\thref=b.mp3/>", media),
            (TFileList{{"say \"hi\".mp3", 0}}));  // "b.mp3/>" is one item
  // A tag with no closing still gives its item. A text with no item accepted by the predicate
  // gives nullopt.
  EXPECT_EQ(AsxFormat::Read(u"<ref href=\"a.mp3\"", media), (TFileList{{"a.mp3", 0}}));
  EXPECT_EQ(AsxFormat::Read(u"<ref href=\"x.wav\"/>", media), std::nullopt);
  // Quotes inside a name are doubled when written, matching how the reader undoes them.
  EXPECT_EQ(AsxFormat::Write({{"a\"b.mp3", 0}}),
            "<ASX version = \"3.0\">\r\n<Entry><Ref href = \"a\"\"b.mp3\" /></Entry>\r\n</ASX>\r\n");
}

}  // namespace
}  // namespace lorvo
