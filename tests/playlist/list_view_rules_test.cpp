// The list view's arithmetic: columns by width, the pace of scrolling while
// dragging near an edge, and the item selected after a delete.
#include "playlist/list_view_rules.h"

#include <gtest/gtest.h>

namespace lorvo {
namespace {

TEST(ListItemLayoutTest, ColumnsAppearAsTheViewWidens) {
  struct Case {
    int Width;
    bool ShowTrackInfo;
    ListItemColumns Expected;
  };
  const Case cases[] = {
      {100, true, {true, false, false}},   // narrower than 150: no lengths
      {149, true, {true, false, false}},
      {150, true, {true, false, true}},    // 150 to 309: lengths, no folders
      {309, true, {true, false, true}},
      {310, true, {true, true, true}},     // over 309: folders too
      {800, true, {true, true, true}},
      {800, false, {false, false, false}}, // the caption alone without track info
      {0, true, {true, false, false}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ListItemLayout(c.Width, c.ShowTrackInfo), c.Expected) << c.Width << " " << c.ShowTrackInfo;
}

TEST(AutoScrollTest, TheMarginIsOneAndAHalfItemsButAtMostAThirdOfTheView) {
  EXPECT_EQ(AutoScrollMargin(16, 300), 24);
  EXPECT_EQ(AutoScrollMargin(15, 300), 22);  // 22.5 rounds to even
  EXPECT_EQ(AutoScrollMargin(17, 300), 26);  // 25.5 rounds to even
  EXPECT_EQ(AutoScrollMargin(16, 60), 20);   // a third of a short view
}

TEST(AutoScrollTest, NearerTheEdgeScrollsFasterAndOnlyWhenThereIsRoomToScroll) {
  struct Case {
    int Y, Target, Count;
    AutoScroll Expected;
  };
  // A 300-pixel view of 16-pixel items: margin 24.
  const Case cases[] = {
      {0, 5, 100, {-1, 0}},      // at the top edge: every tick
      {12, 5, 100, {-1, 50}},    // halfway into the margin
      {23, 5, 100, {-1, 96}},
      {24, 5, 100, {0, 0}},      // outside the margin
      {150, 50, 100, {0, 0}},
      {10, 0, 100, {0, 0}},      // the target is the first item already
      {299, 50, 100, {1, 0}},    // at the bottom edge
      {287, 50, 100, {1, 50}},
      {276, 50, 100, {1, 96}},
      {275, 50, 100, {0, 0}},
      {290, 99, 100, {0, 0}},    // the target is the last item already
  };
  for (const Case& c : cases) EXPECT_EQ(AutoScrollAt(c.Y, 300, 16, c.Target, c.Count), c.Expected) << c.Y;
}

TEST(ReselectAfterDeleteTest, TheFirstDeletedPositionOrTheLastItem) {
  struct Case {
    QList<int> Deleted;
    int Remaining;
    int Expected;
  };
  const Case cases[] = {
      {{2, 3}, 5, 2},   // the item that moved up into the first gap
      {{0}, 6, 0},
      {{5, 6}, 5, 4},   // the tail went: the last item
      {{0, 1, 2}, 0, -1},  // nothing left
      {{}, 3, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ReselectAfterDelete(c.Deleted, c.Remaining), c.Expected);
}

}  // namespace
}  // namespace lorvo
