#pragma once
// The window sized to the picture: the computation alone, over rectangles in
// screen coordinates, so that it can be checked without a window.
#include <QRect>
#include <QSize>

namespace lorvo {

struct WindowFitInput {
  QSize Picture;       // the picture's size; the display panel is to hold it
  QRect Frame;         // the window's outer rectangle now
  QRect Panel;         // the display panel now
  QRect WorkArea;      // of the window's screen
  QSize MinimumFrame;  // the smallest window the system allows
  bool ResizeCenter = true;  // the panel's centre stays where it is
  bool KeepShape = false;    // at a track's start: limiting keeps the picture's shape
};

struct WindowFitResult {
  QRect Frame;           // the window's new outer rectangle
  QSize Panel;           // the display panel's size in it
  bool Limited = false;  // the picture did not fit the work area
};

WindowFitResult FitWindow(const WindowFitInput& input);

}  // namespace lorvo
