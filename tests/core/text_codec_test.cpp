#include "core/text_codec.h"

#include <gtest/gtest.h>

namespace lorvo {
namespace {

TEST(TextCodec, Cp932RoundTripsJapanese) {
  const QString text = QStringLiteral("再生リスト ソ表 ｶﾅ ①");
  const auto bytes = EncodeCp932(text);
  ASSERT_TRUE(bytes.has_value());
  // "ソ" is 0x83 0x5C: its trail byte is a backslash, so decoding must come first.
  EXPECT_TRUE(bytes->contains(QByteArray("\x83\x5C", 2)));
  EXPECT_EQ(DecodeCp932(*bytes), text);
}

TEST(TextCodec, UnencodableTextIsNotReplaced) {
  EXPECT_FALSE(EncodeCp932(QStringLiteral("café 한국 😀")).has_value());
  EXPECT_FALSE(EncodeCp932(QStringLiteral("😀")).has_value());
}

TEST(TextCodec, StoredTextChoosesCp932OrUtf8WithMark) {
  struct Case {
    QString text;
    bool utf8;
  };
  const Case cases[] = {
      {QStringLiteral("C:\\音楽\\a.mp3"), false},
      {QStringLiteral("plain ascii"), false},
      {QStringLiteral("/home/é/한국.mp3"), true},
      // A name that begins with U+FEFF keeps it behind the file's own mark.
      {QStringLiteral("\uFEFF한.mp3"), true},
      {QString(), false},
      // Its code page 932 bytes C2 A2 would read back as UTF-8 "¢".
      {QStringLiteral("ﾂ｢.mp3"), true},
  };
  for (const Case& c : cases) {
    const QByteArray bytes = EncodeStoredText(c.text);
    EXPECT_EQ(bytes.startsWith("\xEF\xBB\xBF"), c.utf8) << c.text.toStdString();
    EXPECT_EQ(DecodeStoredText(bytes), c.text) << c.text.toStdString();
  }
}

TEST(TextCodec, ReaderAcceptsMarkAndInvalidBytes) {
  EXPECT_EQ(DecodeStoredText("\xEF\xBB\xBF\xC3\xA9"), QStringLiteral("é"));
  // A cut-off lead byte at the end keeps the text before it.
  EXPECT_EQ(DecodeStoredText("ab\x83"), QStringLiteral("ab"));
  // An invalid pair becomes a substitute character, not a crash or a lost line.
  const QString bad = DecodeStoredText("a\x85\x20z");
  EXPECT_TRUE(bad.startsWith(u'a'));
  EXPECT_TRUE(bad.endsWith(u'z'));
}

// What Linux programs and editors write is UTF-8 without a mark.
TEST(TextCodec, UnmarkedUtf8IsReadAsUtf8AndUndecodableBytesAreReported) {
  struct Case {
    const char* what;
    QByteArray bytes;
    QString text;
    bool utf8;
    bool lossless;
  };
  const Case cases[] = {
      {"UTF-8 without a mark", QStringLiteral("/home/ü/曲 한.mp3").toUtf8(), QStringLiteral("/home/ü/曲 한.mp3"), true,
       true},
      {"UTF-8 with a mark", "\xEF\xBB\xBF\xC3\xA9", QStringLiteral("é"), true, true},
      {"plain ASCII", "a.mp3\r\n", QStringLiteral("a.mp3\r\n"), false, true},
      {"code page 932", EncodeCp932(QStringLiteral("音楽\\ソ.mp3")).value(), QStringLiteral("音楽\\ソ.mp3"), false, true},
      {"half-width kana in code page 932", EncodeCp932(QStringLiteral("ｶﾅ")).value(), QStringLiteral("ｶﾅ"), false, true},
      {"neither", "a\x85\x20z", {}, false, false},
      {"a broken sequence behind the mark", "\xEF\xBB\xBF\xC3\x28", {}, true, false},
  };
  for (const Case& c : cases) {
    const StoredText read = ReadStoredText(c.bytes);
    if (c.lossless) EXPECT_EQ(read.text, c.text) << c.what;
    EXPECT_EQ(read.utf8, c.utf8) << c.what;
    EXPECT_EQ(read.lossless, c.lossless) << c.what;
  }
}

}  // namespace
}  // namespace lorvo
