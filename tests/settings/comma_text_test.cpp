#include "settings/comma_text.h"

#include <gtest/gtest.h>

namespace lorvo {
namespace {

TEST(CommaText, SplitsOnCommasAndBlanksWithQuotesGrouping) {
  const struct {
    const char16_t* text;
    QStringList items;
  } cases[] = {
      {u".avi,.mpg", {".avi", ".mpg"}},
      {u"  .avi ,  .mpg  ", {".avi", ".mpg"}},
      {u".avi .mpg\t.mkv", {".avi", ".mpg", ".mkv"}},
      {u"\"my word\",x", {"my word", "x"}},
      {u"\"say \"\"hi\"\"\"", {"say \"hi\""}},
      {u"\"open ended", {"open ended"}},
      {u"a,,b", {"a", "", "b"}},
      {u"a,", {"a", ""}},
      {u"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitCommaText(c.text), c.items) << QString::fromUtf16(c.text).toStdString();
}

TEST(CommaText, JoinQuotesOnlyWhatNeedsIt) {
  EXPECT_EQ(JoinCommaText({".avi", "a b", "x,y", "q\"r", "音楽"}),
            QStringLiteral(".avi,\"a b\",\"x,y\",\"q\"\"r\",音楽"));
  const QStringList items{"a b", "x,y", "q\"r", ".mkv"};
  EXPECT_EQ(SplitCommaText(JoinCommaText(items)), items);
}

}  // namespace
}  // namespace lorvo
