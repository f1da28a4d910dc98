// The tools menu as the user sees it: the "Tool" section's entries under the
// options item, each running its tool, and "(なし)" without any.
#include "tools/tool_menu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QWidget>

#include "app/ui/menus/main_menus.h"
#include "input/action_catalogue.h"
#include "settings/tool_section.h"

namespace lorvo {
namespace {

// A snapshot of one visible menu item (text, enabled state and status tip), so that whole menus
// compare as vectors.
struct ShownItem {
  QString Text;  // "-" for a separator
  bool Enabled;
  QString Hint;
  bool operator==(const ShownItem&) const = default;
};

// Gives gtest a readable form of an item for failure messages.
void PrintTo(const ShownItem& item, std::ostream* os) {
  *os << item.Text.toStdString() << (item.Enabled ? "" : " (disabled)") << " [" << item.Hint.toStdString() << "]";
}

// A caption of "-" is used below to make a separator entry.
ToolEntry Tool(const QString& caption, const QString& fileName = {}) {
  ToolEntry tool;
  tool.Caption = caption;
  tool.FileName = fileName;
  return tool;
}

// Two ToolMenu fillers share one ToolSettings. The second is built with true and serves the
// FileTools place, and both record the chosen tool's index in ran_.
class ToolMenuTest : public testing::Test {
 protected:
  ToolMenuTest() {
    catalogue_.SetGateOpen(true);
    filler_.SetRun([this](int index) { ran_.push_back(index); });
    targetFiller_.SetRun([this](int index) { ran_.push_back(index); });
    menus_.SetFiller(MenuPlace::Tools, &filler_);
    menus_.SetFiller(MenuPlace::FileTools, &targetFiller_);
  }

  // Emitting aboutToShow makes the filler rebuild the menu. Only visible actions are collected, so
  // hidden leftovers do not count.
  std::vector<ShownItem> Open(const char* name) {
    QMenu* menu = menus_.Menu(QLatin1String(name));
    emit menu->aboutToShow();
    std::vector<ShownItem> shown;
    for (const QAction* item : menu->actions())
      if (item->isVisible())
        shown.push_back({item->isSeparator() ? QStringLiteral("-") : item->text(), item->isEnabled(), item->statusTip()});
    return shown;
  }

  ToolSettings tools_;
  ToolFolders folders_{QStringLiteral("/pictures"), QStringLiteral("/opt/lorvo"), QStringLiteral("/home/u/.config/LorvoPlayer")};
  // Folders are read through a lambda, so each filling sees the current folders_; the second test
  // changes ImageFolder between openings.
  ToolMenu filler_{tools_, [this] { return folders_; }};
  ToolMenu targetFiller_{tools_, [this] { return folders_; }, true};
  std::vector<int> ran_;
  ActionCatalogue catalogue_;
  QWidget window_;
  // Declared last, so it is constructed after the catalogue and fillers it is given.
  MainMenus menus_{catalogue_, &window_};
};

// The default settings hold the built-in tools, and each hint is the tool's file name with its
// folder macro expanded, as in /pictures.
TEST_F(ToolMenuTest, TheBuiltInToolsFollowTheOptionsItemWithTheirFoldersNamed) {
  const QAction* options = catalogue_.Find(QStringLiteral("OptionToolAction"));
  const std::vector<ShownItem> expected = {
      {options->text(), options->isEnabled(), options->statusTip()},
      {QStringLiteral("-"), true, {}},
      {QStringLiteral("エクスプローラ(&X)"), true, QStringLiteral("explorer.exe")},
      {QStringLiteral("画像保存フォルダ(&I)"), true, QStringLiteral("/pictures")},
      {QStringLiteral("-"), true, {}},
      {QStringLiteral("新規プレイヤー(&P)"), true, QStringLiteral("LorvoPlayer.exe")},
  };
  EXPECT_EQ(Open("ToolMenu"), expected);
}

TEST_F(ToolMenuTest, EachOpeningShowsTheToolsAsTheyAreNow) {
  // The first opening shows the old tools; the later one must reflect both the new list and the
  // changed image folder.
  Open("ToolMenu");
  tools_.Tools = {Tool(QStringLiteral("A(&A)"), QStringLiteral("$appdir/a.sh")),
                  Tool(QStringLiteral("B"), QStringLiteral("$DataDir/b $IMGDIR"))};
  folders_.ImageFolder = QStringLiteral("/shots");
  const std::vector<ShownItem> shown = Open("ToolMenu");
  // The four items are the options item, a separator and the two tools.
  ASSERT_EQ(shown.size(), 4u);
  // $appdir in lower case still expands, so hints match macros regardless of case.
  EXPECT_EQ(shown[2], (ShownItem{QStringLiteral("A(&A)"), true, QStringLiteral("/opt/lorvo/a.sh")}));
  EXPECT_EQ(shown[3], (ShownItem{QStringLiteral("B"), true, QStringLiteral("/home/u/.config/LorvoPlayer/b /shots")}));
}

TEST_F(ToolMenuTest, WithoutToolsTheMenuSaysNone) {
  tools_.Tools.clear();
  const std::vector<ShownItem> shown = Open("ToolMenu");
  // The three items are the options item, a separator and the disabled "(なし)".
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[2], (ShownItem{QStringLiteral("(なし)"), false, {}}));
  // Separators alone are no tools either.
  tools_.Tools = {Tool(QStringLiteral("-"))};
  const std::vector<ShownItem> separators = Open("ToolMenu");
  ASSERT_FALSE(separators.empty());
  EXPECT_EQ(separators.back(), (ShownItem{QStringLiteral("(なし)"), false, {}}));
}

TEST_F(ToolMenuTest, TheFirstTenToolsShowTheShortcutsOfTheActionsThatRunThem) {
  tools_.Tools.clear();
  // Eleven tools are made, while only Tool0Action through Tool9Action exist to carry shortcuts.
  for (int n = 0; n < 11; ++n) tools_.Tools.push_back(Tool(QStringLiteral("T%1").arg(n)));
  catalogue_.SetShortCut(catalogue_.IndexOf(catalogue_.Find(QStringLiteral("Tool0Action"))), 0x4000 | 0x70);  // Ctrl+F1
  catalogue_.SetShortCut(catalogue_.IndexOf(catalogue_.Find(QStringLiteral("Tool9Action"))), 0x71);           // F2
  const std::vector<ShownItem> shown = Open("ToolMenu");
  // Thirteen is the options item plus a separator plus the eleven tools.
  ASSERT_EQ(shown.size(), 13u);
  EXPECT_EQ(shown[2].Text, QStringLiteral("T0\tCtrl+F1"));
  EXPECT_EQ(shown[3].Text, QStringLiteral("T1"));
  // The tenth tool, at index 11, shows Tool9Action's shortcut, and the eleventh has none.
  EXPECT_EQ(shown[11].Text, QStringLiteral("T9\tF2"));
  EXPECT_EQ(shown[12].Text, QStringLiteral("T10"));
}

TEST_F(ToolMenuTest, TheStandardMenuShowsTheSameToolsInItsSubMenu) {
  tools_.Tools = {Tool(QStringLiteral("A(&A)"), QStringLiteral("a"))};
  QMenu* standard = menus_.Menu(QStringLiteral("StandardMenu"));
  emit standard->aboutToShow();
  QMenu* sub = nullptr;
  for (QAction* item : standard->actions())
    if (item->menu() && item->text() == QStringLiteral("ツール(&T)")) sub = item->menu();
  ASSERT_NE(sub, nullptr);
  emit sub->aboutToShow();
  QStringList shown;
  for (const QAction* item : sub->actions())
    if (item->isVisible()) shown << item->text();
  // The submenu shows only the tools, without the options item or its separator.
  EXPECT_EQ(shown, QStringList{QStringLiteral("A(&A)")});
}

TEST_F(ToolMenuTest, ChoosingAnItemRunsItsToolAndTheListMenuShowsOnlyToolsOnTargets) {
  tools_.Tools = {Tool(QStringLiteral("Folder"), QStringLiteral("$IMGDIR")), Tool(QStringLiteral("-")),
                  Tool(QStringLiteral("Send"), QStringLiteral("send")), Tool(QStringLiteral("Odd"), QStringLiteral("odd"))};
  tools_.Tools[2].Parameters = QStringLiteral("--to x $TITLE");
  // Odd's parameters are meant not to count as using a target, unlike Send's $TITLE.
  tools_.Tools[3].Parameters = QStringLiteral("$file");  // macros are matched in their case here
  QMenu* menu = menus_.Menu(QStringLiteral("ToolMenu"));
  emit menu->aboutToShow();
  for (QAction* item : menu->actions())
    if (item->text() == QStringLiteral("Send")) item->trigger();
  // The index is the tool's position in the whole list, separator included, so Send is 2.
  EXPECT_EQ(ran_, std::vector<int>{2});

  QMenu* list = menus_.Menu(QStringLiteral("ListBoxMenu"));
  emit list->aboutToShow();
  QStringList shown;
  for (QAction* item : list->actions())
    if (item->isVisible() && (item->text() == QStringLiteral("Send") || item->text() == QStringLiteral("Folder") ||
                              item->text() == QStringLiteral("Odd")))
      shown << item->text();
  // Folder uses only the image folder and Odd's lower-case $file does not match, so Send is the
  // only tool listed for targets.
  EXPECT_EQ(shown, QStringList{QStringLiteral("Send")});
}

}  // namespace
}  // namespace lorvo
