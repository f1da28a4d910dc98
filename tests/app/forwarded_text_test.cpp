/*
 * Tests SplitForwardedText, which splits forwarded command-line text into tokens at whitespace and
 * double quotes. It also checks that JoinForwardedText gives text that splits back into the same
 * arguments.
 */
#include "app/forwarded_text.h"

#include <gtest/gtest.h>

namespace lorvo {
namespace {

TEST(ForwardedText, Split) {
  struct Case {
    QString text;
    QStringList tokens;
  };
  // Inside quotes, a doubled quote gives one quote, and an unclosed quote runs to the end of the
  // text. Control characters such as \x01 and \x1f separate tokens like spaces do.
  const Case cases[] = {
      {"", {}},
      {" \t\r\n", {}},
      {"lp a.mp4  b.mp4", {"lp", "a.mp4", "b.mp4"}},
      {"\"C:\\Program Files\\lp.exe\" \"a b.mp4\"", {"C:\\Program Files\\lp.exe", "a b.mp4"}},
      {"lp \"say \"\"hi\"\"\"", {"lp", "say \"hi\""}},
      {"lp \"\" x", {"lp", "", "x"}},  // a quoted empty string is an empty token
      {"lp \"open ended", {"lp", "open ended"}},
      {"lp a\"b c", {"lp", "a\"b", "c"}},  // a quote inside a token is kept
      {"lp \"a\"b", {"lp", "a", "b"}},
      {"lp 音楽/曲.mp3", {"lp", "音楽/曲.mp3"}},
      {QString("lp\x01x\x1fy"), {"lp", "x", "y"}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitForwardedText(c.text), c.tokens) << c.text.toStdString();
}

TEST(ForwardedText, JoinSplitsBackWhole) {
  // These arguments cover the hard cases for joining: an empty one, an inner quote, a leading
  // quote, a tab and non-Latin text.
  const QStringList args{"/usr/bin/lorvo-player", "a b.mp4", "", "q\"uote", "\"lead", "/p", "90000", "tab\there",
                         "ソ表.mp3"};
  EXPECT_EQ(SplitForwardedText(JoinForwardedText(args)), args);
}

}  // namespace
}  // namespace lorvo
