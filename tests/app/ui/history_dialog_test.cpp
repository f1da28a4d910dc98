// The history dialog: it shows what the kind and order chosen would open,
// and gives back all of it, or the one entry double-clicked.
#include "app/ui/history_dialog.h"

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace lorvo {
namespace {

// Fixture whose dialog is built around a callback that logs every (kind, by play count) query into
// asked and answers from fixed lists, so a test can check both what the dialog asked for and what
// it shows.
class HistoryDialogTest : public ::testing::Test {
 protected:
  // Queries in the order they were made; building the dialog already adds one, so a test starts
  // with exactly one entry.
  std::vector<std::pair<HistoryKind, bool>> asked;
  // Audio for the kind "audio" only; by play count, one entry with its count.
  HistoryDialog dialog{[this](HistoryKind kind, bool byPlayCount) {
                         // Video gets nothing, which leaves the list empty and OK disabled; every
                         // other kind gets the same answers. The play-count entry shows only its
                         // quoted caption after /n, and plain paths show only their file name.
                         asked.push_back({kind, byPlayCount});
                         if (kind == HistoryKind::Video) return QStringList{};
                         if (byPlayCount) return QStringList{QStringLiteral("/m/a.mp3 /n \"(2) a\"")};
                         return QStringList{QStringLiteral("/m/a.mp3"), QStringLiteral("/m/b.mp3"),
                                            QStringLiteral("/m/a.mp3")};
                       },
                       true};

  // Matches the exact caption, mnemonic included; a miss is a non-fatal failure that returns null,
  // which is why the first test asserts each caption before anything clicks one.
  QRadioButton* Radio(const char* caption) {
    for (QRadioButton* button : dialog.findChildren<QRadioButton*>())
      if (button->text() == QString::fromUtf8(caption)) return button;
    ADD_FAILURE() << caption;
    return nullptr;
  }
  QListWidget* Entries() { return dialog.findChild<QListWidget*>(QStringLiteral("HistoryEntries")); }
  // The entries' texts from top to bottom, as the list shows them.
  QStringList Shown() {
    QStringList shown;
    for (int i = 0; i < Entries()->count(); ++i) shown << Entries()->item(i)->text();
    return shown;
  }
  QPushButton* Ok() { return dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok); }
};

TEST_F(HistoryDialogTest, ShowsWhatEachChoiceWouldOpen) {
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("履歴"));
  for (const char* caption : {"すべて(&A)", "ビデオ(&V)", "オーディオ(&U)", "イメージ(&I)", "再生した順に開く(&P)",
                              "再生回数の多い順に開く(&R)"})
    ASSERT_NE(Radio(caption), nullptr);
  EXPECT_TRUE(Radio("すべて(&A)")->isChecked());
  EXPECT_TRUE(Radio("再生した順に開く(&P)")->isChecked());
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked.back(), std::make_pair(HistoryKind::All, false));
  EXPECT_EQ(Shown(), QStringList({"a.mp3", "b.mp3", "a.mp3"}));

  Radio("再生回数の多い順に開く(&R)")->click();
  EXPECT_EQ(asked.back(), std::make_pair(HistoryKind::All, true));
  EXPECT_EQ(Shown(), QStringList({"(2) a"}));

  // Nothing of the kind: nothing to open.
  Radio("ビデオ(&V)")->click();
  // Changing the kind keeps the chosen order: Video is asked with byPlayCount still true.
  EXPECT_EQ(asked.back(), std::make_pair(HistoryKind::Video, true));
  EXPECT_TRUE(Shown().isEmpty());
  EXPECT_FALSE(Ok()->isEnabled());
}

// OK hands back every path of the first query in order, duplicates kept; activating one item
// replaces that with just its path.
TEST_F(HistoryDialogTest, OkGivesEverythingShownADoubleClickOneEntry) {
  Ok()->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.Chosen(), QStringList({"/m/a.mp3", "/m/b.mp3", "/m/a.mp3"}));

  // Emitting itemActivated reaches the same handling as a double-click without any mouse events.
  emit Entries()->itemActivated(Entries()->item(1));
  EXPECT_EQ(dialog.Chosen(), QStringList({"/m/b.mp3"}));
}

}  // namespace
}  // namespace lorvo
