// The sections that bind actions by name: buttons, gestures, hot keys,
// shortcuts and tray events.
#include <gtest/gtest.h>

#include "core/program_version.h"
#include "input/action_table.h"
#include "section_files.h"
#include "settings/button_section.h"
#include "settings/hot_key_section.h"
#include "settings/indexed_list.h"
#include "settings/mouse_section.h"
#include "settings/notify_icon_section.h"
#include "settings/settings_upgrade.h"
#include "settings/short_cut_section.h"
#include "support/temp_folder.h"
#include "table_action_names.h"

namespace lorvo {
namespace {

using test::Cp932File;
using test::Ini;
using test::SectionText;

// Fixture shared by the tests below. names_ is the action catalogue that every section resolves
// names against, and tmp_ is a scratch folder for files that are written and then read back. gtest
// builds a fresh fixture for each TEST_F, so no file carries over from one test to the next.
class BindingSections : public ::testing::Test {
 protected:
  // Handed to each section as its catalogue. The tests also query it directly through Canonical,
  // Find, NameOf and Count, so expectations follow the catalogue's spelling and order.
  test::TableActionNames names_;
  // Write stores bytes under a file name and returns the full path, Read returns a file's bytes,
  // and File only yields a path for a section to write itself.
  test::TempFolder tmp_;
};

// Traces each entry through a read: "playorpauseaction" and "NEXTACTION" take the catalogue
// spelling, an unknown name and an empty name both become an empty entry, and Item3 shows the
// quotes are optional on read. On write every entry is quoted, empties as "", and Count stays 5,
// so the empty entries keep their slots.
TEST_F(BindingSections, ButtonTurnsUnknownNamesIntoSeparatorsAndWritesThemEmpty) {
  const QString path = tmp_.Write(QStringLiteral("LorvoPlayer.ini"), Cp932File("[Button]\n"
                                                                               "Count=5\n"
                                                                               "Item0Action=\"playorpauseaction\"\n"
                                                                               "Item1Action=\"RemovedAction\"\n"
                                                                               "Item2Action=\"\"\n"
                                                                               "Item3Action=StopAction\n"
                                                                               "Item4Action=\"NEXTACTION\"\n"));
  ButtonSettings values;
  ASSERT_TRUE(ButtonSection(values, names_).ReadFile(path));
  EXPECT_EQ(values.Items, QStringList({"PlayOrPauseAction", "", "", "StopAction", "NextAction"}));

  // The write works from the normalised list just read, not from the original text, so the
  // corrected spellings reach the file.
  ASSERT_TRUE(ButtonSection(values, names_).WriteFile(path));
  // The expected bytes end with a blank line, which the writer puts after the section.
  EXPECT_EQ(tmp_.Read(QStringLiteral("LorvoPlayer.ini")), Cp932File("[Button]\n"
                                                                     "Count=5\n"
                                                                     "Item0Action=\"PlayOrPauseAction\"\n"
                                                                     "Item1Action=\"\"\n"
                                                                     "Item2Action=\"\"\n"
                                                                     "Item3Action=\"StopAction\"\n"
                                                                     "Item4Action=\"NextAction\"\n"
                                                                     "\n"));
}

// Count alone decides the list length, and any absent ItemNAction key reads as an empty entry;
// only Item1 exists here. Traced cases: "3" gives 3 entries, "-4" and "abc" give none, "0x2" is
// read as hexadecimal and gives 2, and the largest int is cut to kMaxListCount instead of making
// that many entries.
TEST_F(BindingSections, IndexedListsReadCountEntriesWhateverKeysExist) {
  const struct {
    const char* count;
    qsizetype entries;
  } cases[] = {{"3", 3}, {"0", 0}, {"-4", 0}, {"abc", 0}, {"0x2", 2}, {"2147483647", kMaxListCount}};
  for (const auto& c : cases) {
    IniFile ini;
    ini.SetValue(u"Button", u"Count", QLatin1String(c.count));
    // The value carries its own quotes, as the stored format has them.
    ini.SetValue(u"Button", u"Item1Action", QStringLiteral("\"StopAction\""));
    ButtonSettings values;
    ASSERT_TRUE(ButtonSection(values, names_).Read(ini));
    // ASSERT ends the case on a size mismatch, so the indexing in the loop below stays inside the
    // list.
    ASSERT_EQ(values.Items.size(), c.entries) << c.count;
    for (qsizetype i = 0; i < c.entries; ++i)
      EXPECT_EQ(values.Items[i], i == 1 ? QStringLiteral("StopAction") : QString()) << c.count << " " << i;
  }
}

// Each of the five sections returns false when its header is absent and must leave its object as
// it was. Every object is first moved away from its defaults (filled, emptied or cleared), so a
// read that quietly reset it to defaults would show up in the final comparison.
TEST_F(BindingSections, MissingSectionsChangeNothingAndReportIt) {
  const IniFile ini = Ini("[General]\nVolume=5\n");
  ButtonSettings buttons;
  buttons.Items = {QStringLiteral("StopAction")};
  MouseSettings mouse;
  mouse.Bindings.clear();
  HotKeySettings hotKeys;
  hotKeys.Slots = {{0x4041, QStringLiteral("StopAction")}};
  ShortCutSettings shortCuts;
  shortCuts.Codes = {1, 2, 3};
  NotifyIconSettings tray;
  tray.Items.fill(QString());
  // make_tuple copies all five objects before the reads, and the tuple's == compares them member
  // by member with each settings type's own equality.
  const auto before = std::make_tuple(buttons, mouse, hotKeys, shortCuts, tray);

  EXPECT_FALSE(ButtonSection(buttons, names_).Read(ini));
  EXPECT_FALSE(MouseSection(mouse, names_).Read(ini));
  EXPECT_FALSE(HotKeySection(hotKeys, names_).Read(ini));
  EXPECT_FALSE(ShortCutSection(shortCuts, names_).Read(ini));
  EXPECT_FALSE(NotifyIconSection(tray, names_).Read(ini));
  EXPECT_TRUE(std::make_tuple(buttons, mouse, hotKeys, shortCuts, tray) == before);
}

// Every built-in name for buttons, mouse gestures and tray events must already be the catalogue
// spelling. Canonical has to return each one unchanged, so a default with different letter case or
// a name missing from the catalogue fails here.
TEST_F(BindingSections, BuiltInBindingsNameCatalogueActionsAsSpelled) {
  QStringList names = ButtonSettings::DefaultItems();
  for (const MouseBinding& b : MouseSettings::DefaultBindings()) names << b.Action;
  for (const QString& name : NotifyIconSettings::DefaultItems()) names << name;
  for (const QString& name : names) EXPECT_EQ(names_.Canonical(name), name) << name.toStdString();

  const std::vector<MouseBinding> mouse = MouseSettings::DefaultBindings();
  // The built-in mouse list has exactly 47 bindings. The indices checked below depend on this
  // count and on the order of the list.
  ASSERT_EQ(mouse.size(), 47u);
  // Chains: the first enabled entry of a gesture wins, so their order is kept.
  EXPECT_EQ(mouse[23], (MouseBinding{QStringLiteral("L↑"), QStringLiteral("VideoDragAction")}));
  EXPECT_EQ(mouse[24], (MouseBinding{QStringLiteral("L↑"), QStringLiteral("FormDragAction")}));
  EXPECT_EQ(mouse[43], (MouseBinding{QStringLiteral("R→"), QStringLiteral("NextHistoryAction")}));
  EXPECT_EQ(mouse[44], (MouseBinding{QStringLiteral("R→"), QStringLiteral("NextAction")}));
  // Index 46 is the last built-in binding. A gesture can be a button letter followed by more than
  // one arrow.
  EXPECT_EQ(mouse[46], (MouseBinding{QStringLiteral("R←→"), QStringLiteral("ListPanelAction")}));
}

// A binding whose action is unknown (GoneAction) or empty keeps its gesture and its slot; only the
// action becomes empty. Letter case is corrected (selstartaction), and gestures with arrow
// characters must survive the code page 932 round trip unchanged.
TEST_F(BindingSections, MouseKeepsBindingsWithoutActionAndTheArrowsInCodePage932) {
  // "R↑←" and "L…" as code page 932 bytes, the way the stored format has them.
  QByteArray bytes = Cp932File("[Mouse]\n"
                               "Count=4\n"
                               "Item0Gesture=\"R\x01\"\n"
                               "Item0Action=\"selstartaction\"\n"
                               "Item1Gesture=\"L\x02\"\n"
                               "Item1Action=\"GoneAction\"\n"
                               "Item2Gesture=\"R\"\n"
                               "Item2Action=\"StandardMenuAction\"\n"
                               "Item3Gesture=\"R\"\n"
                               "Item3Action=\"\"\n");
  // The multi-byte sequences are spliced in after Cp932File has built the file, so they reach the
  // file as raw bytes.
  bytes.replace("\x01", "\x81\xaa\x81\xa9").replace("\x02", "\x81\x63");
  const QString path = tmp_.Write(QStringLiteral("m.ini"), bytes);
  MouseSettings values;
  ASSERT_TRUE(MouseSection(values, names_).ReadFile(path));
  // Slots 1 and 3 stay in the list with an empty action, so Count and the indices match the file.
  const std::vector<MouseBinding> expected = {{QStringLiteral("R↑←"), QStringLiteral("SelStartAction")},
                                              {QStringLiteral("L…"), QString()},
                                              {QStringLiteral("R"), QStringLiteral("StandardMenuAction")},
                                              {QStringLiteral("R"), QString()}};
  EXPECT_EQ(values.Bindings, expected);

  // The write quotes every gesture and action, writes the empty ones as "", and keeps Count at 4.
  ASSERT_TRUE(MouseSection(values, names_).WriteFile(path));
  QByteArray written = Cp932File("[Mouse]\n"
                                 "Count=4\n"
                                 "Item0Gesture=\"R\x01\"\n"
                                 "Item0Action=\"SelStartAction\"\n"
                                 "Item1Gesture=\"L\x02\"\n"
                                 "Item1Action=\"\"\n"
                                 "Item2Gesture=\"R\"\n"
                                 "Item2Action=\"StandardMenuAction\"\n"
                                 "Item3Gesture=\"R\"\n"
                                 "Item3Action=\"\"\n"
                                 "\n");
  // The same splice as on read, so the comparison is byte for byte.
  written.replace("\x01", "\x81\xaa\x81\xa9").replace("\x02", "\x81\x63");
  EXPECT_EQ(tmp_.Read(QStringLiteral("m.ini")), written);
}

// A default-constructed MouseSettings holds the built-in bindings. They are written to a file and
// read into an object emptied beforehand, so a ReadFile that left read untouched could not pass
// the equality check.
TEST_F(BindingSections, MouseDefaultsSurviveTheirOwnFile) {
  const QString path = tmp_.File(QStringLiteral("m.ini"));
  MouseSettings defaults;
  ASSERT_TRUE(MouseSection(defaults, names_).WriteFile(path));
  MouseSettings read;
  read.Bindings.clear();
  ASSERT_TRUE(MouseSection(read, names_).ReadFile(path));
  EXPECT_EQ(read, defaults);
}

// A slot with no action gets neither of its keys written, but Count still covers it. On read, slot
// 1 comes back with code 0 and no action, and slot 2 keeps its index. Codes are written in
// decimal: 0x4025 is 16421 and 0x2027 is 8231.
TEST_F(BindingSections, HotKeySlotsWithoutActionKeepTheirPlaceButNoKeys) {
  HotKeySettings values;
  values.Slots = {{0x4025, QStringLiteral("PreviousAction")}, {0x4026, QString()}, {0x2027, QStringLiteral("NextAction")}};
  IniFile ini;
  HotKeySection(values, names_).Write(ini);
  EXPECT_EQ(SectionText(ini, QStringLiteral("HotKey")), QStringLiteral("[HotKey]\n"
                                                                       "Count=3\n"
                                                                       "Item0HotKey=16421\n"
                                                                       "Item0Action=\"PreviousAction\"\n"
                                                                       "Item2HotKey=8231\n"
                                                                       "Item2Action=\"NextAction\"\n"
                                                                       "\n"));
  HotKeySettings read;
  ASSERT_TRUE(HotKeySection(read, names_).Read(ini));
  const std::vector<HotKeySlot> expected = {
      {0x4025, QStringLiteral("PreviousAction")}, {0, QString()}, {0x2027, QStringLiteral("NextAction")}};
  EXPECT_EQ(read.Slots, expected);
}

// Traces the three slots. Item0 is hexadecimal text and the unknown name "playoraction" clears
// only the action. For Item1, "stopaction" takes the catalogue spelling. For Item2, the unparsable
// code "x" gives 0 while the unquoted action is still read.
TEST_F(BindingSections, HotKeyResolvesNamesAndKeepsSixteenBitCodes) {
  const IniFile ini = Ini("[HotKey]\n"
                          "Count=3\n"
                          "Item0HotKey=0x4025\n"
                          "Item0Action=\"playoraction\"\n"
                          "Item1HotKey=73765\n"
                          "Item1Action=\"stopaction\"\n"
                          "Item2HotKey=x\n"
                          "Item2Action=PlayOrPauseAction\n");
  HotKeySettings values;
  ASSERT_TRUE(HotKeySection(values, names_).Read(ini));
  // 73765 is 0x12025: only the 16-bit code counts.
  const std::vector<HotKeySlot> expected = {
      {0x4025, QString()}, {0x2025, QStringLiteral("StopAction")}, {0, QStringLiteral("PlayOrPauseAction")}};
  EXPECT_EQ(values.Slots, expected);
}

// ShortCut keys are action names, and each code lands at its action's catalogue index. After the
// read, every action missing from the file holds 0 even though the codes were preloaded from
// ActionTable. "stopaction" resolves in any letter case, NoSuchAction is dropped, and 0x10020
// keeps only its low 16 bits, giving 0x20.
TEST_F(BindingSections, ShortCutSectionReplacesEveryShortcut) {
  const QString path = tmp_.Write(QStringLiteral("s.ini"), Cp932File("[ShortCut]\n"
                                                                     "stopaction=16467\n"
                                                                     "NoSuchAction=32\n"
                                                                     "PlayOrPauseAction=0x10020\n"));
  ShortCutSettings values;
  // Preloading with the table's shortcuts means any table entry that has a shortcut would stay
  // nonzero if the read only laid the file over the existing codes.
  for (const ActionInfo& info : ActionTable()) values.Codes.push_back(info.ShortCut);
  ASSERT_TRUE(ShortCutSection(values, names_).ReadFile(path));

  ASSERT_EQ(values.Codes.size(), ActionTable().size());
  const int stop = names_.Find(u"StopAction");
  const int play = names_.Find(u"PlayOrPauseAction");
  for (int i = 0; i < names_.Count(); ++i)
    EXPECT_EQ(values.Codes[i], i == stop ? 16467 : i == play ? 0x20 : 0) << names_.NameOf(i).toStdString();

  // Written in catalogue order, under the catalogue's spelling; the unknown name is gone.
  ASSERT_TRUE(ShortCutSection(values, names_).WriteFile(path));
  // Lines are written in catalogue order, so which of the two comes first depends on the catalogue
  // positions of play and stop. Codes come out in decimal (0x20 as 32).
  const QString first = play < stop ? QStringLiteral("PlayOrPauseAction=32\n") : QStringLiteral("StopAction=16467\n");
  const QString second = play < stop ? QStringLiteral("StopAction=16467\n") : QStringLiteral("PlayOrPauseAction=32\n");
  EXPECT_EQ(tmp_.Read(QStringLiteral("s.ini")), Cp932File(("[ShortCut]\n" + first + second + "\n").toUtf8().constData()));
}

// A key is written only for a nonzero code, so the key count equals the number of table entries
// with a shortcut. Reading into a fresh object must restore the zeros for all other actions and
// give back an equal object.
TEST_F(BindingSections, ShortCutDefaultsWriteOnlyActionsWithAShortcut) {
  ShortCutSettings values;
  int withShortCut = 0;
  for (const ActionInfo& info : ActionTable()) {
    values.Codes.push_back(info.ShortCut);
    withShortCut += info.ShortCut != 0;
  }
  IniFile ini;
  ShortCutSection(values, names_).Write(ini);
  EXPECT_EQ(ini.KeyNames(u"ShortCut").size(), withShortCut);
  ShortCutSettings read;
  ASSERT_TRUE(ShortCutSection(read, names_).Read(ini));
  EXPECT_EQ(read, values);
}

// The tray section has exactly 12 fixed slots, Item0 to Item11, and no Count. Item12 is ignored,
// the unknown OldMenuAction becomes empty, and missing items stay empty. On write all 12 keys
// appear, the empty ones as "".
TEST_F(BindingSections, NotifyIconWritesExactlyTwelveEvents) {
  const IniFile ini = Ini("[NotifyIcon]\n"
                          "Item0=\"STOPACTION\"\n"
                          "Item1=\"OldMenuAction\"\n"
                          "Item5=RestoreAction\n"
                          "Item12=\"NextAction\"\n");
  NotifyIconSettings values;
  ASSERT_TRUE(NotifyIconSection(values, names_).Read(ini));
  // A default-constructed array holds 12 empty strings, so only slots 0 and 5 need setting.
  std::array<QString, 12> expected;
  expected[0] = QStringLiteral("StopAction");
  expected[5] = QStringLiteral("RestoreAction");
  EXPECT_EQ(values.Items, expected);

  IniFile written;
  NotifyIconSection(values, names_).Write(written);
  EXPECT_EQ(SectionText(written, QStringLiteral("NotifyIcon")), QStringLiteral("[NotifyIcon]\n"
                                                                               "Item0=\"StopAction\"\n"
                                                                               "Item1=\"\"\n"
                                                                               "Item2=\"\"\n"
                                                                               "Item3=\"\"\n"
                                                                               "Item4=\"\"\n"
                                                                               "Item5=\"RestoreAction\"\n"
                                                                               "Item6=\"\"\n"
                                                                               "Item7=\"\"\n"
                                                                               "Item8=\"\"\n"
                                                                               "Item9=\"\"\n"
                                                                               "Item10=\"\"\n"
                                                                               "Item11=\"\"\n"
                                                                               "\n"));
}

// A file stamped with an older version uses action names the catalogue no longer has.
// UpgradeSettings rewrites them in the loaded IniFile, and the sections then read that IniFile
// rather than the file on disk. MainMenuAction ends up as AllMenuAction, ListBoxAction as
// ListPanelAction, and the gesture LD comes back as LL.
TEST_F(BindingSections, OldFilesBindTheRenamedActionsOnceUpgraded) {
  const QString path = tmp_.Write(QStringLiteral("LorvoPlayer.ini"), Cp932File("[Version]\n"
                                                                               "Version=2.5.0.0\n"
                                                                               "[ShortCut]\n"
                                                                               "MainMenuAction=16461\n"
                                                                               "ListBoxAction=76\n"
                                                                               "[Mouse]\n"
                                                                               "Count=1\n"
                                                                               "Item0Gesture=\"LD\"\n"
                                                                               "Item0Action=\"MainMenuAction\"\n"));
  IniFile ini;
  ASSERT_EQ(ini.Load(path), IniFile::LoadResult::Loaded);
  // Built with the program's version, the scratch folder and a clock. UpgradeSettings returns true
  // here because the stamp is older; the factory test shows a current file giving false.
  const SettingsUpgrade upgrade(QLatin1String(kProgramVersion), tmp_.Path(), [] { return QDateTime::currentDateTime(); });
  ASSERT_TRUE(upgrade.UpgradeSettings(ini, path));

  ShortCutSettings shortCuts;
  ASSERT_TRUE(ShortCutSection(shortCuts, names_).Read(ini));
  // Codes are indexed by the catalogue position of the new name, so a failed rename shows up as 0
  // here.
  EXPECT_EQ(shortCuts.Codes[names_.Find(u"AllMenuAction")], 16461);
  EXPECT_EQ(shortCuts.Codes[names_.Find(u"ListPanelAction")], 76);
  MouseSettings mouse;
  ASSERT_TRUE(MouseSection(mouse, names_).Read(ini));
  EXPECT_EQ(mouse.Bindings, (std::vector<MouseBinding>{{QStringLiteral("LL"), QStringLiteral("AllMenuAction")}}));
}

}  // namespace
}  // namespace lorvo
