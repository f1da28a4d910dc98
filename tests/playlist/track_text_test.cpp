/*
 * Tests the one-line text form of a track record. EncodeTrack writes a file name followed by " /x
 * value" options, and DecodeTrack reads such a line back into a TFileInfo. TrackFileName takes
 * only the name, ApplyTrackOptions merges extra options into a decoded record, and
 * AbsoluteTrackText resolves relative names against a folder. The encode cases pin the exact text,
 * the decode cases pin every field, and the round-trip cases check that each encoded record
 * decodes to an equal one.
 */
#include "playlist/track_text.h"

#include <gtest/gtest.h>

namespace lorvo {
namespace {

// Builds a record with only a file name set, so every other field keeps its default; for a default
// record the encoder writes no options.
TFileInfo File(const char* name) {
  TFileInfo info;
  info.FileName = QString::fromUtf8(name);
  return info;
}

TEST(TrackText, Encode) {
  struct Case {
    TFileInfo info;
    const char* text;
  };
  // Copies the record, lets f change the copy and returns it, so each case can set a few fields
  // inline.
  auto with = [](TFileInfo i, auto f) {
    f(i);
    return i;
  };
  // A default record encodes to empty text. A name with spaces is quoted only when options follow
  // it. PlayState 6 writes no /c while 0 writes "/c 0". Options come in the order /l /n /p /s /e
  // /c. Embedded quotes are doubled. CR and LF each become a space, so CRLF gives two spaces.
  const Case cases[] = {
      {TFileInfo{}, ""},
      {File("C:\\My Music\\a b.mp3"), "C:\\My Music\\a b.mp3"},
      {with(File("C:\\My Music\\a b.mp3"), [](TFileInfo& i) { i.SelStart = 1500; }),
       "\"C:\\My Music\\a b.mp3\" /s 1500"},
      {with(File("a.avi"), [](TFileInfo& i) { i.PlayState = 0; }), "a.avi /c 0"},
      {with(File("a.avi"), [](TFileInfo& i) { i.PlayState = 6; }), "a.avi"},
      {with(File("a.avi"),
            [](TFileInfo& i) {
              i.ListName = "/m/list.m3u";
              i.Caption = "say \"hi\"";
              i.Position = -5;
              i.SelStart = 1;
              i.SelEnd = 2;
              i.PlayState = 5;
            }),
       "a.avi /l /m/list.m3u /n \"say \"\"hi\"\"\" /p -5 /s 1 /e 2 /c 5"},
      // Mended: a lone name that would read back as options is quoted.
      {File("/music/AC /DC.mp3"), "\"/music/AC /DC.mp3\""},
      // Mended: line breaks never reach a list file line.
      {with(File("a\r\nb.mp3"), [](TFileInfo& i) { i.Caption = "x\ny"; }), "\"a  b.mp3\" /n \"x y\""},
      {File("a\nb.mp3"), "a b.mp3"},
      // Mended: options count from the third character, so a one-character
      // name before them is quoted.
      {with(File("1"), [](TFileInfo& i) { i.PlayState = 5; }), "\"1\" /c 5"},
  };
  // Comparing std::string lets gtest print both texts when a case fails.
  for (const Case& c : cases) EXPECT_EQ(EncodeTrack(c.info).toStdString(), c.text);
}

TEST(TrackText, Decode) {
  struct Case {
    const char* text;
    const char* fileName;
    const char* caption;
    const char* listName;
    int32_t selStart, selEnd, position;
    uint8_t state;
  };
  // Decoding gives state 6 when no valid /c is read. Unknown options such as /x are dropped, and
  // an option with no value is ignored. Letters are case-insensitive, and a value that does not
  // parse keeps the earlier one. "/c 262" and "/p 99999999999" leave the defaults. An unclosed
  // quote makes the whole line the name, and tabs also separate options.
  const Case cases[] = {
      {"C:\\My Music\\a b.mp3", "C:\\My Music\\a b.mp3", "", "", 0, 0, 0, 6},
      {"\"C:\\My Music\\a b.mp3\" /s 1500", "C:\\My Music\\a b.mp3", "", "", 1500, 0, 0, 6},
      {"http://host/stream /n Radio", "http://host/stream", "Radio", "", 0, 0, 0, 6},
      {"ab /x", "ab", "", "", 0, 0, 0, 6},
      {"a /n x", "a /n x", "", "", 0, 0, 0, 6},  // blank-slash at position 2: no options
      {"a.avi /n", "a.avi", "", "", 0, 0, 0, 6},
      {"a.avi /n /s /s 5", "a.avi", "/s", "", 5, 0, 0, 6},
      {"a.avi /P 90000 /p x", "a.avi", "", "", 0, 0, 90000, 6},  // not a number keeps the value
      {"a.avi /c x", "a.avi", "", "", 0, 0, 0, 0},
      {"a.avi /c 262", "a.avi", "", "", 0, 0, 0, 6},
      {"a.avi /p 99999999999", "a.avi", "", "", 0, 0, 0, 6},
      {"\"q\"\"x /y\" /L \"l i\"", "q\"x /y", "", "l i", 0, 0, 0, 6},
      {"\"open quote /p 1", "open quote /p 1", "", "", 0, 0, 0, 6},
      {"a.avi\t/s\t7 /e 9", "a.avi", "", "", 7, 9, 0, 6},
  };
  for (const Case& c : cases) {
    const TFileInfo info = DecodeTrack(QString::fromUtf8(c.text));
    // Labels every failure in this iteration with the input text.
    SCOPED_TRACE(c.text);
    EXPECT_EQ(info.FileName.toStdString(), c.fileName);
    EXPECT_EQ(info.Caption.toStdString(), c.caption);
    EXPECT_EQ(info.ListName.toStdString(), c.listName);
    EXPECT_EQ(info.SelStart, c.selStart);
    EXPECT_EQ(info.SelEnd, c.selEnd);
    EXPECT_EQ(info.Position, c.position);
    EXPECT_EQ(info.PlayState, c.state);
  }
}

TEST(TrackText, RoundTripAndFileName) {
  TFileInfo info = File("/music/AC /DC \"live\".mp3");
  // A name holding " /" and quotes must survive encoding; the comparison uses TFileInfo's
  // operator== over the whole record.
  EXPECT_EQ(DecodeTrack(EncodeTrack(info)), info);
  info.Caption = QStringLiteral("ライブ");
  info.Position = 90000;
  EXPECT_EQ(DecodeTrack(EncodeTrack(info)), info);
  // TrackFileName returns only the name from encoded text, and takes an unquoted line with no
  // options whole.
  EXPECT_EQ(TrackFileName(EncodeTrack(info)), info.FileName);
  EXPECT_EQ(TrackFileName(u"/plain path/a b.mp3"), QStringLiteral("/plain path/a b.mp3"));
  // Setting Position makes the record carry state; a name-only record carries none and counts as
  // plain.
  EXPECT_TRUE(info.CarriesState());
  EXPECT_FALSE(File("x").CarriesState());
  EXPECT_TRUE(File("x").IsPlain());
}

// Records whose text once decoded to another record.
TEST(TrackText, EveryRecordDecodesBack) {
  auto with = [](const char* name, auto f) {
    TFileInfo i = File(name);
    f(i);
    return i;
  };
  // Each name or list name starts with or holds " /", so it must be quoted, or part of it would be
  // read back as options.
  const TFileInfo cases[] = {
      with(" /x.mp3", [](TFileInfo& i) { i.Caption = "cap"; }),
      with(" /", [](TFileInfo& i) { i.PlayState = 4; }),
      with(" /a /n b", [](TFileInfo& i) { i.Position = 5; }),
      File(" /lone.mp3"),
      with(" x.mp3", [](TFileInfo& i) { i.SelEnd = 7; }),
      with("a /b", [](TFileInfo& i) { i.ListName = " /l.m3u"; }),
  };
  for (const TFileInfo& info : cases) {
    const QString text = EncodeTrack(info);
    EXPECT_EQ(DecodeTrack(text), info) << text.toStdString();
    EXPECT_EQ(TrackFileName(text), info.FileName) << text.toStdString();
  }
}

TEST(TrackText, ApplyOptionsToDecodedRecord) {
  TFileInfo info = DecodeTrack(u"\"/m/a b.mp4\" /s 1000 /e 5000");
  // The added /p and /n join the /s and /e decoded from the line.
  ApplyTrackOptions(info, u" /p 60000 /n Title");
  // The re-encoded text uses the fixed option order, not the order in which the options were
  // applied.
  EXPECT_EQ(EncodeTrack(info), QStringLiteral("\"/m/a b.mp4\" /n Title /p 60000 /s 1000 /e 5000"));
}

TEST(TrackText, AbsoluteTrackText) {
  const struct {
    const char* text;
    const char* absolute;
  } cases[] = {
      {"a b.mp3", "/prog/a b.mp3"},
      {"sub/../x.avi /l list.m3u /p 5", "/prog/x.avi /l /prog/list.m3u /p 5"},
      {"x.avi /n \"a name\"", "/prog/x.avi /n \"a name\""},
      {"/abs/x.avi /l /abs/l.m3u", "/abs/x.avi /l /abs/l.m3u"},
      {"http://host/a.mp3 /n Radio", "http://host/a.mp3 /n Radio"},
      {"C:\\Music\\a.mp3", "C:\\Music\\a.mp3"},
      {"", ""},
      // A name whose " /" comes only with its folder is quoted, or it would read as options.
      {" /l x", "\"/prog/ /l x\""},
  };
  // Relative names and /l list names are resolved against "/prog" and normalised, so
  // "sub/../x.avi" becomes "/prog/x.avi". Absolute paths, URLs and drive-letter paths stay as they
  // are, and other options pass through.
  for (const auto& c : cases)
    EXPECT_EQ(AbsoluteTrackText(QString::fromUtf8(c.text), QStringLiteral("/prog")).toStdString(), c.absolute);
}

}  // namespace
}  // namespace lorvo
