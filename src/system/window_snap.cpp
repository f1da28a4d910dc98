#include "system/window_snap.h"

#include <cstdlib>

namespace lorvo {
namespace {

// Edges with the right and bottom just past the rectangle, so two windows
// side by side share the value of their common edge.
struct Edges {
  int Left, Top, Right, Bottom;

  static Edges Of(const QRect& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }
  QRect ToRect() const { return QRect(Left, Top, Right - Left, Bottom - Top); }
  bool operator==(const Edges&) const = default;
};

bool Near(int a, int b) { return std::abs(a - b) <= kSnapMargin; }
// Extents that touch count as overlapping.
bool VerticalOverlap(const Edges& p, const Edges& o) { return p.Top <= o.Bottom && o.Top <= p.Bottom; }
bool HorizontalOverlap(const Edges& p, const Edges& o) { return p.Left <= o.Right && o.Left <= p.Right; }

// Which edges a change of size moved; only those may snap.
struct Moving {
  bool Left, Top, Right, Bottom;
};

void Shift(Edges& p, int dx, int dy) {
  p.Left += dx;
  p.Right += dx;
  p.Top += dy;
  p.Bottom += dy;
}

// P's edges near their targets take them, where P and the other window O
// overlap across: each moving edge on a resize, else the whole window by the
// first edge that is near (left before right, top before bottom).
void SnapTo(Edges& p, const Edges& o, const Edges& target, const Moving* resize) {
  if (VerticalOverlap(p, o)) {
    if (resize) {
      if (resize->Left && Near(p.Left, target.Left)) p.Left = target.Left;
      if (resize->Right && Near(p.Right, target.Right)) p.Right = target.Right;
    } else if (Near(p.Left, target.Left)) {
      Shift(p, target.Left - p.Left, 0);
    } else if (Near(p.Right, target.Right)) {
      Shift(p, target.Right - p.Right, 0);
    }
  }
  if (HorizontalOverlap(p, o)) {
    if (resize) {
      if (resize->Top && Near(p.Top, target.Top)) p.Top = target.Top;
      if (resize->Bottom && Near(p.Bottom, target.Bottom)) p.Bottom = target.Bottom;
    } else if (Near(p.Top, target.Top)) {
      Shift(p, 0, target.Top - p.Top);
    } else if (Near(p.Bottom, target.Bottom)) {
      Shift(p, 0, target.Bottom - p.Bottom);
    }
  }
}

// Same sides: left to left, right to right, top to top, bottom to bottom.
void AlignEdges(Edges& p, const Edges& o, const Moving* resize) { SnapTo(p, o, o, resize); }

// Opposite sides: the window docks beside or below the other one.
void Dock(Edges& p, const Edges& o, const Moving* resize) { SnapTo(p, o, {o.Right, o.Bottom, o.Left, o.Top}, resize); }

}  // namespace

QRect SnapWindow(const QRect& proposed, const SnapSituation& s) {
  if (proposed == s.Current) return proposed;
  const Edges start = Edges::Of(proposed);
  const Edges was = Edges::Of(s.Current);
  const bool resized = proposed.size() != s.Current.size();
  const Moving moving{start.Left != was.Left, start.Top != was.Top, start.Right != was.Right,
                      start.Bottom != was.Bottom};
  const Moving* resize = resized ? &moving : nullptr;
  const FrameWidths& f = s.Frame;

  Edges p = start;
  for (const SnapTarget& other : s.Others) {
    if (!other.Visible || !other.Enabled) continue;
    Edges o = Edges::Of(other.Frame);
    AlignEdges(p, o, resize);
    if (s.SnapInner)
      o = {o.Left + 2 * f.Left - 2, o.Top + f.Bottom - 1, o.Right - 2 * f.Right + 2, o.Bottom - f.Bottom + 1};
    Dock(p, o, resize);
  }
  Edges area = Edges::Of(s.WorkArea);
  // So that the inside of the frame meets the screen's edge.
  if (s.SnapInner) area = {area.Left - f.Left + 1, area.Top, area.Right + f.Right - 1, area.Bottom + f.Bottom - 1};
  AlignEdges(p, area, resize);
  return p == start ? proposed : p.ToRect();
}

}  // namespace lorvo
