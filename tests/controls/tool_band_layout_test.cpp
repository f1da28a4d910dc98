/*
 * Checks the layout of the tool bands. A stored order of identities rearranges the bands, and the
 * layout turns each band's width, minimum and row break into rectangles, content areas and
 * chevrons for an area width. The places it returns then feed the area's height, the buttons a
 * band cuts off, and the answers to dragging a band or a gripper. Each drag test lays out the five
 * standard bands first, because a drop point or a gripper's position is judged against those
 * places.
 */
#include "controls/tool_band_layout.h"

#include <gtest/gtest.h>

namespace lorvo {
namespace {

TEST(ToolBandLayoutTest, BandsMoveToThePositionsTheirIdentitiesAreStoredAt) {
  const std::vector<int> standard{0, 1, 2, 3, 4};
  const struct {
    std::vector<int> Ids;
    std::vector<int> Order;
  } cases[] = {
      {{0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}},
      {{4, 0, 1, 2, 3}, {4, 0, 1, 2, 3}},
      {{2, 9, 0, -1, 1}, {2, 0, 3, 4, 1}},  // an unknown identity leaves its position alone
      {{1, 1, 2, 3, 4}, {0, 1, 2, 3, 4}},   // a repeated one moves its band twice
      {{3}, {3, 0, 1, 2, 4}},
  };
  // Each stored identity moves its band to that position, taken in order. For {2,9,0,-1,1}, band 2
  // goes to 0 and band 0 to 2, then band 1 goes to 4, giving {2,0,3,4,1}. Applied to {1,1,...},
  // band 1 goes to position 0 and then back to position 1.
  for (const auto& c : cases) EXPECT_EQ(ReorderedBands(standard, c.Ids), c.Order) << c.Ids.front();
}

// The five bands as the window has them: menu bar, buttons, volume, time
// (on the volume's row) and address.
std::vector<ToolBandItem> Bands() {
  // The fifth value is the band's minimum and the sixth the width it asks for. Each grows by the
  // 10-pixel gripper in its rectangle, so the volume's 60 and 100 become 70 and 110.
  return {{0, true, true, 0, 50, 300, 22, false},
          {1, true, true, 0, 24, 500, 22, true},
          {2, true, true, 0, 60, 100, 24, false},
          {3, false, true, 0, 100, 300, 24, false},
          {4, true, true, 0, 100, 400, 24, false}};
}

TEST(ToolBandLayoutTest, RowsBreakWhereTheBandsSayAndTheLastBandOfARowTakesTheRest) {
  // The area is 800 wide with 10-pixel grippers shown and a 12-pixel chevron; a fifth value, where
  // given, is the border between bands and between rows.
  const ToolBandMetrics wide{800, 10, true, 12};
  const std::vector<ToolBandPlace> places = LayoutToolBands(Bands(), wide);
  ASSERT_EQ(places.size(), 5u);
  EXPECT_EQ(places[0].Rect, QRect(0, 0, 800, 22));
  EXPECT_EQ(places[1].Rect, QRect(0, 22, 800, 22));
  EXPECT_EQ(places[1].Content, QRect(10, 22, 790, 22));
  EXPECT_FALSE(places[1].Chevron);
  EXPECT_EQ(places[2].Rect, QRect(0, 44, 110, 24));
  // The time is last on its row and takes what is left: 800 - 110 = 690.
  EXPECT_EQ(places[3].Rect, QRect(110, 44, 690, 24));
  EXPECT_EQ(places[4].Rect, QRect(0, 68, 800, 24));
  // The rows are 22 + 22 + 24 + 24 = 92 pixels.
  EXPECT_EQ(ToolBandAreaHeight(places), 92);

  // A hidden band leaves its row; a fixed width is kept while there is room.
  std::vector<ToolBandItem> bands = Bands();
  bands[0].Visible = false;
  bands[2].Width = 200;
  const std::vector<ToolBandPlace> fixed = LayoutToolBands(bands, wide);
  ASSERT_EQ(fixed.size(), 4u);
  EXPECT_EQ(fixed[0].Id, 1);
  // A set Width of 200 becomes the rectangle's width as it is, while the asked-for 100 gained the
  // gripper.
  EXPECT_EQ(fixed[1].Rect, QRect(0, 22, 200, 24));
  // Without the menu bar the rows are 22 + 24 + 24 = 70 pixels.
  EXPECT_EQ(ToolBandAreaHeight(fixed), 70);
}

TEST(ToolBandLayoutTest, BandBordersLieBetweenTheBandsOfARowAndBetweenRowsOnly) {
  const std::vector<ToolBandPlace> places = LayoutToolBands(Bands(), {800, 10, true, 12, 2});
  ASSERT_EQ(places.size(), 5u);
  EXPECT_EQ(places[0].Rect, QRect(0, 0, 800, 22));
  EXPECT_EQ(places[1].Rect, QRect(0, 24, 800, 22));
  EXPECT_EQ(places[2].Rect, QRect(0, 48, 110, 24));
  EXPECT_EQ(places[3].Rect, QRect(112, 48, 688, 24)) << "the row still ends at the area's edge";
  // The time starts after the 2-pixel border at 110 + 2 = 112, and its content starts after the
  // gripper at 122.
  EXPECT_EQ(places[3].Content.x(), 122);
  EXPECT_EQ(places[4].Rect, QRect(0, 74, 800, 24));
  // The height is 22 + 2 + 22 + 2 + 24 + 2 + 24 = 98.
  EXPECT_EQ(ToolBandAreaHeight(places), 98) << "no border below the last row";
}

TEST(ToolBandLayoutTest, ANarrowAreaShrinksTheLastBandsFirstAndCutsOffTheButtonsBehindAChevron) {
  const std::vector<ToolBandPlace> places = LayoutToolBands(Bands(), {300, 10, true, 12});
  EXPECT_TRUE(places[1].Chevron);
  // The buttons' content is the area less the gripper and the chevron: 300 - 10 - 12 = 278.
  EXPECT_EQ(places[1].Content.width(), 300 - 10 - 12);
  EXPECT_EQ(places[2].Rect.width(), 110) << "the volume keeps its width";
  // The volume keeps 110 and the time gives up the rest: 300 - 110 = 190.
  EXPECT_EQ(places[3].Rect.width(), 190) << "the time gives the room back";
  EXPECT_FALSE(places[0].Chevron) << "the menu bar has no chevron";
  // Narrower than both minimums: nothing goes below its minimum.
  const std::vector<ToolBandPlace> tiny = LayoutToolBands(Bands(), {150, 10, true, 12});
  EXPECT_EQ(tiny[2].Rect.width(), 70);
  // Both bands are held at their minimums plus the gripper, 60 + 10 and 100 + 10, even though
  // together they pass 150.
  EXPECT_EQ(tiny[3].Rect.width(), 110);

  // 23-pixel buttons: of 20 buttons those whose right edge passes 278 pixels.
  std::vector<QRect> buttons;
  for (int i = 0; i < 20; ++i) buttons.push_back(QRect(i * 23, 0, 23, 22));
  const std::vector<int> cut = CutOffButtons(buttons, places[1].Content.width());
  ASSERT_FALSE(cut.empty());
  EXPECT_EQ(cut.front(), 12);  // 12 × 23 + 23 = 299 > 278; button 11 ends at 276
  EXPECT_EQ(cut.back(), 19);
  // 460 = 20 × 23 is exactly the last button's right edge, so no button is cut off.
  EXPECT_TRUE(CutOffButtons(buttons, 460).empty());
}

TEST(ToolBandLayoutTest, GrippersOffKeepEveryBandsWidthAndGiveTheirRoomToTheChild) {
  std::vector<ToolBandItem> bands = Bands();
  bands[1].Width = 400;
  const std::vector<ToolBandPlace> on = LayoutToolBands(bands, {800, 10, true, 12});
  const std::vector<ToolBandPlace> off = LayoutToolBands(bands, {800, 10, false, 12});
  ASSERT_EQ(on.size(), off.size());
  for (size_t i = 0; i < on.size(); ++i) EXPECT_EQ(on[i].Rect, off[i].Rect) << i;
  EXPECT_EQ(off[2].Content.x(), 0);
  // With grippers off every rectangle stays the same, while the content starts at the band's left
  // edge and gains the gripper's 10 pixels.
  EXPECT_EQ(off[2].Content.width(), on[2].Content.width() + 10);
}

TEST(ToolBandLayoutTest, ADraggedBandMovesInTheOrderAndTheRows) {
  const std::vector<ToolBandPlace> places = LayoutToolBands(Bands(), {800, 10, true, 12});
  // Each entry pairs a band's identity with whether it starts a row, matching the layout above.
  const std::vector<BandOrderEntry> standard{{0, true}, {1, true}, {2, true}, {3, false}, {4, true}};
  using O = std::vector<BandOrderEntry>;
  const struct {
    const char* Case;
    int Id;
    QPoint To;
    O Order;
  } cases[] = {
      {"the time below the last row", 3, {300, 100}, O{{0, true}, {1, true}, {2, true}, {4, true}, {3, true}}},
      {"the address after the buttons", 4, {700, 30}, O{{0, true}, {1, true}, {4, false}, {2, true}, {3, false}}},
      {"the volume after the time", 2, {500, 50}, O{{0, true}, {1, true}, {3, true}, {2, false}, {4, true}}},
      {"the menu alone on its row", 0, {600, 10}, standard},
      {"the buttons before the menu", 1, {10, 10}, O{{1, true}, {0, false}, {2, true}, {3, false}, {4, true}}},
  };
  // A band dropped below the last row, which ends at 92, goes last on a new row. When a dragged
  // band leaves the first place of its row, the band after it takes over the row break, as the
  // volume's case shows. A band dropped before a row's first band starts that row, and the old
  // first band joins it.
  for (const auto& c : cases) EXPECT_EQ(MovedBand(standard, places, c.Id, c.To), c.Order) << c.Case;
}

// The gripper of the second band of a row moves the boundary between the two.
TEST(ToolBandLayoutTest, ADraggedGripperMovesTheBoundaryWithItsNeighbourWithinTheirMinimums) {
  using W = std::optional<BoundaryWidths>;
  for (const int border : {0, 2}) {
    const std::vector<ToolBandPlace> places = LayoutToolBands(Bands(), {800, 10, true, 12, border});
    // Room is what the two bands on the row share once the border between them is taken.
    const int room = 800 - border;
    const struct {
      const char* Case;
      int Id;
      int Left;
      W Widths;
    } cases[] = {
        {"the time band to the right", 3, 200 + border, W{{2, 200, room - 200}}},
        {"the time band far left", 3, 5, W{{2, 70, room - 70}}},
        {"the time band far right", 3, 795, W{{2, room - 110, 110}}},
        {"the first band of a row", 2, 300, std::nullopt},
        {"a band alone on its row", 0, 300, std::nullopt},
        {"no such band", 9, 300, std::nullopt},
    };
    // The first band's width follows the gripper's left edge, so 200 + border gives 200. A drag to
    // 5 holds the volume at its 70, and a drag to 795 holds the time at its 110. There is no
    // answer for the first band of a row, for a band alone on its row, or for an unknown identity.
    for (const auto& c : cases) EXPECT_EQ(DraggedBoundary(places, c.Id, c.Left), c.Widths) << c.Case << " " << border;
  }
}

}  // namespace
}  // namespace lorvo
