// The search actions over a real play list: the dialog's answer becomes the
// settings and the history, and the search runs as its mode says.
#include "playlist/search_actions.h"

#include <gtest/gtest.h>

#include <QAction>

#include "core/message_table.h"
#include "input/action_catalogue.h"
#include "playlist/history/search_history.h"
#include "playlist/list_search.h"
#include "playlist/list_search_run.h"
#include "play_list_fixture.h"
#include "search_view_fixture.h"
#include "settings/general_settings.h"

namespace lorvo::test {
namespace {

// Answers the dialog with `answer` (nothing: Cancel) and records what it was shown.
class ScriptedDialog : public SearchDialogPort {
 public:
  // Records the values it was shown and runs whileShown, which lets a test act while the dialog is
  // open. It then returns the scripted answer, where an empty optional stands for Cancel.
  std::optional<SearchDialogValues> AskSearch(const SearchDialogValues& values) override {
    asked << values;
    if (whileShown) whileShown();
    return answer;
  }
  // One element per time the dialog was asked, in call order.
  QList<SearchDialogValues> asked;
  std::optional<SearchDialogValues> answer;
  std::function<void()> whileShown;
};

class SearchActionsTest : public PlayListTest {
 protected:
  // Two of the three entries contain "red", at rows 0 and 2. The view's row count is set to the
  // list's count so that SetSelection walks every entry. The catalogue's gate is opened before any
  // action runs.
  SearchActionsTest() {
    list.LoadEntries({{"/m/red one.mp3", 0}, {"/m/blue.mp3", 0}, {"/m/red two.mp3", 0}});
    view.rows = list.TrackCount();
    actions.SetGateOpen(true);
  }
  // The history is copied from the current search history. A test that wants a cleared history
  // must clear the answer's copy afterwards.
  SearchDialogValues Answer(const char* text, SearchModeKind mode) const {
    SearchDialogValues values;
    values.Target = uint8_t(SearchTarget::FileName);
    values.Mode = uint8_t(mode);
    values.Top = false;
    values.History = history.Strings();
    values.Text = QString::fromUtf8(text);
    return values;
  }
  // Runs the named action through the catalogue and returns what Execute returns, which the tests
  // expect to be true even when the dialog is cancelled.
  bool Run(const char* action) { return actions.Execute(QLatin1String(action)); }

  ActionCatalogue actions;
  GeneralSettings settings;
  StoredListSettings stored;
  // Members are built in declaration order, so stored exists before the history built over it.
  SearchHistory history{stored};
  FakeSearchView view;
  QStringList statuses;
  // Each message's status text is appended, so the tests see every report in order.
  ListSearch search{settings, history, list, view, [this](const Message& m) { statuses << m.Status; }};
  ScriptedDialog dialog;
  // Declared last because it takes references to the catalogue, settings, history, search and
  // dialog above it.
  SearchActions searchActions{actions, settings, history, search, dialog};
};

// The new string goes to the front of the history, ahead of "old". The dialog's target, mode and
// top flag become the settings.
TEST_F(SearchActionsTest, TheDialogsAnswerSearchesAndIsKept) {
  history.AddSearchString("old");
  dialog.answer = Answer("red", SearchModeKind::SelectAll);
  ASSERT_TRUE(Run("SearchAction"));
  ASSERT_EQ(dialog.asked.size(), 1);
  EXPECT_EQ(dialog.asked[0].Text, "old");  // the dialog opens on the last string
  EXPECT_EQ(dialog.asked[0].Mode, 0);
  EXPECT_EQ(view.selected, (QList<int>{0, 2}));
  EXPECT_EQ(history.Strings(), (QStringList{"red", "old"}));
  EXPECT_EQ(settings.SearchMode, uint8_t(SearchModeKind::SelectAll));
  EXPECT_EQ(settings.SearchTarget, uint8_t(SearchTarget::FileName));
  EXPECT_FALSE(settings.SearchTop);
  EXPECT_EQ(statuses, QStringList{"検索: 2個見つかりました"});
}

// The address box in search mode: the dialog opens on its words and gives
// it the text searched for; outside search mode it is left alone.
class FakeAddressBox : public AddressSearchText {
 public:
  // Outside search mode this returns nothing, so the dialog opens on the history's last string
  // instead, "red" in the second half.
  std::optional<QString> SearchText() const override { return searching ? std::optional(text) : std::nullopt; }
  void SetSearchText(const QString& t) override { text = t; }
  bool searching = true;
  QString text = "blu";
};

TEST_F(SearchActionsTest, TheAddressBoxInSearchModeLendsTheDialogItsWords) {
  FakeAddressBox box;
  searchActions.SetAddressBox(&box);
  history.AddSearchString("old");
  dialog.answer = Answer("red", SearchModeKind::SelectAll);
  ASSERT_TRUE(Run("SearchAction"));
  EXPECT_EQ(dialog.asked.value(0).Text, "blu");
  EXPECT_EQ(box.text, "red");
  EXPECT_EQ(view.selected, (QList<int>{0, 2}));

  box.searching = false;
  box.text = "/m/blue.mp3";
  ASSERT_TRUE(Run("SearchAction"));
  EXPECT_EQ(dialog.asked.value(1).Text, "red");
  EXPECT_EQ(box.text, "/m/blue.mp3");
}

// The dialog answer is left empty, which means Cancel.
TEST_F(SearchActionsTest, CancelChangesNothing) {
  ASSERT_TRUE(Run("SearchAction"));
  EXPECT_EQ(dialog.asked.size(), 1);
  EXPECT_TRUE(history.Strings().isEmpty());
  EXPECT_EQ(settings.SearchMode, 0);
  EXPECT_TRUE(statuses.isEmpty());
}

// With top set, the first search selects row 0 and the second moves on to row 2 without asking
// again. The third finds nothing after row 2 and clears the selection, even though top was set
// once more.
TEST_F(SearchActionsTest, SearchNextOpensTheDialogFirstThenWalksOn) {
  dialog.answer = Answer("red", SearchModeKind::SelectNext);
  settings.SearchTop = true;
  ASSERT_TRUE(Run("SearchNextAction"));  // nothing searched yet: the dialog
  EXPECT_EQ(dialog.asked.size(), 1);
  EXPECT_EQ(view.selected, (QList<int>{0}));
  ASSERT_TRUE(Run("SearchNextAction"));
  EXPECT_EQ(dialog.asked.size(), 1);
  EXPECT_EQ(view.selected, (QList<int>{2}));
  settings.SearchTop = true;  // a repeat starts where the last stopped all the same
  ASSERT_TRUE(Run("SearchNextAction"));
  EXPECT_TRUE(view.selected.isEmpty());
}

// Extract leaves the two red entries. PlayNext then matches "two" at index 1 of the shortened
// list.
TEST_F(SearchActionsTest, ExtractAndPlayChangeTheRealList) {
  dialog.answer = Answer("red", SearchModeKind::Extract);
  ASSERT_TRUE(Run("SearchAction"));
  ASSERT_EQ(list.TrackCount(), 2);
  EXPECT_EQ(list.TrackText(1), "/m/red two.mp3");
  dialog.answer = Answer("two", SearchModeKind::PlayNext);
  ASSERT_TRUE(Run("SearchAction"));
  EXPECT_EQ(list.PlayIndex(), 1);
  EXPECT_EQ(statuses, (QStringList{"抽出: 2個見つかりました", "再生: トラック2と一致"}));
}

// Both the emptied history and the empty text are taken from the answer, so nothing is kept and no
// search reports.
TEST_F(SearchActionsTest, AClearedHistoryStaysClearedAndAnEmptyTextDoesNotSearch) {
  history.AddSearchString("old");
  dialog.answer = Answer("", SearchModeKind::SelectAll);
  dialog.answer->History.clear();
  ASSERT_TRUE(Run("SearchAction"));
  EXPECT_TRUE(history.Strings().isEmpty());
  EXPECT_TRUE(statuses.isEmpty());
}

// The nested Run happens inside AskSearch, yet the dialog is still asked only once.
TEST_F(SearchActionsTest, ASecondRequestWhileTheDialogIsShownDoesNothing) {
  dialog.whileShown = [this] { Run("SearchAction"); };
  ASSERT_TRUE(Run("SearchAction"));
  EXPECT_EQ(dialog.asked.size(), 1);
}

}  // namespace
}  // namespace lorvo::test
