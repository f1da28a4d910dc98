// The selection over the real player: its edges, the seek into a new range,
// the actions' enabling and the message of each change.
#include "playback/selection_control.h"

#include <QAction>

#include "core/message_table.h"
#include "skips_fixture.h"

namespace lorvo::test {
namespace {

class SelectionControlTest : public SkipsFixture {
 protected:
  SelectionControl selection{catalogue, player, [this](const Message& message) { shown << message.Status; }};
  QStringList shown;
};

TEST_F(SelectionControlTest, EdgesKeepToTheTrackAndAnEmptyRangeIsNone) {
  Open(video);
  selection.SetSelection(3000, 6000);
  selection.SetSelEnd(2000);  // before the start: the start goes to 0
  EXPECT_EQ(player.SelStart(), 0);
  EXPECT_EQ(player.SelEnd(), 2000);
  selection.SetSelStart(5000);  // after the end: the end goes to the track's
  EXPECT_EQ(player.SelStart(), 5000);
  EXPECT_EQ(player.SelEnd(), 10000);
  selection.SetSelection(6000, 6000);
  EXPECT_FALSE(player.HasSelection());
  EXPECT_EQ(shown.last(), QStringLiteral("再生範囲解除"));
}

TEST_F(SelectionControlTest, EdgesFallOnTheSeekBarsStepsAndNothingOpenHasNone) {
  selection.SetSelection(1000, 5000);  // nothing open: no length
  EXPECT_FALSE(player.HasSelection());
  Open(longVideo);  // an hour: one step of the bar is 360 ms
  selection.SetSelection(1000, 5000);
  EXPECT_EQ(player.SelStart(), 1080);
  EXPECT_EQ(player.SelEnd(), 5040);
}

TEST_F(SelectionControlTest, APositionOutsideTheNewRangeMovesToItsStart) {
  Open(video);
  PausedAt(8000);
  selection.SetSelection(2000, 4000);
  EXPECT_EQ(GraphPositionMs(), 2000);
  EXPECT_EQ(shown.last(), QStringLiteral("再生範囲: 00:02-00:04"));
  PausedAt(3000);
  selection.SetSelection(1000, 5000);  // inside: stays
  EXPECT_EQ(GraphPositionMs(), 3000);
}

TEST_F(SelectionControlTest, ActionsFollowTheSelection) {
  EXPECT_FALSE(Action("SelAllAction")->isEnabled());  // nothing open
  Open(video);
  EXPECT_TRUE(Action("SelAllAction")->isEnabled());
  EXPECT_FALSE(Action("SelCancelAction")->isEnabled());
  ASSERT_TRUE(Run("SelChangeAction"));
  EXPECT_TRUE(selection.IsWhole());
  EXPECT_FALSE(Action("SelAllAction")->isEnabled());
  EXPECT_TRUE(Action("SelCancelAction")->isEnabled());
  ASSERT_TRUE(Run("SelChangeAction"));
  EXPECT_FALSE(player.HasSelection());
  PausedAt(4000);
  ASSERT_TRUE(Run("SelStartAction"));
  PausedAt(7000);
  ASSERT_TRUE(Run("SelEndAction"));
  EXPECT_EQ(player.SelStart(), 4000);
  EXPECT_EQ(player.SelEnd(), 7000);
  Open(longVideo);  // another track: no selection
  EXPECT_FALSE(player.HasSelection());
  EXPECT_FALSE(Action("SelCancelAction")->isEnabled());
}

}  // namespace
}  // namespace lorvo::test
