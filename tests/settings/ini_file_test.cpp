/*
 * Tests IniFile, the in-memory model of a settings file. FromText parses text into ordered
 * sections and keys. The typed Read methods parse values and fall back to a default, the Write
 * methods and EraseSection edit the model, and ToText renders it. Save and Load move it to and
 * from disk, and the tests check which encoding Save picks. Other tests cover the strict number
 * parsers, the refusal to replace a read-only file, and a Save interrupted by SIGKILL in a forked
 * child.
 */
#include "settings/ini_file.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "support/temp_folder.h"

namespace lorvo {
namespace {

// Names match regardless of case. A repeated section merges into the first and keeps the first
// spelling of its name, a repeated key keeps its first value, and lines before any section header
// are dropped.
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
  // Mute from the second [general] header joins General after Volume, and the repeated volume adds
  // no second key.
  EXPECT_EQ(ini.KeyNames(u"GENERAL"), (QStringList{"Volume", "Mute"}));
  EXPECT_EQ(ini.ReadInteger(u"general", u"VOLUME", 0), 5000);  // the first occurrence wins
  EXPECT_FALSE(ini.HasSection(u"stray"));
}

// A value that fails to parse, or an integer outside the 32-bit range, returns the default.
// ReadByte keeps the low 8 bits, so 257 gives 1.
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
  // Inside the quotes, blanks are kept and each doubled quote becomes one. The text after the
  // closing quote is ignored.
  EXPECT_EQ(ini.ReadString(u"S", u"Text", {}), QStringLiteral("  a \"q\" "));
  EXPECT_EQ(ini.ReadString(u"S", u"Bare", {}), QStringLiteral("plain text"));
  EXPECT_EQ(ini.ReadByte(u"S", u"Byte", 0), 1);
  // Any nonzero integer reads as true. A non-integer such as 12a returns the default given.
  EXPECT_TRUE(ini.ReadBool(u"S", u"Dec", false));
  EXPECT_TRUE(ini.ReadBool(u"S", u"Bad", true));
}

// EraseSection matches the name regardless of case, and writing to A afterwards recreates it at
// the end. WriteString quotes the value and doubles the quote inside it.
TEST(IniFile, EraseAndRewriteMovesSectionToEnd) {
  IniFile ini;
  ini.WriteBool(u"A", u"x", true);
  ini.WriteInteger(u"B", u"y", 2);
  ini.EraseSection(u"a");
  ini.WriteString(u"A", u"z", QStringLiteral(" q\"x "));
  ini.WriteReal(u"B", u"r", 0.1);
  EXPECT_EQ(ini.ToText(), QStringLiteral("[B]\r\ny=2\r\nr=0.1\r\n\r\n[A]\r\nz=\" q\"\"x \"\r\n\r\n"));
}

// When every character fits code page 932, Save writes no UTF-8 mark. The Hangul path does not
// fit, so it is saved as UTF-8 with the mark, and both forms load back unchanged.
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

  // A file that does not exist loads as Missing, and Save fails when the target folder does not
  // exist.
  EXPECT_EQ(back.Load(tmp.File(QStringLiteral("none.ini"))), IniFile::LoadResult::Missing);
  EXPECT_FALSE(ini.Save(tmp.File(QStringLiteral("no/such/folder/x.ini"))));
}

// CR, LF and CR LF all end a line. Tabs are trimmed around values and around section headers,
// while U+3000 and U+00A0 count as part of a value.
TEST(IniFile, TrimsOnlyBlanksAndAcceptsAnyLineEnd) {
  // An ideographic space is part of a value; tabs and other control
  // characters around it are blanks.
  const IniFile ini = IniFile::FromText(
      u"[S]\rA=\u3000title\u3000\t\nB = 1 \r\n\t[T] \rC=\u00A0x\n");
  EXPECT_EQ(ini.ReadString(u"S", u"A", {}), QStringLiteral("\u3000title\u3000"));
  EXPECT_EQ(ini.ReadInteger(u"S", u"B", 0), 1);
  EXPECT_EQ(ini.ReadString(u"T", u"C", {}), QStringLiteral("\u00A0x"));
}

// ParseInteger accepts an optional sign and then decimal digits or 0x hex. Decimal must fit a
// signed 32-bit int, while hex may go up to 0xFFFFFFFF. Inner blanks, full-width digits and other
// prefixes are rejected.
TEST(IniFile, NumbersAreStrict) {
  const struct {
    const char16_t* text;
    std::optional<int> value;
  } integers[] = {
      {u"+7", 7},          {u"-2147483648", -2147483648}, {u"2147483648", std::nullopt},
      {u"0X1f", 31},       {u"0x", std::nullopt},         {u"0x0x10", std::nullopt},
      {u"- 5", std::nullopt}, {u"\uFF11", std::nullopt},   {u"1 2", std::nullopt},
      {u"-0x80000000", -2147483648}, {u"0x100000000", std::nullopt}, {u"$10", std::nullopt},
  };
  for (const auto& c : integers) EXPECT_EQ(IniFile::ParseInteger(c.text), c.value) << QString::fromUtf16(c.text).toStdString();
  const struct {
    const char16_t* text;
    std::optional<double> value;
  } reals[] = {
      {u"1.5", 1.5},         {u"+1.5", 1.5},           {u"-.5", -0.5},          {u"1e-7", 1e-7},
      {u"1,5", std::nullopt}, {u"1 000", std::nullopt}, {u"inf", std::nullopt},  {u"NaN", std::nullopt},
      {u"1e999", std::nullopt}, {u"+-1", std::nullopt}, {u"0x10", std::nullopt}, {u"", std::nullopt},
  };
  for (const auto& c : reals) EXPECT_EQ(IniFile::ParseReal(c.text), c.value) << QString::fromUtf16(c.text).toStdString();
  EXPECT_EQ(IniFile::RealText(0.0000001), QStringLiteral("1e-07"));
  // 0.1 + 0.2 is 0.30000000000000004 as a double. Printed with 15 significant digits it reads back
  // as exactly 0.3.
  EXPECT_EQ(IniFile::ParseReal(IniFile::RealText(0.1 + 0.2)), 0.3);  // 15 digits
}

// Save fails on a file with no write permission and leaves its bytes unchanged.
TEST(IniFile, ReadOnlyFileIsNotReplaced) {
  test::TempFolder tmp;
  const QString path = tmp.Write(QStringLiteral("LorvoPlayer.ini"), "[General]\r\nVolume=1\r\n");
  QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
  IniFile ini;
  ini.WriteInteger(u"General", u"Volume", 2);
  EXPECT_FALSE(ini.Save(path));
  EXPECT_EQ(tmp.Read(path), QByteArray("[General]\r\nVolume=1\r\n"));
}

// The child saves the two versions in a loop until it is killed, after 30, 47, 64, 81 and 98 ms in
// turn. Each time the file must then equal one whole version, so Save must never leave a partly
// written or mixed file.
TEST(IniFile, ProcessKilledWhileSavingLeavesOldOrNewFile) {
  test::TempFolder tmp;
  const QString path = tmp.File(QStringLiteral("LorvoPlayer.ini"));
  // Two large versions of the file, so a kill is likely to land mid-write.
  IniFile first;
  IniFile second;
  for (int i = 0; i < 20000; ++i) {
    first.WriteString(u"History", QStringLiteral("Item%1").arg(i), QStringLiteral("/media/一/%1.mkv").arg(i));
    second.WriteString(u"History", QStringLiteral("Item%1").arg(i), QStringLiteral("/media/二/%1.mkv").arg(i));
  }
  ASSERT_TRUE(first.Save(path));
  const QByteArray old = tmp.Read(path);
  ASSERT_TRUE(second.Save(path));
  const QByteArray fresh = tmp.Read(path);
  for (int round = 0; round < 5; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child never leaves this loop; only SIGKILL ends it, so it never reaches the test's own
    // checks.
    if (child == 0) {
      for (;;) {
        first.Save(path);
        second.Save(path);
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(30 + 17 * round));
    kill(child, SIGKILL);
    int status = 0;
    // Waiting for the child ensures it has stopped before the file is read.
    waitpid(child, &status, 0);
    const QByteArray now = tmp.Read(path);
    EXPECT_TRUE(now == old || now == fresh) << "round " << round << ": " << now.size() << " bytes";
  }
}

}  // namespace
}  // namespace lorvo
