// The search history: newest first, no repeats ignoring ASCII case, limited
// by HistoryMax.
#include "playlist/history/search_history.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace lorvo {
namespace {

TEST(SearchHistoryTest, AddSearchString) {
  struct Case {
    int historyMax;
    QStringList added;
    QStringList result;
  };
  const Case cases[] = {
      {1000, {"abc", "", "x", "ABC"}, {"ABC", "x"}},
      // Only ASCII letters fold: "É" and "é" are two strings.
      {1000, {"é", "É", "Straße", "STRASSE"}, {"STRASSE", "Straße", "É", "é"}},
      {2, {"a", "b", "c"}, {"c", "b"}},
      {0, {"a"}, {}},
      {-1, {"1", "2", "3", "4"}, {"4", "3", "2", "1"}},
  };
  for (const Case& c : cases) {
    StoredListSettings settings;
    settings.HistoryMax = c.historyMax;
    SearchHistory history(settings);
    for (const QString& text : c.added) history.AddSearchString(text);
    EXPECT_EQ(history.Strings(), c.result) << c.added.join(',').toStdString();
  }
}

TEST(SearchHistoryTest, FileRoundTrip) {
  test::TempFolder folder;
  StoredListSettings settings;
  SearchHistory history(settings);
  EXPECT_EQ(history.LoadFile(folder.File("Search.his")), StoredListRead::Status::Missing);
  for (const char* text : {"a b", "検索", "한"}) history.AddSearchString(QString::fromUtf8(text));
  ASSERT_TRUE(history.SaveFile(folder.File("Search.his")));
  EXPECT_TRUE(folder.Read("Search.his").startsWith("\xEF\xBB\xBF"));
  SearchHistory restarted(settings);
  EXPECT_EQ(restarted.LoadFile(folder.File("Search.his")), StoredListRead::Status::Read);
  EXPECT_EQ(restarted.Strings(), history.Strings());

  // A search history that cannot be read is left as it is.
  folder.MakeFolder("Locked.his");
  EXPECT_EQ(restarted.LoadFile(folder.File("Locked.his")), StoredListRead::Status::Failed);
  EXPECT_EQ(restarted.Strings(), history.Strings());
}

}  // namespace
}  // namespace lorvo
