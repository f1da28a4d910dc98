// The version 2 tag at a file's start: its frames, whatever their encoding,
// and frame sizes that lie.
#include "info/id3_v2.h"

#include <gtest/gtest.h>

#include <QBuffer>

#include "support/qt_printers.h"
#include "support/temp_folder.h"
#include "tag_bytes.h"

namespace lorvo {
namespace {

using test::Cp932;
using test::Frame;
using test::Id3v2;
using test::TextFrame;
using test::Utf16;

// Gathers the seven texts so that a single EXPECT_EQ compares all of them and a failure shows them
// together.
struct Texts {
  QString title, artist, album;
  int track = 0;
  QString year, genre, comment;
};

// Shows the fields joined by '|' in declaration order, with the track as a number.
void PrintTo(const Texts& t, std::ostream* os) {
  *os << QStringList{t.title, t.artist, t.album, QString::number(t.track), t.year, t.genre, t.comment}
             .join(u'|').toStdString();
}

// gtest's EXPECT_EQ needs operator==. std::tie compares all seven fields at once.
bool operator==(const Texts& a, const Texts& b) {
  return std::tie(a.title, a.artist, a.album, a.track, a.year, a.genre, a.comment) ==
         std::tie(b.title, b.artist, b.album, b.track, b.year, b.genre, b.comment);
}

Texts TextsOf(const TID3v2& tag) {
  return {tag.Title, tag.Artist, tag.Album, tag.Track, tag.Year, tag.Genre, tag.Comment};
}

// The tag followed by some audio, read from memory.
TID3v2 Read(const QByteArray& tag, const QByteArray& audio = QByteArray(512, '\xFF')) {
  // The default 512 bytes of 0xFF stand after the tag, so the reader has audio to stop at rather
  // than the end of the buffer.
  QByteArray bytes = tag + audio;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  TID3v2 read;
  // A failed read is reported here, but the partly read tag is still returned for the caller's
  // checks.
  EXPECT_TRUE(read.Read(buffer));
  return read;
}

// A version 2.3 text frame with encoding byte 0 and no terminator.
QByteArray Ansi(const char* id, const QByteArray& text) { return TextFrame(3, id, 0, text); }
// Encoding byte 1: UTF-16 little-endian with its mark, then a two-byte zero character.
QByteArray Unicode(const char* id, const QString& text) { return TextFrame(3, id, 1, Utf16(text) + QByteArray(2, 0)); }

struct V2Case {
  const char* name;
  QByteArray tag;
  Texts texts;
};

void PrintTo(const V2Case& c, std::ostream* os) { *os << c.name; }

class Id3v2Test : public ::testing::TestWithParam<V2Case> {};

TEST_P(Id3v2Test, ReadsTheFrames) {
  const TID3v2 tag = Read(GetParam().tag);
  EXPECT_TRUE(tag.Exists);
  EXPECT_EQ(TextsOf(tag), GetParam().texts);
}

// The LongFrame case expects 249 'L's: the reader keeps the first 250 content bytes, and the
// encoding byte uses one of them.
const QByteArray kLong = QByteArray(300, 'L');
// Encoding byte 0, then "A" and a zero. In the lying-size cases the reader still gets "A" out of
// it.
const QByteArray kShort = QByteArray("\0A\0", 3);

// TCON keeps only the text after the last ')', so "(17)Rock" and "(8)(17)Rock" give "Rock" and
// "(8)" gives nothing. TRCK takes the number before '/'. 0xFFFFFFF6 read as signed is -10, which
// points back at the frame's own 10-byte header. In Version24Utf8, 200 written syncsafe is 00 00
// 01 48, which read plainly would be 0x148 = 328. Flags 0x03 add a four-byte data length and
// unsynchronisation, so FF 00 FE becomes the FF FE mark once the inserted zero is dropped.
INSTANTIATE_TEST_SUITE_P(
    Tags, Id3v2Test,
    ::testing::Values(
        V2Case{"Version23Japanese",
               Id3v2(3,
                     {Unicode("TIT2", "夜明け"), Unicode("TPE1", "テスト"), Unicode("TALB", "アルバム"),
                      Ansi("TRCK", "3/12"), Ansi("TYER", "2001"), Ansi("TCON", "(17)Rock"),
                      // language, then a description ended by a zero character, then the comment
                      TextFrame(3, "COMM", 1, "jpn" + Utf16("説明") + QByteArray(2, 0) + Utf16("コメント"))},
                     100),
               {"夜明け", "テスト", "アルバム", 3, "2001", "Rock", "コメント"}},
        V2Case{"Version23CodePage932",
               Id3v2(3, {Ansi("TIT2", Cp932("夜明け") + "\0\0\0"), Ansi("TPE1", " Artist "),
                         TextFrame(3, "COMM", 0, "eng" + QByteArray("desc\0text", 9))}),
               {"夜明け", "Artist", "", 0, "", "", "text"}},
        V2Case{"CommentWithoutDescription", Id3v2(3, {TextFrame(3, "COMM", 0, "eng" + QByteArray("\0Hello", 6))}),
               {"", "", "", 0, "", "", "Hello"}},
        // Trimming bytes before decoding would cut the zero high byte of "é"
        // and the 0x14 0x20 of the dash.
        V2Case{"DecodedBeforeTrimmed", Id3v2(3, {Unicode("TIT2", "Café"), Unicode("TPE1", u"\u2014A\u2014"_qs)}),
               {"Café", "\u2014A\u2014", "", 0, "", "", ""}},
        V2Case{"BigEndianMark", Id3v2(3, {TextFrame(3, "TIT2", 1, "\xFE\xFF" + test::Utf16Be("夜明け"))}),
               {"夜明け", "", "", 0, "", "", ""}},
        V2Case{"TrackWithBlanks", Id3v2(3, {Ansi("TRCK", " 5 ")}), {"", "", "", 5, "", "", ""}},
        V2Case{"TrackThatIsNoNumber", Id3v2(3, {Ansi("TRCK", "A")}), {"", "", "", 0, "", "", ""}},
        V2Case{"UnicodeTrack", Id3v2(3, {Unicode("TRCK", "12/20")}), {"", "", "", 12, "", "", ""}},
        V2Case{"GenreName", Id3v2(3, {Ansi("TCON", "Jazz")}), {"", "", "", 0, "", "Jazz", ""}},
        V2Case{"GenreNumberAlone", Id3v2(3, {Ansi("TCON", "(8)")}), {"", "", "", 0, "", "", ""}},
        V2Case{"GenreAfterTheLastParenthesis", Id3v2(3, {Unicode("TCON", "(8)(17)Rock")}),
               {"", "", "", 0, "", "Rock", ""}},
        V2Case{"LongFrameGivesItsFirst250Bytes", Id3v2(3, {Ansi("TIT2", kLong), Ansi("TPE1", "After")}),
               {QString(249, u'L'), "After", "", 0, "", "", ""}},
        V2Case{"LaterFrameReplaces", Id3v2(3, {Ansi("TIT2", "First"), Ansi("TIT2", "Second")}),
               {"Second", "", "", 0, "", "", ""}},
        V2Case{"StopsAtPadding", Id3v2(3, {Ansi("TIT2", "T")}, 20), {"T", "", "", 0, "", "", ""}},
        V2Case{"UnknownFramesSkipped", Id3v2(3, {Frame(3, "APIC", QByteArray(400, 'p')), Ansi("TALB", "B")}),
               {"", "", "B", 0, "", "", ""}},
        // Sizes that lie: a zero size moves on by the header alone; a
        // negative one (as a signed number) or one past the tag ends the walk.
        V2Case{"ZeroSize", Id3v2(3, {Frame(3, "TXXX", {}, 0), Ansi("TIT2", "T")}), {"T", "", "", 0, "", "", ""}},
        // A frame's first bytes are still read when the file holds them.
        V2Case{"NegativeSize", Id3v2(3, {Ansi("TIT2", "T"), Frame(3, "TPE1", kShort, 0x80000000), Ansi("TALB", "B")}),
               {"T", "A", "", 0, "", "", ""}},
        V2Case{"SizeBackToItself", Id3v2(3, {Ansi("TIT2", "T"), Frame(3, "TPE1", kShort, 0xFFFFFFF6), Ansi("TALB", "B")}),
               {"T", "A", "", 0, "", "", ""}},
        V2Case{"SizeLargerThanTheFile", Id3v2(3, {Ansi("TIT2", "T"), Frame(3, "TPE1", kShort, 0x7FFFFFFF)}),
               {"T", "A", "", 0, "", "", ""}},
        V2Case{"Version24Utf8",
               Id3v2(4, {TextFrame(4, "TIT2", 3, QString("夜明け").toUtf8()), TextFrame(4, "TPE1", 2, test::Utf16Be("テスト")),
                         // 200 bytes: its syncsafe size reads differently as a plain number
                         TextFrame(4, "TALB", 3, QByteArray(199, 'a')), TextFrame(4, "TDRC", 3, "2024-05-01"),
                         TextFrame(4, "TRCK", 3, "7"), TextFrame(4, "TCON", 3, "Rock"),
                         TextFrame(4, "COMM", 3, "jpn" + QByteArray("d\0", 2) + QString("コメント").toUtf8())}),
               {"夜明け", "テスト", QString(199, u'a'), 7, "2024", "Rock", "コメント"}},
        V2Case{"Version24DataLengthAndUnsynchronisation",
               Id3v2(4, {Frame(4, "TIT2", QByteArray("\0\0\0\x06\x01\xFF\x00\xFE", 8) + Utf16("Hi").mid(2), -1, 0x03)}),
               {"Hi", "", "", 0, "", "", ""}},
        V2Case{"Version22", Id3v2(2, {TextFrame(2, "TT2", 1, Utf16("夜明け")), TextFrame(2, "TP1", 0, "Artist"),
                                      TextFrame(2, "TAL", 0, "Album"), TextFrame(2, "TRK", 0, "4/9"),
                                      TextFrame(2, "TYE", 0, "1999"), TextFrame(2, "TCO", 0, "(13)Pop"),
                                      TextFrame(2, "COM", 0, QByteArray("eng\0note", 8))}),
               {"夜明け", "Artist", "Album", 4, "1999", "Pop", "note"}},
        // Another major version's layout is unknown: the tag is there, its texts empty.
        V2Case{"UnknownVersion", Id3v2(5, {Ansi("TIT2", "T")}), {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Size is the whole tag, header included, and Version is the major version byte.
TEST(Id3v2HeaderTest, SizeCountsTheHeaderAndIsZeroPastTheFile) {
  const QByteArray tag = Id3v2(3, {Ansi("TIT2", "T")}, 10);
  const TID3v2 read = Read(tag);
  EXPECT_EQ(read.Version, 3);
  EXPECT_EQ(read.Size, tag.size());
  // The four size bytes are taken whole.
  QByteArray whole = tag;
  // Byte 8 is the third of the four size bytes, worth a shift of 7. The body here is 22 bytes, so
  // that byte was 0. With its high bit kept, the size grows by 0x80 << 7 = 16384, and the 20000
  // bytes of audio let the larger tag still fit in the data.
  whole[8] = char(0x80);
  EXPECT_EQ(Read(whole, QByteArray(20000, 'x')).Size, tag.size() + (0x80 << 7));

  // The last 5 bytes are removed and no audio follows, so the declared size runs past the data.
  // The tag still exists, but its Size is 0 and no frame is read.
  const TID3v2 cut = Read(tag.left(tag.size() - 5), {});
  EXPECT_TRUE(cut.Exists);
  EXPECT_EQ(cut.Size, 0);
  EXPECT_EQ(cut.Title, QString());  // no frames are read from a tag that does not fit
}

// ReadFromFile returns true for a readable file whether or not it has a tag. It fails only for
// "ID3\x03", which is shorter than a header, and for a missing file.
TEST(Id3v2FileTest, FilesWithoutATag) {
  test::TempFolder folder;
  TID3v2 tag;
  EXPECT_TRUE(tag.ReadFromFile(folder.Write("plain.mp3", QByteArray(300, 'x'))));
  EXPECT_FALSE(tag.Exists);
  EXPECT_FALSE(tag.ReadFromFile(folder.Write("short.mp3", "ID3\x03")));
  EXPECT_FALSE(tag.ReadFromFile(folder.File("missing.mp3")));
  ASSERT_TRUE(tag.ReadFromFile(folder.Write("tagged.mp3", Id3v2(3, {Ansi("TIT2", "T")}) + "audio")));
  EXPECT_EQ(tag.Title, "T");
  ASSERT_TRUE(tag.ReadFromFile(folder.Write("again.mp3", QByteArray(300, 'x'))));
  EXPECT_EQ(tag.Title, QString());  // each read starts afresh
}

}  // namespace
}  // namespace lorvo
