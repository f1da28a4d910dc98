// The window sized to the picture, as rectangles: the frame around the panel,
// the limits of the work area, the panel's centre kept, and the shape kept
// at a track's start.
#include "app/window_fit.h"

#include <gtest/gtest.h>

#include "support/qt_printers.h"

namespace lorvo {
namespace {

// A window at (100, 100) whose panel is 800×466 inside 20 px of frame and
// side panels across and 134 px of bars and frame down.
WindowFitInput Window(QSize picture) {
  WindowFitInput in;
  in.Picture = picture;
  in.Frame = QRect(100, 100, 820, 600);
  in.Panel = QRect(110, 160, 800, 466);
  in.WorkArea = QRect(0, 0, 1280, 800);
  in.MinimumFrame = QSize(120, 40);
  in.ResizeCenter = false;
  return in;
}

TEST(WindowFit, TheFrameGrowsOrShrinksAroundThePicture) {
  const struct {
    const char* Case;
    WindowFitInput In;
    QRect Frame;
    QSize Panel;
    bool Limited;
  } cases[] = {
      {"plain", Window({640, 360}), {100, 100, 660, 494}, {640, 360}, false},
      {"centre kept",
       [] {
         WindowFitInput in = Window({640, 360});
         in.ResizeCenter = true;
         return in;
       }(),
       {180, 153, 660, 494},
       {640, 360},
       false},
      {"each side limited alone", Window({1600, 1000}), {0, 0, 1280, 800}, {1260, 666}, true},
      {"the shape kept at a track's start",
       [] {
         WindowFitInput in = Window({1600, 900});
         in.KeepShape = true;
         return in;
       }(),
       {76, 0, 1204, 800},
       {1184, 666},
       true},
      {"shifted back into the work area",
       [] {
         WindowFitInput in = Window({640, 360});
         in.Frame.moveLeft(1000);
         in.Panel.moveLeft(1010);
         return in;
       }(),
       {620, 100, 660, 494},
       {640, 360},
       false},
      {"never below the smallest window", Window({10, 10}), {100, 100, 120, 144}, {100, 10}, true},
  };
  for (const auto& c : cases) {
    const WindowFitResult fit = FitWindow(c.In);
    EXPECT_EQ(fit.Frame, c.Frame) << c.Case;
    EXPECT_EQ(fit.Panel, c.Panel) << c.Case;
    EXPECT_EQ(fit.Limited, c.Limited) << c.Case;
  }
}

}  // namespace
}  // namespace lorvo
