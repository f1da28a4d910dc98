#include "core/quoted_text.h"

#include <gtest/gtest.h>

namespace lorvo {
namespace {

// The syntaxes the stored formats use: blank-separated (hand-off, track
// texts), "=" separating too (ASX elements), a comma delimiter with NUL as a
// blank (comma lists), nothing separating (settings values).
constexpr ItemSyntax kBlanks = kBlankSeparatedItems;
constexpr ItemSyntax kEquals{.alsoBlank = u'='};
constexpr ItemSyntax kCommas{.blanks = ItemSyntax::Blanks::ControlsAndNul, .delimiter = u','};
constexpr ItemSyntax kWhole{.blanks = ItemSyntax::Blanks::None};

TEST(QuotedText, SplitsEachSyntaxAsItsFormatReads) {
  const QChar nul(u'\0');
  struct Case {
    ItemSyntax syntax;
    QString text;
    QStringList items;
  };
  const Case cases[] = {
      // Shared by all: quotes group, a doubled quote is one, an open quote runs to the end.
      {kBlanks, "a \"b c\"  d", {"a", "b c", "d"}},
      {kBlanks, "\"say \"\"hi\"\"\"", {"say \"hi\""}},
      {kBlanks, "\"open ended", {"open ended"}},
      {kBlanks, "\"a\"b", {"a", "b"}},  // the next item starts right after the closing quote
      {kBlanks, "a\"b c", {"a\"b", "c"}},  // a quote inside an unquoted item is kept
      {kBlanks, "\"\" x", {"", "x"}},
      {kBlanks, " \t\r\n", {}},
      {kBlanks, QString("a\x01" "b\x1f" "c"), {"a", "b", "c"}},
      {kBlanks, QString("a") + nul + "b", {QString("a") + nul + "b"}},  // NUL is no blank here
      {kBlanks, "a=b", {"a=b"}},
      {kEquals, "<ref href=\"a b.mp3\"/>", {"<ref", "href", "a b.mp3", "/>"}},
      {kEquals, "x == \"=\"", {"x", "="}},
      {kCommas, ".avi, .mpg .mkv", {".avi", ".mpg", ".mkv"}},
      {kCommas, "a,,b", {"a", "", "b"}},
      {kCommas, ",a", {"", "a"}},
      {kCommas, ",", {"", ""}},
      {kCommas, "a,", {"a", ""}},
      {kCommas, "a ,", {"a", ""}},
      {kCommas, "a, ", {"a"}},  // a comma followed by blanks ends no empty item
      {kCommas, "\"x,y\",z", {"x,y", "z"}},
      {kCommas, QString("a") + nul + "b", {"a", "b"}},
      {kCommas, "", {}},
      {kWhole, " a \"b\" c ", {" a \"b\" c "}},
      {kWhole, "\"a b\" c", {"a b", " c"}},
      {kWhole, "\"a\"\"b", {"a\"b"}},
      {kWhole, "\"\"", {""}},
      {kWhole, "", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitQuotedItems(c.text, c.syntax), c.items) << c.text.toStdString();
}

TEST(QuotedText, QuotesOnlyWhatWouldNotReadBack) {
  EXPECT_EQ(QuoteItem(u"a \"b\""), QStringLiteral("\"a \"\"b\"\"\""));
  EXPECT_EQ(QuoteItem(u""), QStringLiteral("\"\""));
  struct Case {
    ItemSyntax syntax;
    QString item;
    bool quoted;
  };
  const Case cases[] = {
      {kBlanks, "plain", false}, {kBlanks, "", true},     {kBlanks, "a b", true},  {kBlanks, "a\"b", true},
      {kBlanks, "a\tb", true},   {kBlanks, "a=b", false}, {kEquals, "a=b", true},  {kCommas, "", false},
      {kCommas, "a,b", true},    {kCommas, "a b", true},  {kCommas, QString(QChar(u'\0')), true},
      {kBlanks, QString(QChar(u'\0')), false},            {kWhole, "a b", false},  {kWhole, "", true},
  };
  for (const Case& c : cases) EXPECT_EQ(NeedsQuotes(c.item, c.syntax), c.quoted) << c.item.toStdString();
  EXPECT_EQ(JoinQuotedItems({"a b", "", "c"}, kBlanks), QStringLiteral("\"a b\" \"\" c"));
  EXPECT_EQ(JoinQuotedItems({"a b", "", "c"}, kCommas), QStringLiteral("\"a b\",,c"));
}

TEST(QuotedText, JoinedItemsSplitBackInEverySeparatingSyntax) {
  const QStringList lists[] = {{},           {""},          {"", ""},         {"a", ""},
                               {"", "a"},    {"a b", "c"},  {"q\"r", "\"s"},  {"x,y", "k=v", "tab\there"},
                               {"音楽", ""}, {"/p", "90"},  {QString(QChar(u'\0')), "z"}};
  const struct {
    const char* name;
    ItemSyntax syntax;
  } separating[] = {{"blanks", kBlanks}, {"equals", kEquals}, {"commas", kCommas}};
  for (const auto& s : separating)
    for (const QStringList& items : lists)
      EXPECT_EQ(SplitQuotedItems(JoinQuotedItems(items, s.syntax), s.syntax), items)
          << s.name << ": " << items.join(u'|').toStdString();
  // Where nothing separates, one quoted item reads back whole.
  for (const QString& item : {QString(), QStringLiteral(" a \"b\" "), QStringLiteral("\"")})
    EXPECT_EQ(SplitQuotedItems(QuoteItem(item), kWhole), QStringList{item}) << item.toStdString();
}

}  // namespace
}  // namespace lorvo
