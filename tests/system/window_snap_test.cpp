/*
 * Checks SnapWindow, which takes the rectangle a move or resize proposes together with the
 * window's current rectangle, the other players' rectangles, the frame widths, the work area and
 * the SnapInner flag, and returns where the window ends up. Every case shares one work area and
 * frame, and the rows fix the snap distance, which edges may move and which other players count.
 */
#include "system/window_snap.h"

#include <gtest/gtest.h>

#include <vector>

namespace lorvo {
namespace {

const QRect kWorkArea(0, 0, 1024, 768);

struct SnapCase {
  const char* Name;
  QRect Current;
  QRect Proposed;
  // A target's first flag false marks it hidden and its second false marks it disabled, as the
  // cases below show.
  std::vector<SnapTarget> Others;
  bool SnapInner;
  QRect Expected;
};

// Frames of 4 pixels, so the narrowing and widening of SnapInner show.
constexpr FrameWidths kFrame{4, 4, 4};

// Snapping reaches 8 pixels: a left edge at 100 docks at a right edge at 92 but not at 91. A
// resize moves only the changed edge: a right edge at 5 plus 1012, 1017, goes to 1024 while the
// left edge at 5 stays. A move shifts the whole rectangle, 720,565 to 724,568, keeping 300 by 200.
TEST(WindowSnap, Cases) {
  const SnapCase cases[] = {
      {"a left edge 8 pixels from another player's right edge docks there",
       QRect(150, 300, 200, 150),
       QRect(100, 120, 200, 150),
       {{QRect(0, 100, 92, 150)}},
       false,
       QRect(92, 120, 200, 150)},
      {"at 9 pixels it does not snap",
       QRect(150, 300, 200, 150),
       QRect(100, 120, 200, 150),
       {{QRect(0, 100, 91, 150)}},
       false,
       QRect(100, 120, 200, 150)},
      {"a hidden player is ignored",
       QRect(150, 300, 200, 150),
       QRect(100, 120, 200, 150),
       {{QRect(0, 100, 92, 150), false, true}},
       false,
       QRect(100, 120, 200, 150)},
      {"a disabled player is ignored",
       QRect(150, 300, 200, 150),
       QRect(100, 120, 200, 150),
       {{QRect(0, 100, 92, 150), true, false}},
       false,
       QRect(100, 120, 200, 150)},
      {"resizing the right edge near the work area's snaps only that edge",
       QRect(5, 100, 600, 400),
       QRect(5, 100, 1012, 400),
       {},
       false,
       QRect(5, 100, 1019, 400)},
      {"a resized right edge docks at another player's left edge",
       QRect(100, 100, 300, 200),
       QRect(100, 100, 394, 200),
       {{QRect(500, 100, 200, 200)}},
       false,
       QRect(100, 100, 400, 200)},
      {"a move into the corner keeps the size",
       QRect(100, 100, 300, 200),
       QRect(720, 565, 300, 200),
       {},
       false,
       QRect(724, 568, 300, 200)},
      {"below another player its left edge aligns with the other's",
       QRect(200, 500, 250, 100),
       QRect(105, 300, 250, 100),
       {{QRect(100, 100, 300, 200)}},
       false,
       QRect(100, 300, 250, 100)},
      {"SnapInner docks at the other's frame narrowed by the own frame",
       QRect(150, 300, 200, 150),
       QRect(100, 120, 200, 150),
       {{QRect(0, 100, 100, 150)}},
       true,
       QRect(94, 120, 200, 150)},
      {"without SnapInner the same window stays where it touches",
       QRect(150, 300, 200, 150),
       QRect(100, 120, 200, 150),
       {{QRect(0, 100, 100, 150)}},
       false,
       QRect(100, 120, 200, 150)},
      {"SnapInner widens the work area so the frame's inside meets its edge",
       QRect(100, 300, 200, 150),
       QRect(2, 300, 200, 150),
       {},
       true,
       QRect(-3, 300, 200, 150)},
      {"without SnapInner the work area's edge itself",
       QRect(100, 300, 200, 150),
       QRect(2, 300, 200, 150),
       {},
       false,
       QRect(0, 300, 200, 150)},
      {"an unchanged rectangle stays, however near the edges",
       QRect(3, 3, 200, 150),
       QRect(3, 3, 200, 150),
       {{QRect(205, 0, 100, 100)}},
       false,
       QRect(3, 3, 200, 150)},
  };
  // A fresh situation per case, so one case's Others never carry into the next.
  for (const SnapCase& c : cases) {
    SnapSituation situation;
    situation.Current = c.Current;
    situation.Others = c.Others;
    situation.Frame = kFrame;
    situation.WorkArea = kWorkArea;
    situation.SnapInner = c.SnapInner;
    EXPECT_EQ(SnapWindow(c.Proposed, situation), c.Expected) << c.Name;
  }
}

}  // namespace
}  // namespace lorvo
