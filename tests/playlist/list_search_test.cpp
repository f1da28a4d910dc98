// Matching a query against entry texts, the walk from a start index, and the
// four ways a search acts on a real play list.
#include "playlist/list_search.h"

#include <gtest/gtest.h>

#include "core/message_table.h"
#include "playlist/history/search_history.h"
#include "playlist/list_search_run.h"
#include "play_list_fixture.h"
#include "search_view_fixture.h"
#include "settings/general_settings.h"

namespace lorvo::test {
namespace {

// One row of the MatchesQuery table: the entry text, the query, the two switches passed as the
// case and width flags, and the result the row expects.
struct MatchCase {
  const char* Text;
  const char* Query;
  bool MatchCaseOn;
  bool MatchByteOn;
  bool Expected;
};

// Blank-separated words must each occur somewhere, while a quoted phrase must occur with its
// blank. An empty or all-blank query matches nothing. A query with mask characters is held against
// the whole text, so "track0?" fails on "track07 live". Full-width and half-width forms,
// half-width katakana included, compare equal unless the width flag is on.
TEST(MatchesQueryTest, WordsPhrasesMasksCaseAndWidth) {
  const MatchCase cases[] = {
      {"Blue Moon Live", "moon live", false, false, true},
      {"Blue Moon", "moon live", false, false, false},          // every word must occur
      {"Live at the Moon", "\"moon live\"", false, false, false},  // a quoted phrase keeps its blank
      {"Blue Moon Live", "\"moon live\"", false, false, true},
      {"Blue Moon", "", false, false, false},                   // no words match nothing
      {"Blue Moon", "   ", false, false, false},
      {"Blue Moon", "MOON", true, false, false},                // case matters
      {"Blue MOON", "MOON", true, false, true},
      {"track07", "track0?", false, false, true},               // a mask against the whole text
      {"track07 live", "track0?", false, false, false},
      {"song.mp3", "*.MP3", false, false, true},
      {"song.mp3", "s[aeiou]ng*", false, false, true},
      {"sing.mp3x", "*.mp3", false, false, false},
      {"ABC123", "ＡＢＣ１２３", false, false, true},            // full-width query, half-width text
      {"ＡＢＣ１２３", "abc", false, false, true},               // and the other way round
      {"ﾃｽﾄ", "テスト", false, false, true},                     // half-width katakana
      {"ABC123", "ＡＢＣ", false, true, false},                  // widths differ when asked
      {"ｓｏｎｇ.mp3", "ＳＯＮＧ*", false, false, true},
  };
  // Each failure prints the text and the query, so the bad row can be found in the table.
  for (const MatchCase& c : cases)
    EXPECT_EQ(MatchesQuery(QString::fromUtf8(c.Text), QString::fromUtf8(c.Query), c.MatchCaseOn, c.MatchByteOn),
              c.Expected)
        << c.Text << " / " << c.Query;
}

// With the third argument true the text is read as a track line with options: the caption after
// "/n" is the track name, and the file and folder names come from the quoted path alone. Address
// returns the line unchanged.
TEST(SearchTextOfTest, NamesComeFromTheDecodedFileName) {
  // Options carry blanks and slashes; they must not become part of a name.
  const QString text = QStringLiteral("\"/music/The Band/side a.mp3\" /n \"My Caption\" /p 100");
  EXPECT_EQ(SearchTextOf(text, SearchTarget::TrackName, true), "My Caption");
  EXPECT_EQ(SearchTextOf(text, SearchTarget::FileName, true), "side a.mp3");
  EXPECT_EQ(SearchTextOf(text, SearchTarget::FolderName, true), "The Band");
  EXPECT_EQ(SearchTextOf(text, SearchTarget::Address, true), text);
  // With the third argument false the whole text is a plain path: "/music/b.mp3" gives "b" as
  // track name and "music" as folder name.
  EXPECT_EQ(SearchTextOf("/music/b.mp3", SearchTarget::TrackName, false), "b");
  EXPECT_EQ(SearchTextOf("/music/b.mp3", SearchTarget::FolderName, false), "music");
}

// The start entry is itself tested, so start 3 backward returns 3. Start 4 forward without wrap
// tests only entry 4 and returns -1; with wrap the walk goes on at 0 and returns 1. Starts outside
// 0..4 (-1, 5, 9) still return the first match in the walk direction.
TEST(FindMatchTest, WalksFromTheStartAndWrapsAround) {
  // Entries 1 and 3 of five match.
  const auto matches = [](int i) { return i == 1 || i == 3; };
  struct Case {
    int Start;
    bool Backward;
    bool Wrap;
    int Expected;
  };
  const Case cases[] = {
      {0, false, false, 1}, {2, false, false, 3}, {4, false, false, -1}, {4, false, true, 1},
      {0, false, true, 1},  {3, true, false, 3},  {2, true, false, 1},   {0, true, false, -1},
      {0, true, true, 3},   {-1, false, false, 1}, {5, false, true, 1},  {9, true, false, 3},
      {-1, true, true, 3},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FindMatch(5, c.Start, c.Backward, c.Wrap, matches), c.Expected)
        << "start " << c.Start << " backward " << c.Backward << " wrap " << c.Wrap;
  // A list of no entries returns -1 even with wrap on.
  EXPECT_EQ(FindMatch(0, 0, false, true, matches), -1);
}

// With wrap the callback runs once per entry and then stops: forward from 2 of 4 it sees 2, 3, 0,
// 1, and backward from 1 it sees 1, 0, 3, 2.
TEST(FindMatchTest, WrapTestsEveryEntryOnce) {
  QList<int> tested;
  FindMatch(4, 2, false, true, [&tested](int i) { tested << i; return false; });
  EXPECT_EQ(tested, (QList<int>{2, 3, 0, 1}));
  tested.clear();
  FindMatch(4, 1, true, true, [&tested](int i) { tested << i; return false; });
  EXPECT_EQ(tested, (QList<int>{1, 0, 3, 2}));
}

// Four entries, of which only the first has a duration (100). The view has one row per track, and
// the target is the file name. The player log is cleared last, so each test sees only the calls
// its search makes.
class ListSearchTest : public PlayListTest {
 protected:
  ListSearchTest() {
    list.LoadEntries({{"/m/red one.mp3", 100}, {"/m/blue.mp3", 0}, {"/m/red two.mp3", 0}, {"/m/green.mp3", 0}});
    view.rows = list.TrackCount();
    settings.SearchTarget = uint8_t(SearchTarget::FileName);
    player.log.clear();
  }
  // RunSearch takes no text. The query is therefore added to the search history first and the mode
  // set before the run.
  void Search(const char* query, SearchModeKind mode) {
    history.AddSearchString(QString::fromUtf8(query));
    settings.SearchMode = uint8_t(mode);
    search.RunSearch();
  }
  // Each shown status gets " (beep)" appended when it beeps, so one list checks both the text and
  // the sound.
  QStringList Statuses() const {
    QStringList texts;
    for (const Message& m : shown) texts << m.Status + (m.Beep ? QStringLiteral(" (beep)") : QString());
    return texts;
  }

  GeneralSettings settings;
  StoredListSettings stored;
  SearchHistory history{stored};
  FakeSearchView view;
  QList<Message> shown;
  ListSearch search{settings, history, list, view, [this](const Message& m) { shown << m; }};
};

// With SearchTop off, "red" selects entry 0 and then entry 2. The third run finds nothing after 2,
// so the selection is cleared and a beeping not-found status is shown.
TEST_F(ListSearchTest, SelectNextWalksOnAndClearsAtTheEnd) {
  settings.SearchTop = false;
  Search("red", SearchModeKind::SelectNext);
  EXPECT_EQ(view.selected, (QList<int>{0}));
  search.RunSearch();
  EXPECT_EQ(view.selected, (QList<int>{2}));
  search.RunSearch();
  EXPECT_TRUE(view.selected.isEmpty());
  EXPECT_EQ(Statuses(), (QStringList{"検索: トラック1と一致", "検索: トラック3と一致", "検索: 見つかりません (beep)"}));
}

// SearchTop ignores the existing selection at 2 and starts from the top, giving 0. With SearchPrev
// the walk goes upward and reaches 2 first. RunSearchNext then walks on upward from 2 to 0.
TEST_F(ListSearchTest, SelectNextFromTheTopAndBackward) {
  view.selected = {2};
  Search("red", SearchModeKind::SelectNext);  // SearchTop is on by default
  EXPECT_EQ(view.selected, (QList<int>{0}));
  settings.SearchPrev = true;
  Search("red", SearchModeKind::SelectNext);
  EXPECT_EQ(view.selected, (QList<int>{2}));
  search.RunSearchNext();  // from the selection, upward
  EXPECT_EQ(view.selected, (QList<int>{0}));
}

// Both "*e.mp3" (a mask against the whole name) and "e" must match. "red one.mp3" and "blue.mp3"
// pass; "green.mp3" fails the mask. The earlier selection of 1 is replaced.
TEST_F(ListSearchTest, SelectAllSelectsEveryMatch) {
  view.selected = {1};
  Search("*e.mp3 e", SearchModeKind::SelectAll);  // the mask reads the whole name
  EXPECT_EQ(view.selected, (QList<int>{0, 1}));
  EXPECT_EQ(view.shown, 1);
  Search("purple", SearchModeKind::SelectAll);
  EXPECT_TRUE(view.selected.isEmpty());
  EXPECT_EQ(Statuses(), (QStringList{"検索: 2個見つかりました", "検索: 見つかりません (beep)"}));
}

// A search with no match keeps all four entries. The "red" extract keeps entries 0 and 2, and
// entry 0 loses its duration of 100. Entry 1 was playing and is gone, so the play index becomes -1
// and the player is closed.
TEST_F(ListSearchTest, ExtractReplacesTheListAndClosesWhenThePlayingEntryGoes) {
  list.PlayTrack(1);
  player.log.clear();
  Search("purple", SearchModeKind::Extract);
  EXPECT_EQ(list.TrackCount(), 4);  // nothing found: the list stays
  Search("red", SearchModeKind::Extract);
  ASSERT_EQ(list.TrackCount(), 2);
  EXPECT_EQ(list.TrackText(0), "/m/red one.mp3");
  EXPECT_EQ(list.TrackDuration(0), 0);
  EXPECT_EQ(list.PlayIndex(), -1);
  EXPECT_EQ(player.log, (QStringList{"close"}));
  EXPECT_EQ(Statuses(), (QStringList{"抽出: 見つかりません (beep)", "抽出: 2個見つかりました"}));
}

// Entry 2, which is playing, survives and becomes index 1. The player is not touched.
TEST_F(ListSearchTest, ExtractKeepsThePlayingEntry) {
  list.PlayTrack(2);
  player.log.clear();
  Search("red", SearchModeKind::Extract);
  EXPECT_EQ(list.PlayIndex(), 1);
  EXPECT_TRUE(player.log.isEmpty());
}

// Playing entry 2 with SearchTop off, the walk passes green and wraps to 0, which is opened.
TEST_F(ListSearchTest, PlayNextWrapsAround) {
  settings.SearchTop = false;
  list.PlayTrack(2);
  player.log.clear();
  Search("red", SearchModeKind::PlayNext);
  EXPECT_EQ(list.PlayIndex(), 0);
  EXPECT_EQ(player.log.value(0), "open 0");
  EXPECT_EQ(Statuses(), (QStringList{"再生: トラック1と一致"}));
}

// Every folder is "m", and every file name holds "mp3". With ShowExt off the captions "red one",
// "blue", "red two" and "green" hold no "m".
TEST_F(ListSearchTest, TargetsReadTheirOwnText) {
  settings.SearchTarget = uint8_t(SearchTarget::FolderName);
  Search("m", SearchModeKind::SelectAll);
  EXPECT_EQ(view.selected.size(), 4);
  settings.SearchTarget = uint8_t(SearchTarget::FileName);
  Search("m", SearchModeKind::SelectAll);  // ".mp3" holds an "m"
  EXPECT_EQ(view.selected.size(), 4);
  settings.SearchTarget = uint8_t(SearchTarget::TrackName);
  list.Settings().ShowExt = false;
  Search("m", SearchModeKind::SelectAll);  // these captions lose the extension
  EXPECT_TRUE(view.selected.isEmpty());
}

// A typed search keeps the history and SearchTop unchanged, yet repeating the same text walks on
// from 0 to 2. Only an entered search puts the text at the front of the history.
TEST_F(ListSearchTest, TypedAddressSearchesLeaveTheHistoryAndWalkOn) {
  history.AddSearchString("older");
  settings.SearchMode = uint8_t(SearchModeKind::SelectNext);
  settings.SearchTop = true;
  search.AddressSearch("red", ListSearch::AddressKind::Typed);
  EXPECT_EQ(view.selected, (QList<int>{0}));
  search.AddressSearch("red", ListSearch::AddressKind::Typed);  // the same text walks on
  EXPECT_EQ(view.selected, (QList<int>{2}));
  EXPECT_EQ(history.Strings(), (QStringList{"older"}));
  EXPECT_TRUE(settings.SearchTop);
  search.AddressSearch("red", ListSearch::AddressKind::Entered);
  EXPECT_EQ(history.Strings(), (QStringList{"red", "older"}));
}

// Typed in Extract mode, the search selects both matches and leaves all four tracks. Typed in
// PlayNext mode, it plays nothing, while entering the same text plays entry 1.
TEST_F(ListSearchTest, TypingNeitherExtractsNorPlays) {
  settings.SearchMode = uint8_t(SearchModeKind::Extract);
  search.AddressSearch("red", ListSearch::AddressKind::Typed);
  EXPECT_EQ(list.TrackCount(), 4);
  EXPECT_EQ(view.selected, (QList<int>{0, 2}));
  settings.SearchMode = uint8_t(SearchModeKind::PlayNext);
  search.AddressSearch("blue", ListSearch::AddressKind::Typed);
  EXPECT_TRUE(player.log.isEmpty());
  search.AddressSearch("blue", ListSearch::AddressKind::Entered);
  EXPECT_EQ(list.PlayIndex(), 1);
}

}  // namespace
}  // namespace lorvo::test
