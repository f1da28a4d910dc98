/*
 * Tests SearchDialog, which is built from a SearchDialogValues and a question callback. The
 * controls show the given values, and Values reads them back with any edits. The search mode
 * enables or disables the direction and start controls. The clear-history button asks through the
 * callback before it empties the history.
 */
#include "playlist/ui/search_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

namespace lorvo {
namespace {

class SearchDialogTest : public ::testing::Test {
 protected:
  // The values differ from the defaults, so each control's initial state shows that it was set
  // from them.
  SearchDialogTest() {
    shown.Target = 2;
    shown.Mode = 3;
    shown.Prev = true;
    shown.Top = false;
    shown.MatchByte = true;
    shown.History = {"red", "blue"};
    shown.Text = "red";
  }
  // Controls are looked up by object name, so these names must match what the dialog assigns.
  QButtonGroup& Group(const char* name) { return *dialog->findChild<QButtonGroup*>(QLatin1String(name)); }
  QCheckBox& Check(const char* name) { return *dialog->findChild<QCheckBox*>(QLatin1String(name)); }
  QComboBox& Text() { return *dialog->findChild<QComboBox*>(QStringLiteral("SearchText")); }
  void Make() {
    // Records each question asked and returns `answer`, letting a test choose the user's reply.
    dialog = std::make_unique<SearchDialog>(shown, [this](const QString& question) {
      questions << question;
      return answer;
    });
  }

  SearchDialogValues shown;
  QStringList questions;
  bool answer = false;
  std::unique_ptr<SearchDialog> dialog;
};

TEST_F(SearchDialogTest, ShowsTheSettingsAndGivesBackWhatWasChanged) {
  Make();
  EXPECT_EQ(dialog->windowTitle(), "検索");
  EXPECT_EQ(dialog->Values(), shown);  // untouched, the values come back as they went in
  EXPECT_EQ(Text().count(), 2);
  EXPECT_EQ(Group("SearchTarget").checkedButton()->text(), "フォルダ名(&D)");
  EXPECT_EQ(Group("SearchMode").checkedButton()->text(), "次に一致したトラックを再生する(&L)");
  EXPECT_EQ(Group("SearchPrev").checkedButton()->text(), "後方検索(&B)");

  // Button ids equal the stored values: clicking id 1 in SearchTarget gives Target 1, and id 0 in
  // SearchMode gives Mode 0.
  Group("SearchTarget").button(1)->click();
  Group("SearchMode").button(0)->click();
  Group("SearchPrev").button(0)->click();
  Check("SearchTop").click();
  Check("SearchMatchCase").click();
  Check("SearchMatchByte").click();
  Text().setEditText("green");
  const SearchDialogValues values = dialog->Values();
  EXPECT_EQ(values.Target, 1);
  EXPECT_EQ(values.Mode, 0);
  EXPECT_FALSE(values.Prev);
  EXPECT_TRUE(values.Top);
  EXPECT_TRUE(values.MatchCase);
  EXPECT_FALSE(values.MatchByte);
  EXPECT_EQ(values.Text, "green");
  EXPECT_EQ(values.History, (QStringList{"red", "blue"}));  // the text joins the history on OK, not here
}

TEST_F(SearchDialogTest, DirectionAndStartOnlyWhereOneMatchIsSought) {
  Make();
  // Only modes 0 and 3 enable the start-at-top check box and the direction buttons; modes 1 and 2
  // disable them.
  const bool expected[] = {true, false, false, true};
  for (int mode = 0; mode < 4; ++mode) {
    Group("SearchMode").button(mode)->click();
    EXPECT_EQ(Check("SearchTop").isEnabled(), expected[mode]) << mode;
    for (QAbstractButton* button : Group("SearchPrev").buttons())
      EXPECT_EQ(button->isEnabled(), expected[mode]) << mode;
  }
  // The enabled state also follows the mode the dialog is built with, not only later clicks.
  shown.Mode = 1;
  Make();
  EXPECT_FALSE(Check("SearchTop").isEnabled());
}

TEST_F(SearchDialogTest, ClearingTheHistoryAsksFirst) {
  Make();
  auto* clear = dialog->findChild<QPushButton*>(QStringLiteral("ClearHistory"));
  ASSERT_TRUE(clear);
  EXPECT_EQ(clear->text(), "削除(&C)");
  clear->click();
  // The question includes the current history count, 2 here; answering no leaves the history
  // alone.
  EXPECT_EQ(questions, QStringList{"検索履歴をすべて削除しますか？\r\n\r\n現在 2 個のファイルが履歴に記録されています。"});
  EXPECT_EQ(dialog->Values().History.size(), 2);
  answer = true;
  clear->click();
  // Clearing empties only the history; the current search text stays.
  EXPECT_TRUE(dialog->Values().History.isEmpty());
  EXPECT_EQ(dialog->Values().Text, "red");
}

}  // namespace
}  // namespace lorvo
