/*
 * Checks the tray tooltip text built from a track's state number, title, artist and position, in
 * single-line and multi-line form. Each case passes Shorten, which wraps every part the tooltip
 * fits in angle brackets. The expected strings therefore show exactly which parts went through the
 * fitting function and which were left as they are.
 */
#include "app/tray_tooltip.h"

#include <gtest/gtest.h>

namespace lorvo {
namespace {

// Marks what was shortened, so the test sees which parts are fitted.
QString Shorten(const QString& text) { return QLatin1Char('<') + text + QLatin1Char('>'); }

// States 0 and 9 give the bare program name, with nothing fitted. With an empty title, the program
// name is fitted in the title's place. A bracketed suffix carries the state text or the position.
TEST(TrayTooltipTest, SingleLineByState) {
  struct Case {
    TrayTrack track;
    const char* text;
  } const cases[] = {
      {{0, "曲", "歌手", "00:01/00:05"}, "Lorvo Player"},
      {{1, "曲", "", ""}, "<曲> [再生開始...]"},
      {{2, "曲", "", ""}, "<曲> [再生準備完了]"},
      {{3, "曲", "", ""}, "<曲> [再生エラー]"},
      {{6, "曲", "歌手", "00:01/00:05"}, "<歌手 - 曲> [00:01/00:05]"},
      {{5, "曲", "", "00:01/00:05"}, "<曲> [00:01/00:05]"},
      {{4, "", "歌手", "00:00/00:05"}, "<Lorvo Player> [00:00/00:05]"},
      {{9, "曲", "", ""}, "Lorvo Player"},
  };
  for (const Case& c : cases) EXPECT_EQ(TrayTooltipText(false, c.track, Shorten), QString::fromUtf8(c.text));
}

// In multi-line form each labelled line is fitted on its own. The error case shows no artist line
// even though an artist is given. Only the cases given a position get a position line.
TEST(TrayTooltipTest, MultiLineFitsEachLine) {
  struct Case {
    TrayTrack track;
    const char* text;
  } const cases[] = {
      {{0, "曲", "", ""}, "Lorvo Player"},
      {{1, "曲", "", ""}, "<タイトル: 曲>\n<状態: 再生開始...>"},
      {{3, "曲", "歌手", ""}, "<タイトル: 曲>\n<状態: 再生エラー>"},
      {{6, "曲", "歌手", "00:01/00:05"}, "<タイトル: 曲>\n<アーティスト: 歌手>\n<状態: 再生中>\n<位置: 00:01/00:05>"},
      {{5, "曲", "", "00:01/00:05"}, "<タイトル: 曲>\n<状態: 一時停止>\n<位置: 00:01/00:05>"},
      {{4, "曲", "", "00:00/00:05"}, "<タイトル: 曲>\n<状態: 停止>\n<位置: 00:00/00:05>"},
  };
  for (const Case& c : cases) EXPECT_EQ(TrayTooltipText(true, c.track, Shorten), QString::fromUtf8(c.text));
}

}  // namespace
}  // namespace lorvo
