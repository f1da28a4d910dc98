/*
 * Checks the static action and family tables against fixed expectations: the entries, their
 * category order and counts, radio group members, kind codes, default shortcut codes, captions,
 * hints and family members. InfoOf looks names up by exact, case-sensitive match, unlike the
 * catalogue's Find, so every name here must use the table's own spelling.
 */
#include "input/action_table.h"

#include <gtest/gtest.h>

#include <QSet>
#include <map>

#include "input/action_families.h"
#include "input/virtual_keys.h"

namespace lorvo {
namespace {

// Splits a space-separated list and skips empty pieces, so repeated spaces in the literals add no
// empty names.
QStringList Names(const char* spaced) { return QString::fromLatin1(spaced).split(u' ', Qt::SkipEmptyParts); }

// Linear search for an exact name match; it returns null when the name is absent, so callers can
// assert that it exists.
const ActionInfo* InfoOf(const char* name) {
  for (const ActionInfo& info : ActionTable())
    if (QLatin1String(name) == QLatin1String(info.Name)) return &info;
  return nullptr;
}

// Names must stay unique after case folding, because lookups elsewhere ignore case, and every name
// ends in Action. The table's spellings PriorityAboveNomalAction and TileOrizontalAction are
// present, the spelling with an r is absent, and the first and last rows are fixed.
TEST(ActionTable, NamesAreUniqueIgnoringCaseAndKeepTheirSpelling) {
  const auto table = ActionTable();
  ASSERT_EQ(table.size(), 386u);
  QSet<QString> folded;
  for (const ActionInfo& info : table) {
    const QString name = QLatin1String(info.Name);
    EXPECT_TRUE(name.endsWith(QLatin1String("Action"))) << info.Name;
    EXPECT_FALSE(folded.contains(name.toCaseFolded())) << info.Name;
    folded.insert(name.toCaseFolded());
  }
  EXPECT_EQ(folded.size(), 386);
  EXPECT_NE(InfoOf("PriorityAboveNomalAction"), nullptr);
  EXPECT_NE(InfoOf("TileOrizontalAction"), nullptr);
  EXPECT_EQ(InfoOf("PriorityAboveNormalAction"), nullptr);
  EXPECT_EQ(QLatin1String(table.front().Name), QLatin1String("OpenAddressAction"));
  EXPECT_EQ(QLatin1String(table.back().Name), QLatin1String("DisplayDragAction"));
}

// Each category's entries must be contiguous and in this order. The counts sum to 386: 31 plus 50
// makes 81, and so on down to the final 4.
TEST(ActionTable, CategoriesComeInOrderWithTheirCounts) {
  const std::pair<const char*, int> expected[] = {
      {"ファイル", 31}, {"制御", 50}, {"位置", 30}, {"速度", 25}, {"カラー", 20}, {"映像", 29},
      {"音声", 26}, {"情報", 21}, {"リスト", 26}, {"表示", 54}, {"お気に入り", 17}, {"ツール", 12},
      {"ヘルプ", 3}, {"アドレスボックス", 7}, {"フォルダボックス", 4}, {"リストボックス", 17},
      {"メニュー", 10}, {"マウス", 4},
  };
  // Runs of one category, in table order.
  std::vector<std::pair<QString, int>> runs;
  // Adjacent entries with the same caption form one run. A category split across two places would
  // give an extra run and fail the size check.
  for (const ActionInfo& info : ActionTable()) {
    const QString caption = ActionCategoryCaption(info.Category);
    if (runs.empty() || runs.back().first != caption) runs.push_back({caption, 0});
    ++runs.back().second;
  }
  ASSERT_EQ(runs.size(), std::size(expected));
  for (size_t i = 0; i < runs.size(); ++i) {
    EXPECT_EQ(runs[i].first, QString::fromUtf8(expected[i].first));
    EXPECT_EQ(runs[i].second, expected[i].second) << expected[i].first;
  }
}

// Every nonzero GroupIndex must hold exactly these names in table order, and no other group may
// exist; std::map equality compares both the keys and the lists.
TEST(ActionTable, RadioGroupsHoldTheirMembersInOrder) {
  const std::map<int, QStringList> expected = {
      {4, Names("ColorDefaultAction Color0Action Color1Action Color2Action")},
      {100, Names("AutoForwardAction AutoBackwardAction AutoFrameForwardAction AutoFrameBackwardAction "
                  "AutoSlowForwardAction AutoSlowBackwardAction AutoMediumForwardAction AutoMediumBackwardAction "
                  "AutoFastForwardAction AutoFastBackwardAction")},
      {101, Names("PlayModeTrackAction PlayModeTrackRepeatAction PlayModeTrackExitAction PlayModeListAction "
                  "PlayModeListRepeatAction PlayModeListExitAction PlayModeRandomAction")},
      {102, Names("CompModeNoneAction CompModeExitAction CompModeShutdownAction CompModeHibernateAction "
                  "CompModeStandbyAction CompModeLogoffAction")},
      {200, Names("Rate10Action Rate20Action Rate30Action Rate40Action Rate50Action Rate60Action Rate70Action "
                  "Rate80Action Rate90Action Rate100Action Rate110Action Rate120Action Rate130Action Rate140Action "
                  "Rate150Action Rate160Action Rate170Action Rate180Action Rate190Action Rate200Action")},
      {300, Names("Zoom25Action Zoom50Action Zoom75Action Zoom100Action Zoom125Action Zoom150Action Zoom200Action "
                  "Zoom400Action Zoom800Action")},
      {301, Names("Aspect5x4Action Aspect4x3Action Aspect8x5Action Aspect16x9Action AspectCustomAction "
                  "AspectVideoAction")},
      {302, Names("VideoModeStretchAction VideoModeResetAction")},
      {400, Names("MuteEnableAction MuteDisableAction")},
      {401, Names("Volume0Action Volume10Action Volume20Action Volume30Action Volume40Action Volume50Action "
                  "Volume60Action Volume70Action Volume80Action Volume90Action Volume100Action")},
      {402, Names("BalanceLeft100Action BalanceCenterAction BalanceRight100Action")},
      {500, Names("SortNoneAction SortFileAction SortFileNameAction SortFileTypeAction SortFileSizeAction "
                  "SortFileTimeAction SortShuffleAction")},
      {600, Names("FocusDisplayAction FocusAddressBoxAction FocusSubBoxAction FocusListBoxAction")},
      {601, Names("PriorityIdleAction PriorityBelowNormalAction PriorityNormalAction PriorityAboveNomalAction "
                  "PriorityHighAction PriorityRealAction")},
      {700, Names("AddressFileHistoryModeAction AddressPlayHistoryModeAction AddressPlaylistModeAction")},
  };
  // Appending in table order keeps each group's members in the order the table lists them.
  std::map<int, QStringList> groups;
  for (const ActionInfo& info : ActionTable())
    if (info.GroupIndex != 0) groups[info.GroupIndex].append(QLatin1String(info.Name));
  EXPECT_EQ(groups, expected);
}

// Every kind other than Ordinary must hold exactly these names. Both sides are sorted before
// comparing, so order does not count.
TEST(ActionTable, KindCodes) {
  std::map<ActionKind, QStringList> expected = {
      {ActionKind::Check,
       Names("SelRepeatAction ResetRateAction ResetColorAction ZoomStretchAction ResetSoundAction SortReverseAction "
             "SortUpAction SortDownAction TitleBarAction MainMenuBarAction MenuBarAction ButtonBarAction "
             "AddressBarAction TimeBarAction SoundBarAction ListPanelAction ListButtonAction SubBoxAction "
             "StatusBarAction AlignListPanelAction AlignCoolBarAction HideListPanelAction HideCoolBarAction "
             "FixedCoolBarAction FullDisplayAction StayOnTopAction FullScreenAction AutoSizeFormAction")},
      {ActionKind::Repeat,
       Names("ForwardAction BackwardAction FrameForwardAction FrameBackwardAction SlowForwardAction "
             "SlowBackwardAction MediumForwardAction MediumBackwardAction FastForwardAction FastBackwardAction")},
      {ActionKind::HoldForward, Names("NextAction WheelListBoxAction")},
      {ActionKind::HoldBackward, Names("PreviousAction")},
      {ActionKind::Drag, Names("FormDragAction VideoDragAction ZoomDragAction DisplayDragAction")},
      {ActionKind::DoubleClickUndo, Names("PlayOrPauseAction MuteChangeAction")},
  };
  // Every radio member is a check action, except the focus group.
  for (const ActionInfo& info : ActionTable())
    if (info.GroupIndex != 0 && info.GroupIndex != 600)
      expected[ActionKind::Check].append(QLatin1String(info.Name));
  // Indexing kinds with each expected kind inserts any kind missing from the table. After that,
  // equal map sizes prove the table uses no kind absent from expected.
  std::map<ActionKind, QStringList> kinds;
  for (const ActionInfo& info : ActionTable())
    if (info.Tag != ActionKind::Ordinary) kinds[info.Tag].append(QLatin1String(info.Name));
  for (auto& [kind, names] : expected) {
    names.sort();
    kinds[kind].sort();
    EXPECT_EQ(kinds[kind], names) << static_cast<int>(kind);
  }
  EXPECT_EQ(kinds.size(), expected.size());
}

// 116 entries carry a nonzero shortcut, and zero means none. As the file's own comments show,
// 0x4000 adds Ctrl, 0x8000 Alt and 0x2000 Shift, ORed onto a key code; Shift+Alt+Right, for
// example, is 0x2000 | 0x8000 | 0x27.
TEST(ActionTable, DefaultShortcuts) {
  int withShortcut = 0;
  for (const ActionInfo& info : ActionTable()) withShortcut += info.ShortCut != 0;
  EXPECT_EQ(withShortcut, 116);

  const std::pair<const char*, uint16_t> cases[] = {
      {"OpenAddressAction", 0x4000 | 'O'},
      {"ExitAction", 0x8000 | 0x73},                  // Alt+F4
      {"PlayOrPauseAction", 0x20},                    // Space
      {"StopAction", 0x4000 | 0x20},                  // Ctrl+Space
      {"StartBackwardAction", 0x08},                  // Backspace
      {"AutoFastForwardAction", 0x2000 | 0x8000 | 0x27},  // Shift+Alt+Right
      {"AutoSlowBackwardAction", 0x4000 | 0x8000 | 0x25}, // Ctrl+Alt+Left
      {"NextAction", 0x22},                           // Page Down
      {"PreviousAction", 0x21},                       // Page Up
      {"PlayModeChangeAction", 0x4000 | 'T'},
      {"CompModeChangeAction", 0x4000 | 'T'},         // the same key: the earlier action wins
      {"SelStartAction", 0xDB},
      {"SelCancelAction", 0xDC},
      {"BalanceCenterAction", 0xBF},
      {"ZoomUpAction", 0x6B},                         // keypad +
      {"ZoomDownAction", 0x6D},                       // keypad -
      {"ZoomStretchAction", 0x6A},                    // keypad *
      {"Zoom100Action", 0x60},                        // keypad 0
      {"VideoCenterAction", 0x65},                    // keypad 5
      {"VolumeUpAction", 0x26},
      {"Filter9Action", 0x4000 | '0'},
      {"Track0Action", '1'},
      {"Track9Action", '0'},
      {"WheelListBoxAction", 0x0D},                   // Enter
      {"ListBoxOpenAction", 0x0D},
      {"DeleteAction", 0x2E},
      {"FullScreenAction", 0x7A},                     // F11
      {"HelpAction", 0x70},
      {"ColorResetAction", 'Q'},
      {"OpenFileAction", 0},
      {"DisplayDragAction", 0},
  };
  // Structured bindings unpack each name and code; ASSERT stops the test when the name is absent,
  // since dereferencing a null info would crash.
  for (const auto& [name, code] : cases) {
    const ActionInfo* info = InfoOf(name);
    ASSERT_NE(info, nullptr) << name;
    EXPECT_EQ(info->ShortCut, code) << name;
  }
}

// ActionCaption is the menu text, keeping its & accelerator and any trailing dots; ActionHint is
// the status text built from the same entry.
TEST(ActionTable, CaptionsAndHints) {
  struct Case {
    const char* name;
    const char* caption;
    const char* hint;
  };
  const Case cases[] = {
      {"OpenAddressAction", "アドレスを開く(&A)...", "アドレスを開く"},
      {"NextDirectoryAction", "次フォルダ/次プレイリストを開く(&N)", "次フォルダ/次プレイリストを開く"},
      {"PlayOrPauseAction", "再生/一時停止(&S)", "再生/一時停止"},
      {"Seek9Action", "&0: ", "再生位置10"},
      {"Rate100Action", "1.0倍速(&0)", "1.0倍速"},
      {"Zoom25Action", "25%(&1)", "ズーム25%"},
      {"HistoryMenuAction", "開き直す(&H)", "履歴を開き直す"},
      {"MinimizeAction", "最小化(&S)", "ウィンドウを最小化"},
      {"ListPanelAction", "リストボックス(&L)", "リストボックスを表示"},
      {"PriorityAboveNomalAction", "通常以上(&A)", "優先度を通常以上にする"},
      {"TileOrizontalAction", "上下に並べて表示(&O)", "ウィンドウを上下に並べて表示"},
      {"SearchNextAction", "次を検索(&S)...", "次を検索"},
      {"CompModeMenuAction", "再生終了モード選択(&C)", "再生終了モード選択"},
      {"DisplayDragAction", "ディスプレイをドラッグ(&D)", "ディスプレイをドラッグ"},
  };
  for (const Case& c : cases) {
    const ActionInfo* info = InfoOf(c.name);
    ASSERT_NE(info, nullptr) << c.name;
    EXPECT_EQ(ActionCaption(*info), QString::fromUtf8(c.caption)) << c.name;
    EXPECT_EQ(ActionHint(*info), QString::fromUtf8(c.hint)) << c.name;
  }
  // Across the whole table, every hint must be nonempty, contain no & and not end in three dots.
  for (const ActionInfo& info : ActionTable()) {
    const QString hint = ActionHint(info);
    EXPECT_FALSE(hint.isEmpty() || hint.contains(u'&') || hint.endsWith(QLatin1String("..."))) << info.Name;
  }
}

// Each family member must name a table action and carry a value unique within its family. For the
// families listed, every member must also sit in the given radio group. Families not listed, such
// as Power and PopupMenus, are checked only by size: 4 and 25 members.
TEST(ActionTable, FamilyMembersAreActionsAndRadioFamiliesFollowTheirGroup) {
  const std::map<ActionFamily, int> radioGroups = {
      {ActionFamily::Rates, 200}, {ActionFamily::Zoom, 300}, {ActionFamily::Volume, 401},
      {ActionFamily::Balance, 402}, {ActionFamily::ColorPresets, 4}, {ActionFamily::PlayModes, 101},
      {ActionFamily::CompletionModes, 102}, {ActionFamily::SortModes, 500}, {ActionFamily::Priority, 601},
      {ActionFamily::Focus, 600}, {ActionFamily::VideoStartMode, 302}, {ActionFamily::Aspect, 301},
  };
  for (const FamilyInfo& family : ActionFamilies()) {
    QSet<int> values;
    for (const FamilyMember& member : family.Members) {
      const ActionInfo* info = InfoOf(member.Name);
      ASSERT_NE(info, nullptr) << member.Name;
      // Values are collected per family, so the same value may appear in two families.
      EXPECT_FALSE(values.contains(member.Value)) << member.Name;
      values.insert(member.Value);
      const auto group = radioGroups.find(family.Family);
      if (group != radioGroups.end()) {
        EXPECT_EQ(info->GroupIndex, group->second) << member.Name;
      }
    }
  }
  EXPECT_EQ(ActionFamilyInfo(ActionFamily::Power).Members.size(), 4u);
  EXPECT_EQ(ActionFamilyInfo(ActionFamily::PopupMenus).Members.size(), 25u);
}

}  // namespace
}  // namespace lorvo
