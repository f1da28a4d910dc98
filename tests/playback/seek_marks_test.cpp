// The ten seek marks over the real player: adding, overwriting the last,
// jumping, clearing after a question, and their life with the track.
#include "playback/seek_marks.h"

#include <QAction>

#include "core/message_table.h"
#include "skips_fixture.h"

namespace lorvo::test {
namespace {

// The ask port records each question and returns answer, and the show port records each message's
// status text.
class SeekMarksTest : public SkipsFixture {
 protected:
  SeekMarks marks{catalogue, player, position,
                  {[this](const QString& question) {
                     asked << question;
                     return answer;
                   },
                   [this](const Message& message) { shown << message.Status; }}};
  QStringList asked, shown;
  bool answer = false;
};

TEST_F(SeekMarksTest, MarksFillInOrderAndTheLastIsOverwrittenWhenAllAreUsed) {
  Open(longVideo);
  // kCount adds fill marks 0 to 9 in order, one minute apart. The eleventh add overwrites mark 9
  // and leaves mark 8.
  for (int i = 1; i <= SeekMarks::kCount; ++i) marks.AddMark(i * 60000);
  EXPECT_EQ(marks.GetMark(0), 60000);
  EXPECT_EQ(marks.GetMark(9), 600000);
  marks.AddMark(5000);
  EXPECT_EQ(marks.GetMark(8), 540000);
  EXPECT_EQ(marks.GetMark(9), 5000);
  // Indexes outside 0 to 9 read as -1.
  EXPECT_EQ(marks.GetMark(10), -1);
  EXPECT_EQ(marks.GetMark(-1), -1);
  EXPECT_EQ(Action("Seek0Action")->text(), QStringLiteral("&1: 01:00"));
  // Mark 9's accelerator is &0, after &1 to &9 for marks 0 to 8.
  EXPECT_EQ(Action("Seek9Action")->text(), QStringLiteral("&0: 00:05"));
  // One status for each of the eleven adds, the last one telling of a change.
  EXPECT_EQ(shown.size(), 11);
  EXPECT_EQ(shown.last(), QStringLiteral("再生位置記録変更"));
}

TEST_F(SeekMarksTest, ActionsRecordAndJumpAndAnEmptyMarkGoesToTheStart) {
  Open(longVideo);
  PausedAt(90000);
  ASSERT_TRUE(Run("SeekSet3Action"));
  EXPECT_EQ(marks.GetMark(3), 90000);
  EXPECT_EQ(Action("Seek3Action")->text(), QStringLiteral("&4: 01:30"));
  PausedAt(200000);
  ASSERT_TRUE(Run("Seek3Action"));
  EXPECT_EQ(GraphPositionMs(), 90000);
  // Mark 5 was never set and holds 0, so the jump goes to the start.
  ASSERT_TRUE(Run("Seek5Action"));
  EXPECT_EQ(GraphPositionMs(), 0);
  PausedAt(120000);
  // SeekAddAction fills the first unused mark, which is 0 here.
  ASSERT_TRUE(Run("SeekAddAction"));
  EXPECT_EQ(marks.GetMark(0), 120000);
}

TEST_F(SeekMarksTest, ClearingAsksFirst) {
  Open(longVideo);
  marks.AddMark(1000);
  ASSERT_TRUE(Run("SeekClearAction"));
  EXPECT_EQ(asked, QStringList{QStringLiteral("位置記録をすべて削除しますか？")});
  // Declined, the marks stay.
  EXPECT_EQ(marks.GetMark(0), 1000);
  answer = true;
  ASSERT_TRUE(Run("SeekClearAction"));
  EXPECT_EQ(marks.GetMark(0), 0);
  EXPECT_EQ(Action("Seek0Action")->text(), QStringLiteral("&1: 00:00"));
  shown.clear();
  marks.ClearMarks();  // nothing in use: nothing to tell
  EXPECT_TRUE(shown.isEmpty());
}

TEST_F(SeekMarksTest, AReloadKeepsTheMarksAndAnotherOpeningClearsThem) {
  Open(longVideo);
  marks.AddMark(30000);
  // A reload of the same track keeps the marks, and opening another track resets them to 0.
  ASSERT_TRUE(player.ReloadCurrent());
  EXPECT_EQ(marks.GetMark(0), 30000);
  Open(video);
  EXPECT_EQ(marks.GetMark(0), 0);
}

}  // namespace
}  // namespace lorvo::test
