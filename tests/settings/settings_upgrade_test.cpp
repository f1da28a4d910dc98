#include "settings/settings_upgrade.h"

#include <gtest/gtest.h>

#include "core/text_codec.h"
#include "settings/ini_file.h"
#include "support/temp_folder.h"

namespace lorvo {
namespace {

// A fixed moment handed to the upgrader as its clock, so the Update and Install stamps come out
// the same on every run.
const QDateTime kNow(QDate(2026, 12, 16), QTime(9, 5, 7));

class SettingsUpgradeTest : public ::testing::Test {
 protected:
  // Must stay declared first: members are built in declaration order, and both upgrade_ and path_
  // call tmp_ while being initialised.
  test::TempFolder tmp_;
  // The arguments are the version written into every upgraded file, the folder whose list files
  // get renamed, the clock and the locale used to format the stamps.
  SettingsUpgrade upgrade_{QStringLiteral("3.0.0.0"), tmp_.Path(), [] { return kNow; }, QLocale::c()};
  // Every test saves to this one file; StepsAsTable overwrites it case after case and reads it
  // back after each.
  QString path_ = tmp_.File(QStringLiteral("LorvoPlayer.ini"));
};

// One row of the step table: the whole file before the upgrade, and the text expected after it as
// IniFile::ToText gives it, with CRLF line ends and a blank line closing each section.
struct UpgradeCase {
  const char* name;
  const char16_t* before;
  const char16_t* after;  // without the System time stamp
};

// Files of older versions in, the upgraded text out.
const UpgradeCase kCases[] = {
    {"action renamed in one step, another renamed twice",
     u"[System]\r\nVersion=\"2.5.0.0\"\r\n[ShortCut]\r\nListBoxAction=112\r\nMainMenuAction=113\r\n",
     u"[System]\r\nVersion=\"3.0.0.0\"\r\n\r\n[ShortCut]\r\nListPanelAction=112\r\nAllMenuAction=113\r\n\r\n"},
    {"a chain of three steps",
     u"[System]\r\nVersion=\"2.5.12.0\"\r\n[Button]\r\nItem0=\"DeleteOpenFileAction\"\r\n",
     u"[System]\r\nVersion=\"3.0.0.0\"\r\n\r\n[Button]\r\nItem0=\"RecycleFileAction\"\r\n\r\n"},
    {"from 2.6.0.0 only later steps apply",
     u"[System]\r\nVersion=\"2.6.0.0\"\r\n[Button]\r\nItem0=\"DeleteOpenFileAction\"\r\nItem1=\"DeleteAction\"\r\n",
     u"[System]\r\nVersion=\"3.0.0.0\"\r\n\r\n[Button]\r\nItem0=\"DeleteOpenFileAction\"\r\nItem1=\"RecycleFileAction\"\r\n\r\n"},
    {"display font sizes shrink by 1.5, halves to even",
     u"[System]\r\nVersion=\"2.5.9.0\"\r\n[Control]\r\nDisplayFontSize=15\r\n[A]\r\nDisplayFontSize=21\r\n",
     u"[System]\r\nVersion=\"3.0.0.0\"\r\n\r\n[Control]\r\nDisplayFontSize=10\r\n\r\n[A]\r\nDisplayFontSize=21\r\n\r\n"},
    {"display font size 3", u"[System]\r\nVersion=\"2.5.9.0\"\r\n[Control]\r\nDisplayFontSize=3\r\n",
     u"[System]\r\nVersion=\"3.0.0.0\"\r\n\r\n[Control]\r\nDisplayFontSize=2\r\n\r\n"},
    {"display font size -1 counts as absent", u"[System]\r\nVersion=\"2.5.9.0\"\r\n[Control]\r\nDisplayFontSize=-1\r\n",
     u"[System]\r\nVersion=\"3.0.0.0\"\r\n\r\n[Control]\r\nDisplayFontSize=-1\r\n\r\n"},
    {"replacement by substring, anywhere, ignoring case",
     u"[System]\r\nVersion=\"2.7.7.0\"\r\n[Mouse]\r\nMyStepAction=\"backstepaction\"\r\n[stepaction]\r\nx=1\r\n",
     u"[System]\r\nVersion=\"3.0.0.0\"\r\n\r\n[Mouse]\r\nMyFrameForwardAction=\"backFrameForwardAction\"\r\n\r\n"
     u"[FrameForwardAction]\r\nx=1\r\n\r\n"},
    {"double-click gestures change only as whole values",
     u"[System]\r\nVersion=\"2.5.6.0\"\r\n[Mouse]\r\nA=\"LD\"\r\nB=\"S+LD\"\r\nC=\"x2d\"\r\nD=\"RD\"\r\n",
     u"[System]\r\nVersion=\"3.0.0.0\"\r\n\r\n[Mouse]\r\nA=\"LL\"\r\nB=\"S+LD\"\r\nC=\"X2X2\"\r\nD=\"RR\"\r\n\r\n"},
    {"tray items renumbered, track bar style recoded",
     u"[System]\r\nVersion=\"2.6.4.0\"\r\n[NotifyIcon]\r\nItem3=a\r\nItem4=b\r\nItem5=c\r\nItem6=d\r\nItem7=e\r\nItem8=f\r\n"
     u"Item9=g\r\n",
     u"[System]\r\nVersion=\"3.0.0.0\"\r\n\r\n[NotifyIcon]\r\nItem3=\"\"\r\nItem4=\"\"\r\nItem5=\"a\"\r\nItem6=\"b\"\r\n"
     u"Item7=\"c\"\r\nItem8=f\r\nItem9=g\r\nItem11=\"e\"\r\nItem10=\"d\"\r\n\r\n[Control]\r\nTrackBarStyle=0\r\n\r\n"},
    {"track bar style 0 becomes 2",
     u"[System]\r\nVersion=\"2.7.0.0\"\r\n[Control]\r\nTrackBarStyle=0\r\n[NotifyIcon]\r\nItem3=a\r\n",
     u"[System]\r\nVersion=\"3.0.0.0\"\r\n\r\n[Control]\r\nTrackBarStyle=2\r\n\r\n[NotifyIcon]\r\nItem3=a\r\n\r\n"},
    {"track bar style 2 becomes 0, others stay",
     u"[System]\r\nVersion=\"2.7.0.0\"\r\n[Control]\r\nTrackBarStyle=2\r\n[NotifyIcon]\r\n",
     u"[System]\r\nVersion=\"3.0.0.0\"\r\n\r\n[Control]\r\nTrackBarStyle=0\r\n\r\n[NotifyIcon]\r\n\r\n"},
    {"track bar style kept without a tray section", u"[System]\r\nVersion=\"2.7.0.0\"\r\n[Control]\r\nTrackBarStyle=0\r\n",
     u"[System]\r\nVersion=\"3.0.0.0\"\r\n\r\n[Control]\r\nTrackBarStyle=0\r\n\r\n"},
    {"fourteen file type lists become four",
     u"[System]\r\nVersion=\"2.7.13.0\"\r\n[FileExt]\r\nItem0=\".avi,.mpg\"\r\nItem1=.wmv\r\nItem2=.mp3\r\nItem3=.asf\r\n"
     u"Item4=.wav\r\nItem5=\"\"\r\nItem6=.wma\r\nItem7=.mid\r\nItem8=\"\"\"a b\"\",.mov\"\r\nItem9=.ogg\r\nItem10=.aac\r\n"
     u"Item11=\".jpg  .png\"\r\nItem12=\".m3u,,.pls\"\r\nItem13=.mkv\r\n[Search]\r\nx=1\r\n[Application]\r\ny=2\r\n"
     u"[General]\r\nExcludeText=\"a\"\r\n",
     u"[System]\r\nVersion=\"3.0.0.0\"\r\n\r\n[FileExt]\r\nItem0=\".avi,.mpg,.wmv,.asf,\"\"a b\"\",.mov,.mkv\"\r\n"
     u"Item1=\".mp3,.wav,.wma,.mid,.ogg,.aac\"\r\nItem2=\".jpg,.png\"\r\nItem3=\".m3u,.pls\"\r\nItem4=.wav\r\n"
     u"Item5=\"\"\r\nItem6=.wma\r\nItem7=.mid\r\nItem8=\"\"\"a b\"\",.mov\"\r\nItem9=.ogg\r\nItem10=.aac\r\n"
     u"Item11=\".jpg  .png\"\r\nItem12=\".m3u,,.pls\"\r\nItem13=.mkv\r\n\r\n[General]\r\nExcludeFilter=\"a\"\r\n\r\n"},
    {"old section and key names",
     u"[System]\r\nVersion=\"2.7.5.2\"\r\n[Ext]\r\nItem0=.avi\r\n[General]\r\nAutoSound=1\r\nAutoDisplay=0\r\n",
     u"[System]\r\nVersion=\"3.0.0.0\"\r\n\r\n[FileExt]\r\nItem0=.avi\r\n\r\n[General]\r\nResetSound=1\r\nVideoMode=0\r\n\r\n"},
    {"file type lists without Item13 stay",
     u"[System]\r\nVersion=\"2.7.13.0\"\r\n[FileExt]\r\nItem0=.avi\r\nItem1=.mp3\r\n",
     u"[System]\r\nVersion=\"3.0.0.0\"\r\n\r\n[FileExt]\r\nItem0=.avi\r\nItem1=.mp3\r\n\r\n"},
    {"the old play mode gives way to the new default",
     u"[System]\r\nVersion=\"2.8.3.156\"\r\n[General]\r\nPlayMode=0\r\nAutoListPanel=1\r\n",
     u"[System]\r\nVersion=\"3.0.0.0\"\r\n\r\n[General]\r\nListPanelHide=1\r\n\r\n"},
    {"a newer file runs no step", u"[System]\r\nVersion=\"3.1\"\r\n[ShortCut]\r\nListBoxAction=112\r\n",
     u"[System]\r\nVersion=\"3.0.0.0\"\r\n\r\n[ShortCut]\r\nListBoxAction=112\r\n\r\n"},
};

TEST_F(SettingsUpgradeTest, StepsAsTable) {
  for (const UpgradeCase& c : kCases) {
    IniFile ini = IniFile::FromText(c.before);
    EXPECT_TRUE(upgrade_.UpgradeSettings(ini, path_)) << c.name;
    // Matched by prefix only; the check fixes just the part the C locale produces from kNow's date
    // and time.
    EXPECT_TRUE(ini.ReadString(u"System", u"Update", {}).startsWith(QStringLiteral("16 Dec 2026 09:05:07"))) << c.name;
    EXPECT_FALSE(ini.HasKey(u"System", u"Install")) << c.name;
    // What was written is what stays in memory.
    EXPECT_EQ(DecodeStoredText(tmp_.Read(path_)), ini.ToText()) << c.name;
    // Update varies with the clock, so it is removed before the whole text is compared.
    ini.DeleteKey(u"System", u"Update");
    EXPECT_EQ(ini.ToText().toStdString(), QString::fromUtf16(c.after).toStdString()) << c.name;
  }
}

// With no Version anywhere, the stored version is lower than every step, so all steps run.
// PlayMode is dropped, SnapForm becomes Snap, and the two shortcut keys are renamed in place,
// keeping their order. Such a file gets an Install stamp instead of Update.
TEST_F(SettingsUpgradeTest, FileWithoutVersionRunsEveryStepAndGetsInstall) {
  IniFile ini = IniFile::FromText(
      u"[General]\r\nPlayMode=1\r\nSnapForm=1\r\n[ShortCut]\r\nSystemLogoffAction=1\r\nListBoxAction=2\r\n");
  ASSERT_TRUE(upgrade_.UpgradeSettings(ini, path_));
  EXPECT_FALSE(ini.HasKey(u"General", u"PlayMode"));
  EXPECT_TRUE(ini.HasKey(u"General", u"Snap"));
  EXPECT_EQ(ini.KeyNames(u"ShortCut"), (QStringList{"LogoffAction", "ListPanelAction"}));
  EXPECT_EQ(ini.ReadString(u"System", u"Version", {}), QStringLiteral("3.0.0.0"));
  EXPECT_TRUE(ini.ReadString(u"System", u"Install", {}).startsWith(QStringLiteral("16 Dec 2026 09:05:07")));
  EXPECT_FALSE(ini.HasKey(u"System", u"Update"));
  // Stamped: the next load changes nothing.
  const QString once = ini.ToText();
  EXPECT_FALSE(upgrade_.UpgradeSettings(ini, path_));
  EXPECT_EQ(ini.ToText(), once);
}

TEST_F(SettingsUpgradeTest, OldVersionSectionIsTheStoredVersion) {
  IniFile ini = IniFile::FromText(u"[Version]\r\nVersion=2.9.0.0\r\n[General]\r\nPlayMode=1\r\nAutoRate=1\r\n");
  ASSERT_TRUE(upgrade_.UpgradeSettings(ini, path_));
  EXPECT_FALSE(ini.HasSection(u"Version"));
  EXPECT_FALSE(ini.HasKey(u"General", u"PlayMode"));  // 2.9.0.157 applies
  EXPECT_TRUE(ini.HasKey(u"General", u"AutoRate"));   // 2.7.6.0 does not
  EXPECT_TRUE(ini.HasKey(u"System", u"Update"));
  EXPECT_FALSE(ini.HasKey(u"System", u"Install"));
}

// Spaces around the key still read as the current version, so nothing changes. Comparing the
// file's raw bytes with what was written shows it was not saved again.
TEST_F(SettingsUpgradeTest, CurrentFileIsNeitherChangedNorWritten) {
  const QByteArray odd = "[System]\r\n Version = \"3.0.0.0\"\r\n[ShortCut]\r\nListBoxAction=1\r\n";
  tmp_.Write(QStringLiteral("LorvoPlayer.ini"), odd);
  IniFile ini;
  ASSERT_EQ(ini.Load(path_), IniFile::LoadResult::Loaded);
  const QString before = ini.ToText();
  EXPECT_FALSE(upgrade_.UpgradeSettings(ini, path_));
  EXPECT_EQ(ini.ToText(), before);
  EXPECT_EQ(tmp_.Read(path_), odd);
}

// The target lies in a folder that does not exist, so saving cannot succeed. The upgrade still
// reports a change and keeps its in-memory result, with AutoColor renamed to ResetColor.
TEST_F(SettingsUpgradeTest, FailedWriteIsIgnored) {
  IniFile ini = IniFile::FromText(u"[System]\r\nVersion=\"2.7.0.0\"\r\n[General]\r\nAutoColor=1\r\n");
  EXPECT_TRUE(upgrade_.UpgradeSettings(ini, tmp_.File(QStringLiteral("missing/LorvoPlayer.ini"))));
  EXPECT_TRUE(ini.ReadBool(u"General", u"ResetColor", false));
}

TEST_F(SettingsUpgradeTest, OldListsAreRenamedWithoutReplacingNewOnes) {
  tmp_.Write(QStringLiteral("Favorite.m3u"), "fav");
  tmp_.Write(QStringLiteral("History.m3u"), "old history");
  tmp_.Write(QStringLiteral("History.his"), "new history");
  IniFile ini = IniFile::FromText(u"[System]\r\nVersion=\"2.7.13.0\"\r\n");
  ASSERT_TRUE(upgrade_.UpgradeSettings(ini, path_));
  EXPECT_FALSE(QFile::exists(tmp_.File(QStringLiteral("Favorite.m3u"))));
  EXPECT_EQ(tmp_.Read(QStringLiteral("Favorite.bmk")), QByteArray("fav"));
  EXPECT_EQ(tmp_.Read(QStringLiteral("History.m3u")), QByteArray("old history"));
  EXPECT_EQ(tmp_.Read(QStringLiteral("History.his")), QByteArray("new history"));
}

TEST(SettingsUpgrade, VersionOrder) {
  const struct {
    const char16_t* a;
    const char16_t* b;
    int order;
  } cases[] = {
      {u"2.10.0.0", u"2.9.0.0", 1}, {u"2.6", u"2.6.0.0", 0},        {u"", u"2.5.7.0", -1},
      {u"x.1", u"0.1", 0},          {u"2.7.16.14", u"2.7.16.140", -1}, {u"3.0.0.0", u"2.9.0.157", 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SettingsUpgrade::CompareVersions(c.a, c.b), c.order)
        << QString::fromUtf16(c.a).toStdString() << " vs " << QString::fromUtf16(c.b).toStdString();
}

}  // namespace
}  // namespace lorvo
