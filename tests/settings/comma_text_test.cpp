/*
 * Exercises the list text format: SplitCommaText breaks text into items, and JoinCommaText builds
 * text that splits back into the same list, quoting only the items that need it.
 */
#include "settings/comma_text.h"

#include <gtest/gtest.h>

namespace lorvo {
namespace {

// Commas, spaces and tabs all separate items, and outer blanks are trimmed. Quotes group text,
// with "" inside them standing for one quote. An unclosed quote runs to the end, and empty items
// survive between or after commas.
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
  const QStringList lists[] = {{"a b", "x,y", "q\"r", ".mkv"}, {""}, {"", ""}, {"a", ""}, {"", "a"}, {}};
  // Each list, including ones with empty items, must survive a join followed by a split.
  for (const QStringList& items : lists) EXPECT_EQ(SplitCommaText(JoinCommaText(items)), items) << items.join(u'|').toStdString();
  // A lone empty entry needs its quotes, or it would read back as no entry.
  EXPECT_EQ(JoinCommaText({""}), QStringLiteral("\"\""));
}

}  // namespace
}  // namespace lorvo
