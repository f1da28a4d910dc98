#include "settings/ini_file.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace lorvo {
namespace {

TEST(IniFile, ParsesNamesIgnoringCaseAndKeepsOrder) {
  const IniFile ini = IniFile::FromText(
      u"; comment\r\n"
      u"stray=ignored\r\n"
      u"[General]\r\n"
      u"  Volume =  5000 \r\n"
      u"volume=1\r\n"
      u"\r\n"
      u"[Common]\r\nUserMode=1\r\n"
      u"[general]\r\nMute=1\r\n");
  EXPECT_EQ(ini.SectionNames(), (QStringList{"General", "Common"}));
  EXPECT_EQ(ini.KeyNames(u"GENERAL"), (QStringList{"Volume", "Mute"}));
  EXPECT_EQ(ini.ReadInteger(u"general", u"VOLUME", 0), 5000);  // the first occurrence wins
  EXPECT_FALSE(ini.HasSection(u"stray"));
}

TEST(IniFile, ValueEncodings) {
  IniFile ini = IniFile::FromText(
      u"[S]\nDec=-12\nHex=0x1F\nOct=010\nBad=12a\nBig=99999999999\nAllBits=0xFFFFFFFF\n"
      u"Real=1.5\nRealBad=1,5\nText=\"  a \"\"q\"\" \" tail\nBare=plain text\nByte=257\n");
  EXPECT_EQ(ini.ReadInteger(u"S", u"Dec", 0), -12);
  EXPECT_EQ(ini.ReadInteger(u"S", u"Hex", 0), 31);
  EXPECT_EQ(ini.ReadInteger(u"S", u"Oct", 0), 10);  // never octal
  EXPECT_EQ(ini.ReadInteger(u"S", u"Bad", 7), 7);
  EXPECT_EQ(ini.ReadInteger(u"S", u"Big", 7), 7);
  EXPECT_EQ(ini.ReadInteger(u"S", u"AllBits", 7), -1);
  EXPECT_EQ(ini.ReadInteger(u"S", u"Missing", 7), 7);
  EXPECT_DOUBLE_EQ(ini.ReadReal(u"S", u"Real", 0), 1.5);
  EXPECT_DOUBLE_EQ(ini.ReadReal(u"S", u"RealBad", 2.5), 2.5);
  EXPECT_EQ(ini.ReadString(u"S", u"Text", {}), QStringLiteral("  a \"q\" "));
  EXPECT_EQ(ini.ReadString(u"S", u"Bare", {}), QStringLiteral("plain text"));
  EXPECT_EQ(ini.ReadByte(u"S", u"Byte", 0), 1);
  EXPECT_TRUE(ini.ReadBool(u"S", u"Dec", false));
  EXPECT_TRUE(ini.ReadBool(u"S", u"Bad", true));
}

TEST(IniFile, EraseAndRewriteMovesSectionToEnd) {
  IniFile ini;
  ini.WriteBool(u"A", u"x", true);
  ini.WriteInteger(u"B", u"y", 2);
  ini.EraseSection(u"a");
  ini.WriteString(u"A", u"z", QStringLiteral(" q\"x "));
  ini.WriteReal(u"B", u"r", 0.1);
  EXPECT_EQ(ini.ToText(), QStringLiteral("[B]\r\ny=2\r\nr=0.1\r\n\r\n[A]\r\nz=\" q\"\"x \"\r\n\r\n"));
}

TEST(IniFile, SaveAndLoadRoundTripInBothEncodings) {
  test::TempFolder tmp;
  const QString path = tmp.File(QStringLiteral("LorvoPlayer.ini"));
  IniFile ini;
  ini.WriteString(u"General", u"SaveImagePath", QStringLiteral("/home/音楽"));
  ASSERT_TRUE(ini.Save(path));
  EXPECT_FALSE(tmp.Read(path).startsWith("\xEF\xBB\xBF"));
  IniFile back;
  ASSERT_EQ(back.Load(path), IniFile::LoadResult::Loaded);
  EXPECT_EQ(back.ReadString(u"General", u"SaveImagePath", {}), QStringLiteral("/home/音楽"));

  ini.WriteString(u"General", u"SaveImagePath", QStringLiteral("/home/한국"));
  ASSERT_TRUE(ini.Save(path));
  EXPECT_TRUE(tmp.Read(path).startsWith("\xEF\xBB\xBF"));
  ASSERT_EQ(back.Load(path), IniFile::LoadResult::Loaded);
  EXPECT_EQ(back.ReadString(u"General", u"SaveImagePath", {}), QStringLiteral("/home/한국"));

  EXPECT_EQ(back.Load(tmp.File(QStringLiteral("none.ini"))), IniFile::LoadResult::Missing);
  EXPECT_FALSE(ini.Save(tmp.File(QStringLiteral("no/such/folder/x.ini"))));
}

}  // namespace
}  // namespace lorvo
