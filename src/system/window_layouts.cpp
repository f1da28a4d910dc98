/*
 * Computes frame rectangles by integer division of the area: tiling splits it into lines along one
 * axis and each line into cells along the other, giving the rectangles line by line.
 */
#include "system/window_layouts.h"

#include <algorithm>
#include <cmath>

namespace lorvo {
namespace {

// Part `index` of `parts` equal parts of [start, start + length): the parts
// fill the length exactly.
std::pair<int, int> Span(int start, int length, int index, int parts) {
  // Bounds come from rounded-down products, so neighbouring parts share an edge and their sizes
  // differ by at most one: 100 in 3 parts gives 0–33, 33–66 and 66–100.
  const int from = start + length * index / parts;
  const int to = start + length * (index + 1) / parts;
  return {from, to - from};
}

}  // namespace

std::vector<QRect> TileRects(const QRect& area, int count, TileMode mode) {
  std::vector<QRect> rects;
  if (count <= 0 || area.isEmpty()) return rects;
  const int lines = count <= 3 ? count : static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
  const bool sideBySide = mode == TileMode::SideBySide;
  const int mainStart = sideBySide ? area.left() : area.top();
  const int mainLength = sideBySide ? area.width() : area.height();
  const int crossStart = sideBySide ? area.top() : area.left();
  const int crossLength = sideBySide ? area.height() : area.width();
  for (int line = 0; line < lines; ++line) {
    // The last `count % lines` lines hold one window more.
    const int inLine = count / lines + (line >= lines - count % lines ? 1 : 0);
    const auto [mainFrom, mainSize] = Span(mainStart, mainLength, line, lines);
    for (int i = 0; i < inLine; ++i) {
      const auto [crossFrom, crossSize] = Span(crossStart, crossLength, i, inLine);
      rects.push_back(sideBySide ? QRect(mainFrom, crossFrom, mainSize, crossSize)
                                 : QRect(crossFrom, mainFrom, crossSize, mainSize));
    }
  }
  return rects;
}

std::vector<QRect> CascadeRects(const QRect& area, int count, int step) {
  std::vector<QRect> rects;
  if (count <= 0 || area.isEmpty()) return rects;
  // At least one, which also keeps the division below from dividing by zero.
  step = std::max(step, 1);
  const QSize size(area.width() * 3 / 4, area.height() * 3 / 4);
  // Steps that fit in the leftover quarter, plus the corner: 1000×800 with step 30 gives
  // min(250/30, 200/30)+1 = 7 places.
  const int fit = std::min((area.width() - size.width()) / step, (area.height() - size.height()) / step) + 1;
  for (int front = 0; front < count; ++front) {
    // Counted from the back: the backmost window takes the corner.
    const int place = (count - 1 - front) % fit;
    rects.emplace_back(area.topLeft() + QPoint(place * step, place * step), size);
  }
  return rects;
}

}  // namespace lorvo
