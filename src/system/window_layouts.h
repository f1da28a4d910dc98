#pragma once
// Where the players' windows go when they are arranged over the work area:
// tiled one above the other or side by side, or cascaded. Each function takes
// the windows front first and returns their frame rectangles in that order.
#include <QRect>
#include <vector>

namespace lorvo {

enum class TileMode { AboveBelow, SideBySide };

// Up to three windows share the area in rows (or columns); more make a grid
// of about as many rows as columns, the later ones taking one window more.
std::vector<QRect> TileRects(const QRect& area, int count, TileMode mode);

// Windows of three quarters of the area, each `step` right of and below the
// one behind it, the front window last so every title bar stays in sight;
// a cascade that would leave the area starts again at its corner.
std::vector<QRect> CascadeRects(const QRect& area, int count, int step);

}  // namespace lorvo
