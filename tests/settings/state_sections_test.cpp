// The sections that hold plain values: skin, file types, tools, the play
// state of the last run, the play list's origin and the System stamp.
#include <gtest/gtest.h>

#include "section_files.h"
#include "settings/file_ext_section.h"
#include "settings/general_settings.h"
#include "settings/history_section.h"
#include "settings/play_list_section.h"
#include "settings/play_section.h"
#include "settings/skin_section.h"
#include "settings/system_section.h"
#include "settings/tool_section.h"
#include "support/temp_folder.h"

namespace lorvo {
namespace {

using test::Cp932File;
using test::Ini;
using test::SectionText;

// An owner that records what it was asked and hands out what it holds.
template <class Values>
class FakeOwner : public SectionOwner<Values> {
 public:
  // Keeps a copy of the values a section hands over after reading, and counts the calls so a test
  // can tell whether a read reached the owner at all.
  void Apply(const Values& values) override {
    held = values;
    ++applied;
  }
  // Writing goes through here: the section asks for the owner's current values, so changes made to
  // held after a read are what gets written.
  void Collect(Values& values) const override { values = held; }
  Values held;
  int applied = 0;
};

// Each value is stored raw, as a file line would hold it. Once the outer quotes are stripped and
// doubled quotes undone, entries are separated by commas or blanks, and a quoted entry keeps its
// spaces and commas. For example, """ab""cd" unwraps to "ab"cd and gives ab and cd, and """open"
// gives open with no closing quote. A trailing comma adds an empty entry, six quotes give one
// empty entry, and two give none.
TEST(FileExtSection, ReadsEachStoredListAsACommaList) {
  // The stored text value, and the entries it holds.
  const struct {
    const char* value;
    QStringList entries;
  } cases[] = {
      {"\".avi,.mpg\"", {".avi", ".mpg"}},
      {".avi,.mpg", {".avi", ".mpg"}},
      {"\".avi .mpg\t.mkv\"", {".avi", ".mpg", ".mkv"}},
      {"\" .avi , .mpg \"", {".avi", ".mpg"}},
      {"\"\"\"my ext\"\",.x\"", {"my ext", ".x"}},
      {"\"\"\"a,b\"\"\"", {"a,b"}},
      {"\".a,,.b\"", {".a", "", ".b"}},
      {"\".a,\"", {".a", ""}},
      {"\"\"\"\"\"\"", {""}},
      {"\"\"", {}},
      {"\"\"\"ab\"\"cd\"", {"ab", "cd"}},
      {"\"\"\"open\"", {"open"}},
  };
  for (const auto& c : cases) {
    IniFile ini;
    ini.SetValue(u"FileExt", u"Item2", QString::fromUtf8(c.value));
    FileExtSettings values;
    ASSERT_TRUE(FileExtSection(values).Read(ini));
    EXPECT_EQ(values.Lists[2], c.entries) << c.value;

    // What is written reads back as the same entries.
    IniFile written;
    // Write must quote whatever needs it, so entries such as a,b or an empty one come back
    // unchanged.
    FileExtSection(values).Write(written);
    FileExtSettings again;
    ASSERT_TRUE(FileExtSection(again).Read(written));
    EXPECT_EQ(again.Lists[2], c.entries) << c.value;
  }
}

// Only Item1 is stored, so lists 0, 2 and 3 come from the owner's held values. They are handed
// back to it with Item1 replaced, in a single Apply call.
TEST(FileExtSection, MissingListsStayAsTheOwnerHasThem) {
  FakeOwner<FileExtSettings> owner;
  owner.held.Lists = {QStringList{".avi"}, QStringList{".mp3"}, QStringList{".png"}, QStringList{".m3u"}};
  owner.held.LinkIcon = false;
  FileExtSettings values;
  ASSERT_TRUE(FileExtSection(values, &owner).Read(Ini("[FileExt]\nItem1=\".wav,.ogg\"\n")));
  EXPECT_EQ(owner.applied, 1);
  EXPECT_EQ(owner.held.Lists, (std::array<QStringList, 4>{QStringList{".avi"}, QStringList{".wav", ".ogg"},
                                                          QStringList{".png"}, QStringList{".m3u"}}));
  // LinkIcon has a default of its own.
  EXPECT_TRUE(owner.held.LinkIcon);

  // Writing takes the owner's lists as they are now.
  owner.held.Lists[0] = {".mkv", "my ext"};
  IniFile ini;
  // Lists of one entry and of several are both written quoted, and an entry holding a space is
  // wrapped in doubled quotes.
  FileExtSection(values, &owner).Write(ini);
  EXPECT_EQ(SectionText(ini, QStringLiteral("FileExt")), QStringLiteral("[FileExt]\n"
                                                                        "Item0=\".mkv,\"\"my ext\"\"\"\n"
                                                                        "Item1=\".wav,.ogg\"\n"
                                                                        "Item2=\".png\"\n"
                                                                        "Item3=\".m3u\"\n"
                                                                        "LinkIcon=1\n"
                                                                        "\n"));
  // A missing section reaches no owner.
  EXPECT_FALSE(FileExtSection(values, &owner).Read(Ini("[Other]\n")));
  EXPECT_EQ(owner.applied, 1);
}

// A [Skin] section without SkinDirectory leaves the selection as it was. A quoted value keeps its
// leading and trailing spaces, and Write quotes it again.
TEST(SkinSection, MissingKeyKeepsTheSelection) {
  SkinSettings values{QStringLiteral("Blue")};
  ASSERT_TRUE(SkinSection(values).Read(Ini("[Skin]\n")));
  EXPECT_EQ(values.SkinDirectory, QStringLiteral("Blue"));
  ASSERT_TRUE(SkinSection(values).Read(Ini("[Skin]\nSkinDirectory=\"  スキン \"\n")));
  EXPECT_EQ(values.SkinDirectory, QStringLiteral("  スキン "));
  IniFile ini;
  SkinSection(values).Write(ini);
  EXPECT_EQ(SectionText(ini, QStringLiteral("Skin")), QStringLiteral("[Skin]\nSkinDirectory=\"  スキン \"\n\n"));
}

TEST(ToolSection, ReadsTheStoredLayoutWithItsDefaults) {
  test::TempFolder tmp;
  // The file on disk comes from Cp932File's bytes, and the same helper gives the bytes expected
  // after WriteFile, so the stored form must match exactly.
  const QString path = tmp.Write(QStringLiteral("t.ini"), Cp932File("[Tool]\n"
                                                                    "Count=2\n"
                                                                    "Item0Caption=\"メモ帳(&M)\"\n"
                                                                    "Item0FileName=\"notepad.exe\"\n"
                                                                    "Item0Parameters=\"\"\"$FILE\"\"\"\n"
                                                                    "Item0Directory=\"C:\\Tools\"\n"
                                                                    "Item0ShowCmd=7\n"
                                                                    "Item0Option=2\n"
                                                                    "Item1FileName=\"$IMGDIR\"\n"));
  ToolSettings values;
  ASSERT_TRUE(ToolSection(values).ReadFile(path));
  // Item1 names only its file, so its caption defaults to Tool followed by its index, its texts to
  // empty, ShowCmd to 11 and Option to 0. Item0's parameters read back as "$FILE", quotes
  // included.
  const std::vector<ToolEntry> expected = {
      {QStringLiteral("メモ帳(&M)"), QStringLiteral("notepad.exe"), QStringLiteral("\"$FILE\""),
       QStringLiteral("C:\\Tools"), 7, 2},
      {QStringLiteral("Tool1"), QStringLiteral("$IMGDIR"), QString(), QString(), 11, 0}};
  EXPECT_EQ(values.Tools, expected);

  // Every key of every tool is written, including the defaults Item1 was read with.
  ASSERT_TRUE(ToolSection(values).WriteFile(path));
  EXPECT_EQ(tmp.Read(QStringLiteral("t.ini")), Cp932File("[Tool]\n"
                                                         "Count=2\n"
                                                         "Item0Caption=\"メモ帳(&M)\"\n"
                                                         "Item0FileName=\"notepad.exe\"\n"
                                                         "Item0Parameters=\"\"\"$FILE\"\"\"\n"
                                                         "Item0Directory=\"C:\\Tools\"\n"
                                                         "Item0ShowCmd=7\n"
                                                         "Item0Option=2\n"
                                                         "Item1Caption=\"Tool1\"\n"
                                                         "Item1FileName=\"$IMGDIR\"\n"
                                                         "Item1Parameters=\"\"\n"
                                                         "Item1Directory=\"\"\n"
                                                         "Item1ShowCmd=11\n"
                                                         "Item1Option=0\n"
                                                         "\n"));
}

// A missing [Tool] section returns false and leaves the four built-in tools, the third captioned
// with a dash. A stored empty caption stays empty instead of taking a default.
TEST(ToolSection, AnEmptyCaptionIsKeptAndAMissingSectionKeepsTheBuiltInTools) {
  ToolSettings values;
  EXPECT_FALSE(ToolSection(values).Read(Ini("[General]\n")));
  ASSERT_EQ(values.Tools.size(), 4u);
  EXPECT_EQ(values.Tools[2].Caption, QStringLiteral("-"));
  ASSERT_TRUE(ToolSection(values).Read(Ini("[Tool]\nCount=1\nItem0Caption=\"\"\n")));
  ASSERT_EQ(values.Tools.size(), 1u);
  EXPECT_EQ(values.Tools[0].Caption, QString());
}

// Unlike [Skin], a missing key here resets the value: State and HistoryIndex start at 5 and 7 and
// read as 0.
TEST(StateSections, PlayAndHistoryReadTheirDefaultsWhenKeysAreMissing) {
  PlaySettings play{5};
  HistorySettings history{7};
  ASSERT_TRUE(PlaySection(play).Read(Ini("[Play]\n")));
  ASSERT_TRUE(HistorySection(history).Read(Ini("[History]\n")));
  EXPECT_EQ(play.State, 0);
  EXPECT_EQ(history.HistoryIndex, 0);

  // Only the low 8 bits of a byte code count.
  ASSERT_TRUE(PlaySection(play).Read(Ini("[Play]\nState=262\n")));
  ASSERT_TRUE(HistorySection(history).Read(Ini("[History]\nHistoryIndex=-3\n")));
  // 262 is 256 + 6, so State keeps 6, while HistoryIndex is signed and keeps -3.
  EXPECT_EQ(play.State, 6);
  EXPECT_EQ(history.HistoryIndex, -3);
  IniFile ini;
  PlaySection(play).Write(ini);
  HistorySection(history).Write(ini);
  EXPECT_EQ(ini.ToText(), QStringLiteral("[Play]\r\nState=6\r\n\r\n[History]\r\nHistoryIndex=-3\r\n\r\n"));

  PlaySettings untouched{4};
  EXPECT_FALSE(PlaySection(untouched).Read(Ini("[History]\n")));
  EXPECT_EQ(untouched.State, 4);
}

// Backslashes become slashes and .. is resolved: Lists\a.m3u gives /opt/lorvo/Lists/a.m3u, and
// ../music/ gives /opt/music/ with its trailing slash. A rooted path, a drive path and a URL stay
// exactly as stored, backslashes included, and an empty name stays empty.
TEST(PlayListSection, RelativeNamesResolveAgainstTheProgramFolder) {
  const QString program = QStringLiteral("/opt/lorvo/");
  // Whatever RelativePath is, a stored relative name is read against the program folder.
  const struct {
    const char* stored;
    const char* read;
  } cases[] = {
      {"\"Lists\\a.m3u\"", "/opt/lorvo/Lists/a.m3u"},
      {"\"../music/\"", "/opt/music/"},
      {"\"/home/u/b.pls\"", "/home/u/b.pls"},
      {"\"D:\\Lists\\a.m3u\"", "D:\\Lists\\a.m3u"},
      {"\"http://example.com/a\\b.asx\"", "http://example.com/a\\b.asx"},
      {"\"\"", ""},
  };
  for (const bool relative : {false, true}) {
    GeneralSettings general;
    general.RelativePath = relative;
    for (const auto& c : cases) {
      IniFile ini;
      ini.SetValue(u"PlayList", u"FileName", QString::fromUtf8(c.stored));
      PlayListSectionSettings values;
      ASSERT_TRUE(PlayListSection(values, program, general).Read(ini));
      EXPECT_EQ(values.FileName, QString::fromUtf8(c.read)) << c.stored << " " << relative;
    }
  }
}

// With RelativePath, a name is written relative to the program folder, also when it lies above it:
// /opt/music/ gives ../music/. Without it the full path is written, and a URL or an empty name is
// written as it is, in quotes.
TEST(PlayListSection, WritesRelativeOnlyWithRelativePath) {
  const QString program = QStringLiteral("/opt/lorvo/");
  const struct {
    const char* name;
    bool relative;
    const char* written;
  } cases[] = {
      {"/opt/lorvo/Lists/a.m3u", true, "\"Lists/a.m3u\""},
      {"/opt/music/", true, "\"../music/\""},
      {"/opt/lorvo/Lists/a.m3u", false, "\"/opt/lorvo/Lists/a.m3u\""},
      {"http://example.com/a.asx", true, "\"http://example.com/a.asx\""},
      {"", true, "\"\""},
  };
  for (const auto& c : cases) {
    GeneralSettings general;
    general.RelativePath = c.relative;
    PlayListSectionSettings values{QString::fromUtf8(c.name)};
    IniFile ini;
    PlayListSection(values, program, general).Write(ini);
    EXPECT_EQ(ini.Value(u"PlayList", u"FileName"), QString::fromUtf8(c.written)) << c.name;
    // And it reads back as the same name.
    PlayListSectionSettings read;
    ASSERT_TRUE(PlayListSection(read, program, general).Read(ini));
    EXPECT_EQ(read.FileName, values.FileName) << c.name;
  }
}

// An unquoted Update value reads like a quoted one, and texts missing from the file read as empty.
// Write quotes each text but leaves out the empty ones, so only ExitSuccess, Version, Update and
// Caption appear.
TEST(SystemSection, WritesTheTextsAFileHolds) {
  SystemSettings values;
  ASSERT_TRUE(SystemSection(values).Read(Ini("[System]\n"
                                             "Version=\"2.9.6.163\"\n"
                                             "Update=2026/12/01 10:00:00\n"
                                             "Caption=\"黒背景\"\n")));
  EXPECT_EQ(values, (SystemSettings{true, QStringLiteral("2.9.6.163"), QString(), QStringLiteral("2026/12/01 10:00:00"),
                                    QStringLiteral("黒背景"), QString(), QString()}));
  values.ExitSuccess = false;
  IniFile ini;
  SystemSection(values).Write(ini);
  EXPECT_EQ(SectionText(ini, QStringLiteral("System")), QStringLiteral("[System]\n"
                                                                       "ExitSuccess=0\n"
                                                                       "Version=\"2.9.6.163\"\n"
                                                                       "Update=\"2026/12/01 10:00:00\"\n"
                                                                       "Caption=\"黒背景\"\n"
                                                                       "\n"));
  SystemSettings read;
  ASSERT_TRUE(SystemSection(read).Read(ini));
  EXPECT_EQ(read, values);
}

}  // namespace
}  // namespace lorvo
