/*
 * Tests the General settings section, checking the text it writes, the values it reads back and
 * the order in which it reports groups of keys. WriteGeneral renders a GeneralSettings into an
 * IniFile. ReadGeneral fills a GeneralSettings from one and reports each group of keys to an
 * optional GeneralSettingsTarget. GeneralSection ties both to a file on disk. RecordingTarget
 * stands in for the owner of the settings: it logs every group applied with a snapshot of the
 * values, and it supplies Volume when the settings are written. The tests pin the written defaults
 * and key order, how values are parsed and clamped, the color-index rule, the order of groups, and
 * how unknown sections survive a round trip through a file.
 */
#include "settings/general_section.h"

#include <gtest/gtest.h>

#include "core/text_codec.h"
#include "settings/ini_file.h"
#include "support/temp_folder.h"

namespace lorvo {
namespace {

// Every key with its initial value, in the written order.
const char kDefaultGeneral[] =
    "[General]\r\n"
      "RestoreWindow=1\r\n"
      "RestorePlayList=1\r\n"
      "RestorePlayState=1\r\n"
      "RestoreSearch=1\r\n"
      "RestoreHistory=1\r\n"
      "ForcePlay=1\r\n"
      "HistoryMax=1000\r\n"
      "MultipleInstances=0\r\n"
      "MinToTray=0\r\n"
      "Snap=0\r\n"
      "SafeInner=1\r\n"
      "ControlForm=1\r\n"
      "BalloonHint=0\r\n"
      "MultiLineHint=0\r\n"
      "AudioInfo=1\r\n"
      "OsdMode=2\r\n"
      "FullScreenOption=3\r\n"
      "AutoRestore=1\r\n"
      "AutoSave=0\r\n"
      "AutoAddType=1\r\n"
      "AutoStayOnTop=0\r\n"
      "StayOnTop=0\r\n"
      "ResumeMode=2\r\n"
      "FindDirectory=1\r\n"
      "FindSameType=1\r\n"
      "FindLevel=3\r\n"
      "ExcludeFilter=\"\"\r\n"
      "RelativePath=0\r\n"
      "ShowExt=1\r\n"
      "SortCompare=1\r\n"
      "MouseMargin=5\r\n"
      "MouseWaitTime=500\r\n"
      "WheelMode=0\r\n"
      "CursorMode=2\r\n"
      "MultiMediaKey=2\r\n"
      "SeekMode=1\r\n"
      "StepSlow=-1\r\n"
      "StepMedium=5000\r\n"
      "StepFast=30000\r\n"
      "ImageDuration=0\r\n"
      "ResizeImage=0\r\n"
      "RenderingMode=1\r\n"
      "VideoRenderer=5\r\n"
      "AudioRenderer=\"\"\r\n"
      "SampleGrabber=1\r\n"
      "SaveImagePath=\"\"\r\n"
      "SaveImageExt=\".jpg\"\r\n"
      "PlayMode=3\r\n"
      "SelectRepeat=1\r\n"
      "AutoSizeForm=0\r\n"
      "ResizeCenter=1\r\n"
      "VideoMode=2\r\n"
      "Volume=10000\r\n"
      "Balance=0\r\n"
      "Mute=0\r\n"
      "AutoUnmute=0\r\n"
      "StepVolume=500\r\n"
      "ResetSound=0\r\n"
      "Rate=1\r\n"
      "ResetRate=0\r\n"
      "SortReversedFilePath=0\r\n"
      "SortReversedFileName=0\r\n"
      "SortReversedFileType=0\r\n"
      "SortReversedFileSize=0\r\n"
      "SortReversedFileTime=0\r\n"
      "SortMode=0\r\n"
      "Zoom=1\r\n"
      "ZoomStretch=1\r\n"
      "VideoPosX=0.5\r\n"
      "VideoPosY=0.5\r\n"
      "AspectX=-1\r\n"
      "AspectY=-1\r\n"
      "CustomAspectX=1\r\n"
      "CustomAspectY=1\r\n"
      "AspectVideo=1\r\n"
      "DisableSaver=1\r\n"
      "DisablePower=1\r\n"
      "Priority=2\r\n"
      "ResetColor=0\r\n"
      "ColorIndex=-1\r\n"
      "Brightness=0\r\n"
      "Contrast=5000\r\n"
      "Hue=0\r\n"
      "Saturation=5000\r\n"
      "Color0Brightness=-811\r\n"
      "Color0Contrast=4500\r\n"
      "Color0Hue=0\r\n"
      "Color0Saturation=5700\r\n"
      "Color1Brightness=1000\r\n"
      "Color1Contrast=5000\r\n"
      "Color1Hue=0\r\n"
      "Color1Saturation=5000\r\n"
      "Color2Brightness=0\r\n"
      "Color2Contrast=5000\r\n"
      "Color2Hue=0\r\n"
      "Color2Saturation=-10000\r\n"
      "AddressMode=0\r\n"
      "SearchTarget=0\r\n"
      "SearchMode=0\r\n"
      "SearchPrev=0\r\n"
      "SearchTop=1\r\n"
      "SearchMatchCase=0\r\n"
      "SearchMatchByte=0\r\n"
      "OptionPage=0\r\n"
      "PropertyPage=0\r\n"
    "\r\n";

// Records the groups applied and the values each saw; owns the volume.
class RecordingTarget : public GeneralSettingsTarget {
 public:
  // A full copy is taken at every call, so seen[i] holds the settings exactly as they stood when
  // applied[i] was reported. The ordering test relies on this to prove that a group sees its own
  // keys but nothing read after it.
  void ApplyGeneral(GeneralGroup group, const GeneralSettings& values) override {
    applied.push_back(group);
    seen.push_back(values);
  }
  // Only Volume is filled in, so a test can show that the written Volume comes from the target
  // while every other key comes from the values passed in.
  void CollectGeneral(GeneralSettings& values) const override { values.Volume = volume; }

  std::vector<GeneralGroup> applied;
  std::vector<GeneralSettings> seen;
  // Starts at 10000, the default that WriteGeneral writes, so an untouched target agrees with the
  // default text.
  int volume = 10000;
};

// With no target, the whole output is compared with kDefaultGeneral, so any change to a key name,
// the key order, quoting or a default makes this test fail.
TEST(GeneralSection, WritesEveryKeyWithItsInitialValueInOrder) {
  IniFile ini;
  GeneralSettings values;
  WriteGeneral(ini, values, nullptr);
  // ToText ends each line with CR LF and closes the section with a blank line, which is why the
  // constant ends with an extra "\r\n".
  EXPECT_EQ(ini.ToText(), QString::fromUtf8(kDefaultGeneral));
}

// Without a [General] section, ReadGeneral returns false, leaves every field as it was (including
// the Volume of 77 set beforehand) and reports no group to the target.
TEST(GeneralSection, MissingSectionChangesNothing) {
  const IniFile ini = IniFile::FromText(u"[Common]\r\nUserMode=1\r\n");
  GeneralSettings values;
  values.Volume = 77;
  RecordingTarget target;
  target.volume = 77;
  EXPECT_FALSE(ReadGeneral(ini, values, &target));
  GeneralSettings expected;
  expected.Volume = 77;
  EXPECT_EQ(values, expected);
  EXPECT_TRUE(target.applied.empty());
  EXPECT_TRUE(values.SafeInner);
  EXPECT_EQ(values.VideoRenderer, 5);
  EXPECT_EQ(values.RenderingMode, 1);
}

// Reading shows that keys match regardless of case ("volume"), that hex is accepted, that 258
// wraps to 2 in a byte field, that doubled quotes collapse, and that blanks outside the quotes are
// dropped while the space inside them is kept.
TEST(GeneralSection, RoundTripOfAHandMadeFile) {
  // Code page 932 with CR LF, odd blanks, comments, a 0x5C trail byte
  // ("表" is 95 5C) and sections this program does not know.
  const QByteArray file =
      "; written by hand\r\n"
      "[Common]\r\n"
      "  UserMode =  1  \r\n"
      "\r\n"
      "[General]\r\n"
      "SaveImagePath = \"C:\\\x95\x5C\x8E\xA6\\\x83\x5C\x83\x74\x83\x67 \" \r\n"
      "volume=0x1F40\r\n"
      "; not a key=1\r\n"
      "OsdMode=258\r\n"
      "ExcludeFilter=\"\"\"my word\"\" *.tmp\"\r\n"
      "Rate = 2.5\r\n"
      "Retired=1\r\n"
      "\r\n"
      "[\x89\xB9\x8A\x79]\r\n"
      "\x96\xBC\x91\x4F=\x89\xB9\x8A\x79\t\r\n";
  test::TempFolder tmp;
  const QString path = tmp.Write(QStringLiteral("LorvoPlayer.ini"), file);
  GeneralSettings values;
  GeneralSection general(values);
  // The path must decode with its 5C trail bytes kept inside their characters, giving two path
  // separators and not more.
  ASSERT_TRUE(general.ReadFile(path));
  EXPECT_EQ(values.SaveImagePath, QStringLiteral("C:\\表示\\ソフト "));
  // 0x1F40 is 8000. The lowercase key name still sets Volume.
  EXPECT_EQ(values.Volume, 8000);
  EXPECT_EQ(values.OsdMode, 2);
  EXPECT_EQ(values.ExcludeFilter, QStringLiteral("\"my word\" *.tmp"));
  EXPECT_DOUBLE_EQ(values.Rate, 2.5);

  // Writing keeps the unknown sections but rebuilds General from scratch, so the Retired key and
  // both comment lines are lost.
  ASSERT_TRUE(general.WriteFile(path));
  // The expected values are the defaults plus the four values read. OsdMode is back at its default
  // 2, so the written General section must equal WriteGeneral's output for these values.
  GeneralSettings expected;
  expected.SaveImagePath = values.SaveImagePath;
  expected.Volume = 8000;
  expected.ExcludeFilter = values.ExcludeFilter;
  expected.Rate = 2.5;
  IniFile written;
  WriteGeneral(written, expected, nullptr);
  // The unknown sections come back first, in their first-written order; the
  // rewritten section moves to the end.
  const QByteArray bytes = tmp.Read(path);
  // The unknown sections come back normalized: blanks around "=" are dropped, the trailing tab is
  // trimmed and the comment lines are gone. The General text that follows goes through
  // EncodeStoredText, which the next check shows produces code page 932 bytes here.
  EXPECT_EQ(bytes, "[Common]\r\nUserMode=1\r\n\r\n[\x89\xB9\x8A\x79]\r\n\x96\xBC\x91\x4F=\x89\xB9\x8A\x79\r\n\r\n" +
                       EncodeStoredText(written.ToText()));
  // The path goes back out in code page 932, with its trailing space kept because the value is
  // quoted.
  EXPECT_TRUE(bytes.contains("SaveImagePath=\"C:\\\x95\x5C\x8E\xA6\\\x83\x5C\x83\x74\x83\x67 \"\r\n"));
  // Quotes inside a value are written doubled, and the whole value is wrapped in quotes.
  EXPECT_TRUE(bytes.contains("ExcludeFilter=\"\"\"my word\"\" *.tmp\"\r\n"));
  EXPECT_FALSE(bytes.contains("Retired"));

  GeneralSettings again;
  ASSERT_TRUE(GeneralSection(again).ReadFile(path));
  // Reading the rewritten file gives exactly the expected values, so nothing the program knows is
  // lost between reads.
  EXPECT_EQ(again, expected);
}

// One line of a [General] section, paired with a check on the settings read from it.
struct ValueCase {
  const char* line;
  std::function<bool(const GeneralSettings&)> check;
};

// OsdMode is a byte field: 258 gives 2, -1 gives 255 and 0x101 gives 1, while text or a number too
// large for an int keeps the default 2. Integers accept hex (including negative hex), read 010 as
// ten and turn 0xFFFFFFFF into its 32-bit pattern, -1. A value that is not an integer keeps the
// default. Booleans treat any nonzero integer as true.
TEST(GeneralSection, ValueEncodingsAndClamps) {
  // Rate is clamped to ±1000, and 0 becomes 0.0000001. Comma decimals, nan and inf keep 1. Zoom is
  // clamped to the range 0.01 to 99.4, and an exponent form is accepted. VideoPosX and Volume are
  // not clamped. An unquoted string is taken as it stands; with a quoted string, anything after
  // the closing quote is dropped.
  const ValueCase cases[] = {
      {"OsdMode=258", [](const auto& v) { return v.OsdMode == 2; }},
      {"OsdMode=-1", [](const auto& v) { return v.OsdMode == 255; }},
      {"OsdMode=0x101", [](const auto& v) { return v.OsdMode == 1; }},
      {"OsdMode=99999999999", [](const auto& v) { return v.OsdMode == 2; }},
      {"OsdMode=two", [](const auto& v) { return v.OsdMode == 2; }},
      {"HistoryMax=0x10", [](const auto& v) { return v.HistoryMax == 16; }},
      {"HistoryMax=010", [](const auto& v) { return v.HistoryMax == 10; }},
      {"HistoryMax=1.5", [](const auto& v) { return v.HistoryMax == 1000; }},
      {"HistoryMax=", [](const auto& v) { return v.HistoryMax == 1000; }},
      {"HistoryMax=-0x10", [](const auto& v) { return v.HistoryMax == -16; }},
      {"HistoryMax=0xFFFFFFFF", [](const auto& v) { return v.HistoryMax == -1; }},
      {"Mute=2", [](const auto& v) { return v.Mute; }},
      {"RestoreWindow=0x0", [](const auto& v) { return !v.RestoreWindow; }},
      {"RestoreWindow=no", [](const auto& v) { return v.RestoreWindow; }},
      {"Rate=0", [](const auto& v) { return v.Rate == 0.0000001; }},
      {"Rate=5000", [](const auto& v) { return v.Rate == 1000; }},
      {"Rate=-5000", [](const auto& v) { return v.Rate == -1000; }},
      {"Rate=-0.5", [](const auto& v) { return v.Rate == -0.5; }},
      {"Rate=1,5", [](const auto& v) { return v.Rate == 1; }},
      {"Rate=nan", [](const auto& v) { return v.Rate == 1; }},
      {"Rate=inf", [](const auto& v) { return v.Rate == 1; }},
      {"Zoom=0.001", [](const auto& v) { return v.Zoom == 0.01; }},
      {"Zoom=100", [](const auto& v) { return v.Zoom == 99.4; }},
      {"Zoom=1e1", [](const auto& v) { return v.Zoom == 10; }},
      {"VideoPosX=2", [](const auto& v) { return v.VideoPosX == 2; }},  // not clamped
      {"Volume=-20000", [](const auto& v) { return v.Volume == -20000; }},
      {"AudioRenderer=plain text", [](const auto& v) { return v.AudioRenderer == QStringLiteral("plain text"); }},
      {"AudioRenderer=\"a\"\"b\" rest", [](const auto& v) { return v.AudioRenderer == QStringLiteral("a\"b"); }},
  };
  for (const ValueCase& c : cases) {
    GeneralSettings values;
    // Each case line has no line end of its own, so the last line of a file must parse without CR
    // LF. ReadGeneral returns true because the section exists, even when the value in it is
    // rejected.
    ASSERT_TRUE(ReadGeneral(IniFile::FromText(QString::fromUtf8(QByteArray("[General]\r\n") + c.line)), values, nullptr));
    EXPECT_TRUE(c.check(values)) << c.line;
  }
}

// With ColorIndex=1 the file's Brightness, Contrast, Hue and Saturation are ignored, while with 7
// they are read. Keys of the form Color1Hue are read either way.
TEST(GeneralSection, ColorIndexDecidesWhetherCustomValuesAreRead) {
  const char* custom = "Brightness=77\r\nContrast=66\r\nHue=55\r\nSaturation=44\r\nColor1Hue=9\r\n";
  GeneralSettings preset;
  ReadGeneral(IniFile::FromText(QString::fromLatin1(QByteArray("[General]\r\nColorIndex=1\r\n") + custom)), preset,
              nullptr);
  // These stay at their defaults of 0 and 5000 despite the 77 and 44 in the file.
  EXPECT_EQ(preset.Brightness, 0);
  EXPECT_EQ(preset.Saturation, 5000);
  EXPECT_EQ(preset.Color1Hue, 9);
  GeneralSettings own;
  ReadGeneral(IniFile::FromText(QString::fromLatin1(QByteArray("[General]\r\nColorIndex=7\r\n") + custom)), own,
              nullptr);
  EXPECT_EQ(own.Brightness, 77);
  EXPECT_EQ(own.Contrast, 66);
  EXPECT_EQ(own.Hue, 55);
  EXPECT_EQ(own.Saturation, 44);
}

// Groups are reported in a fixed order in which groups that depend on others come later. Each
// snapshot then shows what was read up to that point.
TEST(GeneralSection, AppliesGroupsInReadingOrder) {
  RecordingTarget target;
  GeneralSettings values;
  const IniFile ini = IniFile::FromText(
      u"[General]\r\nStepSlow=1\r\nStepMedium=2\r\nStepFast=3\r\nVideoPosX=0.25\r\nVideoPosY=0.75\r\n"
      u"AspectX=4\r\nAspectY=3\r\nCustomAspectX=16\r\nCustomAspectY=9\r\nColorIndex=5\r\nColor2Hue=8\r\nHue=6\r\n");
  ASSERT_TRUE(ReadGeneral(ini, values, &target));
  // The number of reports equals GeneralGroup::Count even though this text holds only a few of the
  // keys.
  ASSERT_EQ(target.applied.size(), static_cast<size_t>(GeneralGroup::Count));
  // Gives the index of the first report of g, or applied.size() if g was never reported.
  const auto at = [&](GeneralGroup g) {
    return std::find(target.applied.begin(), target.applied.end(), g) - target.applied.begin();
  };
  // Steps is reported directly after SeekMode.
  EXPECT_EQ(at(GeneralGroup::Steps), at(GeneralGroup::SeekMode) + 1);
  // By the time Aspect is reported, the target has already seen the custom ratio.
  EXPECT_LT(at(GeneralGroup::CustomAspect), at(GeneralGroup::Aspect));
  EXPECT_LT(at(GeneralGroup::ColorPresets), at(GeneralGroup::ColorIndex));
  EXPECT_LT(at(GeneralGroup::ColorIndex), at(GeneralGroup::CustomColor));
  // Each group sees all of its keys at once and nothing read after it.
  const GeneralSettings& steps = target.seen[at(GeneralGroup::Steps)];
  EXPECT_EQ(std::make_tuple(steps.StepSlow, steps.StepMedium, steps.StepFast), std::make_tuple(1, 2, 3));
  // VideoPosX is still the default 0.5, because the position keys are read after the steps.
  EXPECT_EQ(steps.VideoPosX, 0.5);
  const GeneralSettings& pos = target.seen[at(GeneralGroup::VideoPosition)];
  EXPECT_EQ(std::pair(pos.VideoPosX, pos.VideoPosY), std::pair(0.25, 0.75));
  const GeneralSettings& custom = target.seen[at(GeneralGroup::CustomAspect)];
  // CustomAspect sees 16:9 while AspectX is still the default -1.
  EXPECT_EQ(std::make_tuple(custom.CustomAspectX, custom.CustomAspectY, custom.AspectX), std::make_tuple(16, 9, -1));
  const GeneralSettings& presets = target.seen[at(GeneralGroup::ColorPresets)];
  // The ColorPresets snapshot already holds the file's Color2Hue of 8, but ColorIndex is still -1.
  EXPECT_EQ(std::pair(presets.Color2Hue, presets.ColorIndex), std::pair(8, -1));
  // When ColorIndex is reported, Hue is still 0. The file's Hue=6 arrives only with CustomColor,
  // because index 5 lets the custom values be read.
  EXPECT_EQ(target.seen[at(GeneralGroup::ColorIndex)].Hue, 0);
  EXPECT_EQ(target.seen[at(GeneralGroup::CustomColor)].Hue, 6);
}

// On reading, a key missing from the file keeps the owner's value of 4321, taken through
// CollectGeneral. On writing, the owner again supplies Volume (1234), which replaces the value
// held in values, while Mute comes from the values that were read.
TEST(GeneralSection, OwnersValuesAreTheDefaultsAndWhatIsWritten) {
  RecordingTarget target;
  target.volume = 4321;
  GeneralSettings values;
  ASSERT_TRUE(ReadGeneral(IniFile::FromText(u"[General]\r\nMute=1\r\n"), values, &target));
  EXPECT_EQ(values.Volume, 4321);  // a missing key keeps the owner's current value
  target.volume = 1234;
  IniFile ini;
  WriteGeneral(ini, values, &target);
  EXPECT_EQ(ini.ReadInteger(u"General", u"Volume", 0), 1234);
  EXPECT_TRUE(ini.ReadBool(u"General", u"Mute", false));
}

// WriteGeneral erases the old General section, dropping the key Old, and appends a new one after
// Window. Window's keys are left as they were.
TEST(GeneralSection, WriteTouchesNoOtherSection) {
  IniFile ini = IniFile::FromText(u"[General]\r\nOld=1\r\n[Window]\r\nLeft=3\r\n");
  GeneralSettings values;
  WriteGeneral(ini, values, nullptr);
  EXPECT_EQ(ini.SectionNames(), (QStringList{"Window", "General"}));
  EXPECT_EQ(ini.ReadInteger(u"Window", u"Left", 0), 3);
  EXPECT_FALSE(ini.HasKey(u"General", u"Old"));
}

}  // namespace
}  // namespace lorvo
