// Tag texts become Unicode text by their byte-order mark or as code page 932.
#include "info/tag_text.h"

#include <gtest/gtest.h>

#include "support/qt_printers.h"
#include "tag_bytes.h"

namespace lorvo {
namespace {

TEST(TagTextTest, MarkedUtf16OrCodePage932) {
  const std::pair<QByteArray, QString> cases[] = {
      {test::Utf16("夜明け") + QByteArray(2, 0) + "junk", "夜明け"},
      {"\xFE\xFF" + test::Utf16Be("テスト"), "テスト"},
      {"\xFF\xFE", ""},
      {"\xFF\xFE" "A", ""},  // fewer than three bytes of text
      {test::Cp932("夜明け") + QByteArray("\0rest", 5), "夜明け"},
      {"Plain", "Plain"},
      {{}, ""},
  };
  for (const auto& [bytes, text] : cases) EXPECT_EQ(DecodeTagText(bytes), text) << bytes.toHex().constData();
}

TEST(TagTextTest, TerminatorsPerEncoding) {
  EXPECT_EQ(TerminatedTagTextLength(QByteArray("ab\0cd", 5), TagTextEncoding::Ansi), 3);
  EXPECT_EQ(TerminatedTagTextLength(QByteArray("ab", 2), TagTextEncoding::Utf8), 2);
  // A zero character starts on an even offset: "\x00\x41\x00\x00" holds U+4100 then the end.
  EXPECT_EQ(TerminatedTagTextLength(QByteArray("\x00\x41\x00\x00\x42", 5), TagTextEncoding::Utf16Be), 4);
  EXPECT_EQ(TerminatedTagTextLength(QByteArray("\x41\x00\x00\x42\x00\x00", 6), TagTextEncoding::Utf16), 6);
}

TEST(TagTextTest, TrimsCodesUpToBlank) {
  EXPECT_EQ(TrimTagText(u"\u0001 \tA B\r\n\u0000"), "A B");
  EXPECT_EQ(TrimTagTextEnd(u" A \u0000"), " A");
  EXPECT_EQ(TrimTagText(u"\u3000A"), u"\u3000A"_qs);  // an ideographic space is text
}

}  // namespace
}  // namespace lorvo
