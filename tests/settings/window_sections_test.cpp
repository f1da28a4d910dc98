// The window's sections: its state and its look and layout.
#include <gtest/gtest.h>

#include "section_files.h"
#include "settings/control_section.h"
#include "settings/window_section.h"

namespace lorvo {
namespace {

using test::Ini;
using test::SectionText;

// Only the control font name and the bounds are set, so every other line shows a default; the
// expected text pins down both the defaults and the key order.
TEST(ControlSection, WritesEveryKeyInItsOrderWithTheDefaults) {
  ControlSettings values;
  values.ControlFont.Name = QStringLiteral("ＭＳ Ｐゴシック");
  values.Left = 10;
  values.Top = -20;
  values.Width = 640;
  values.Height = 480;
  IniFile ini;
  ControlSection(values).Write(ini);
  QString expected = QStringLiteral(
      "[Control]\n"
      "StartPosition=1\nLeft=10\nTop=-20\nWidth=640\nHeight=480\nBorderStyle=0\n"
      "ControlFontName=\"ＭＳ Ｐゴシック\"\nControlFontSize=9\nControlFontColor=-2147483640\n"
      "ControlFontStyle=0\nControlFontCharset=128\n"
      "OsdFontName=\"\"\nOsdFontSize=12\nOsdFontColor=16777215\nOsdFontStyle=0\nOsdFontCharset=128\n"
      "TitleFontName=\"\"\nTitleFontSize=14\nTitleFontColor=16777215\nTitleFontStyle=1\nTitleFontCharset=128\n"
      "SubTitleFontName=\"\"\nSubTitleFontSize=9\nSubTitleFontColor=16777215\nSubTitleFontStyle=0\n"
      "SubTitleFontCharset=128\n"
      "InfoFontName=\"\"\nInfoFontSize=9\nInfoFontColor=16777215\nInfoFontStyle=0\nInfoFontCharset=128\n"
      "HotFontColor=-2147483635\nDisableFontColor=-2147483631\nSubFontColor=-2147483631\n"
      "ControlColor=-2147483643\nDisplayColor=0\nOsdColor=0\n"
      "MainMenuPanelVisible=0\nStatusBarVisible=1\nListPanelWidth=300\nListPanelAlign=3\nListPanelVisible=0\n"
      "ListButtonPanelVisible=1\nSubBoxPanelVisible=1\nTitleBar=1\nLargeButton=0\n");
  // Five bands, each with an ID equal to its position. arg fills every %1 with n before %2 gets
  // the break flag, so n = 3 gives CoolBarBand3ID=3 and CoolBarBand3Break=0, the only band without
  // a break.
  for (int n = 0; n < 5; ++n)
    expected += QStringLiteral("CoolBarBand%1ID=%1\nCoolBarBand%1Break=%2\nCoolBarBand%1Visible=1\nCoolBarBand%1Width=0\n")
                    .arg(n)
                    .arg(n == 3 ? 0 : 1);
  expected += QStringLiteral(
      "CoolBarAlign=1\nCoolBarFixed=0\nFullDisplay=0\nListPanelHide=0\nCoolBarHide=0\nTimeMode=2\n"
      "TrackBarStyle=0\nMenuOwnerDraw=1\nShowTrackInfo=1\n\n");
  EXPECT_EQ(SectionText(ini, QStringLiteral("Control")), expected);
}

// Moves a value off its default in every group, including a negative font size, two style flags at
// once and a reordered band list, so a key read into the wrong field fails the comparison.
TEST(ControlSection, EveryValueSurvivesARoundTrip) {
  ControlSettings values;
  values.StartPosition = 2;
  values.Left = -1920;
  values.BorderStyle = 1;
  values.OsdFont = {QStringLiteral("Noto Sans CJK JP"), -16, 0x123456, kFontItalic | kFontStrikeOut, 1};
  values.HotFontColor = 0x00FF00;
  values.DisplayColor = SystemColor(15);
  values.MainMenuPanelVisible = true;
  values.StatusBarVisible = false;
  values.ListPanelWidth = 123;
  values.ListPanelAlign = kAlignRight;
  values.ListPanelVisible = true;
  values.TitleBar = false;
  values.Bands = {CoolBand{4, true, false, 200}, CoolBand{0, false, true, 0}, CoolBand{2, true, true, 50},
                  CoolBand{1, true, true, 0}, CoolBand{3, false, false, 0}};
  values.CoolBarAlign = 2;
  values.FullDisplay = values.ListPanelHide = values.CoolBarHide = true;
  values.TimeMode = 4;
  values.TrackBarStyle = 2;
  values.MenuOwnerDraw = values.ShowTrackInfo = false;
  IniFile ini;
  ControlSection(values).Write(ini);
  ControlSettings read;
  ASSERT_TRUE(ControlSection(read).Read(ini));
  EXPECT_EQ(read, values);
}

// Without a [Control] section, Read returns false and changes nothing. In the section, a value
// that is no integer (abc, an empty text, 12.5) keeps what was there. Byte-sized keys keep their
// low 8 bits, so 260 gives 4 and -1 gives 255.
TEST(ControlSection, MissingOrGarbledKeysKeepTheCurrentValues) {
  ControlSettings values;
  EXPECT_FALSE(ControlSection(values).Read(Ini("[Other]\nWidth=5\n")));
  EXPECT_EQ(values, ControlSettings());

  values.Width = 700;
  ASSERT_TRUE(ControlSection(values).Read(Ini("[Control]\nWidth=abc\nHeight=\nListPanelAlign=260\n"
                                                 "OsdFontSize=12.5\nStatusBarVisible=0\nTimeMode=-1\n")));
  ControlSettings expected;
  expected.Width = 700;
  expected.ListPanelAlign = 4;  // only the low 8 bits of a byte count
  expected.StatusBarVisible = false;
  expected.TimeMode = 255;
  EXPECT_EQ(values, expected);
}

// Positions are handled from 0 to 4, each taking out the named band and inserting it there. In the
// second case, band 3 goes to the front, giving 3 0 1 2 4, then position 1 gives 3 1 0 2 4 and
// position 2 gives 3 1 2 0 4. Position 3 takes band 3 from the front, giving 1 2 0 3 4. Band 2
// carries its width of 30 to position 1.
TEST(ControlSection, BandsMoveToThePositionsThatNameThem) {
  // Band 2 starts with a fixed width of 30.
  const struct {
    const char* lines;
    std::array<int, 5> order;
    std::array<int, 5> widths;
  } cases[] = {
      // Positions are read in turn: band 3 goes first, the others follow in order.
      {"CoolBarBand0ID=3\nCoolBarBand1ID=0\nCoolBarBand1Width=80\nCoolBarBand2ID=1\nCoolBarBand3ID=2\n"
       "CoolBarBand4ID=4\n",
       {3, 0, 1, 2, 4}, {0, 80, 0, 30, 0}},
      // A missing identity means the band of the position's own number, which
      // then moves there in turn.
      {"CoolBarBand0ID=3\n", {1, 2, 0, 3, 4}, {0, 30, 0, 0, 0}},
      {"CoolBarBand0ID=4\nCoolBarBand1ID=3\nCoolBarBand2ID=2\nCoolBarBand3ID=1\nCoolBarBand4ID=0\n",
       {4, 3, 2, 1, 0}, {0, 0, 30, 0, 0}},
      // An identity that is no band leaves the position alone, and its other
      // keys are not read.
      {"CoolBarBand1ID=9\nCoolBarBand1Width=55\nCoolBarBand2ID=-1\n", {0, 1, 2, 3, 4}, {0, 0, 30, 0, 0}},
      // A width of 0 or less keeps the band's own.
      {"CoolBarBand2Width=-5\n", {0, 1, 2, 3, 4}, {0, 0, 30, 0, 0}},
  };
  for (const auto& c : cases) {
    ControlSettings values;
    values.Bands[2].Width = 30;
    ASSERT_TRUE(ControlSection(values).Read(Ini((std::string("[Control]\n") + c.lines).c_str())));
    for (int n = 0; n < 5; ++n) {
      EXPECT_EQ(values.Bands[n].ID, c.order[n]) << c.lines << " position " << n;
      EXPECT_EQ(values.Bands[n].Width, c.widths[n]) << c.lines << " position " << n;
    }
  }
}

// A WindowState key in another section does not count. In [Window] both keys are read, and an
// unreadable WindowState keeps the current 1.
TEST(WindowSection, RoundTripAndDefaults) {
  WindowSettings values;
  EXPECT_FALSE(WindowSection(values).Read(Ini("[Control]\nWindowState=2\n")));
  ASSERT_TRUE(WindowSection(values).Read(Ini("[Window]\nWindowState=2\nFullScreen=1\n")));
  EXPECT_EQ(values, (WindowSettings{2, true}));
  IniFile ini;
  WindowSection(values).Write(ini);
  EXPECT_EQ(SectionText(ini, QStringLiteral("Window")), QStringLiteral("[Window]\nWindowState=2\nFullScreen=1\n\n"));
  WindowSettings garbled{1, false};
  ASSERT_TRUE(WindowSection(garbled).Read(Ini("[Window]\nWindowState=max\n")));
  EXPECT_EQ(garbled, (WindowSettings{1, false}));
}

}  // namespace
}  // namespace lorvo
