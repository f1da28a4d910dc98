#pragma once
// Snapping of the main window: a proposed rectangle's edges near the edges of
// another player's window or of the work area take those edges. Rectangles
// are frame rectangles in screen coordinates.
#include <QRect>
#include <span>

namespace lorvo {

// Distance in pixels, both ends included, within which an edge snaps.
constexpr int kSnapMargin = 8;

// The own window's frame around its client area (the top counts as 1).
struct FrameWidths {
  int Left = 0;
  int Right = 0;
  int Bottom = 0;
};

struct SnapTarget {
  QRect Frame;
  bool Visible = true;
  bool Enabled = true;  // false while a modal dialog holds the window
};

struct SnapSituation {
  QRect Current;                       // the window's rectangle before the change
  std::span<const SnapTarget> Others;  // the other players' windows; hidden or disabled ones count for nothing
  FrameWidths Frame;
  QRect WorkArea;
  // Measure from the inside of the frame, for frames with invisible borders.
  bool SnapInner = false;
};

// A change of size snaps only the edges that moved; a move keeps the size.
QRect SnapWindow(const QRect& proposed, const SnapSituation& situation);

}  // namespace lorvo
