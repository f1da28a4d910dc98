/*
 * Checks the geometry helpers with tables of named cases: TileRects splits a work area into one
 * rectangle per window, CascadeRects staggers equal rectangles by a step, and FrontFirst orders
 * indices front to back from a stacking list. Each case's name is streamed into the failure
 * message, so a failing row names itself.
 */
#include "system/window_layouts.h"

#include <gtest/gtest.h>

#include "system/window_stacking.h"

namespace lorvo {
namespace {

using Rects = std::vector<QRect>;

// In the uneven case 1001 split three ways gives 333, then 334 and 334, so the later parts take
// the spare pixels and x runs 10, 343, 677. Five windows make three columns or rows, the first
// holding one window and the others two each.
TEST(WindowLayouts, Tiles) {
  const struct {
    const char* Name;
    QRect Area;
    int Count;
    TileMode Mode;
    Rects Expected;
  } cases[] = {
      {"two side by side take the halves",
       QRect(0, 0, 1024, 768),
       2,
       TileMode::SideBySide,
       {QRect(0, 0, 512, 768), QRect(512, 0, 512, 768)}},
      {"three one above the other take a third each",
       QRect(0, 0, 1024, 768),
       3,
       TileMode::AboveBelow,
       {QRect(0, 0, 1024, 256), QRect(0, 256, 1024, 256), QRect(0, 512, 1024, 256)}},
      {"uneven parts still fill the area, from its corner",
       QRect(10, 20, 1001, 700),
       3,
       TileMode::SideBySide,
       {QRect(10, 20, 333, 700), QRect(343, 20, 334, 700), QRect(677, 20, 334, 700)}},
      {"five make a grid, the later columns holding two",
       QRect(0, 0, 900, 600),
       5,
       TileMode::SideBySide,
       {QRect(0, 0, 300, 600), QRect(300, 0, 300, 300), QRect(300, 300, 300, 300), QRect(600, 0, 300, 300),
        QRect(600, 300, 300, 300)}},
      {"five above each other make rows",
       QRect(0, 0, 900, 600),
       5,
       TileMode::AboveBelow,
       {QRect(0, 0, 900, 200), QRect(0, 200, 450, 200), QRect(450, 200, 450, 200), QRect(0, 400, 450, 200),
        QRect(450, 400, 450, 200)}},
      {"one window takes the whole area", QRect(0, 30, 800, 570), 1, TileMode::AboveBelow, {QRect(0, 30, 800, 570)}},
      {"no window, no place", QRect(0, 0, 800, 600), 0, TileMode::SideBySide, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(TileRects(c.Area, c.Count, c.Mode), c.Expected) << c.Name;
}

// Rectangles are three quarters of the area, so 400 gives 300. With step 30 the offsets 0 to 90
// keep a 300 square inside 400, but 120 would reach 420, so six windows take 0, 30, 60, 90, then
// 0, 30 again from the back.
TEST(WindowLayouts, Cascades) {
  const struct {
    const char* Name;
    QRect Area;
    int Count;
    int Step;
    Rects Expected;
  } cases[] = {
      {"the front window lies furthest down and right",
       QRect(0, 0, 1000, 800),
       3,
       20,
       {QRect(40, 40, 750, 600), QRect(20, 20, 750, 600), QRect(0, 0, 750, 600)}},
      {"a cascade that would leave the area starts again at the corner",
       QRect(0, 0, 400, 400),
       6,
       30,
       {QRect(30, 30, 300, 300), QRect(0, 0, 300, 300), QRect(90, 90, 300, 300), QRect(60, 60, 300, 300),
        QRect(30, 30, 300, 300), QRect(0, 0, 300, 300)}},
      {"the work area's corner is where it begins",
       QRect(100, 50, 800, 600),
       2,
       25,
       {QRect(125, 75, 600, 450), QRect(100, 50, 600, 450)}},
  };
  for (const auto& c : cases) EXPECT_EQ(CascadeRects(c.Area, c.Count, c.Step), c.Expected) << c.Name;
}

TEST(WindowLayouts, FrontFirstFollowsTheStackingOrder) {
  // Bottom to top: 9, 5, 3 (3 is no player's).
  EXPECT_EQ(FrontFirst({5, 7, 0, 9}, {9, 5, 3}), (std::vector<int>{0, 3, 1, 2}));
  // Here the top id 9 is index 3, then 7 at 1 and 5 at 0; id 0, absent from the stacking list,
  // comes last at its index 2.
  EXPECT_EQ(FrontFirst({5, 7, 0, 9}, {5, 7, 9}), (std::vector<int>{3, 1, 0, 2}));
  // Without a stacking order, as found.
  EXPECT_EQ(FrontFirst({5, 7, 9}, {}), (std::vector<int>{0, 1, 2}));
}

}  // namespace
}  // namespace lorvo
