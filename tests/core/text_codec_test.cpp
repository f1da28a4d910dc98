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

}  // namespace
}  // namespace lorvo
