/*
 * Pure functions that work on plain values: the order of the bands, their rows and widths, a
 * dragged boundary, a dragged band, and the buttons a band cuts off. LayoutToolBands groups
 * visible items into rows and fits each row's widths to the area width minus the borders between
 * bands. It then lays the bands out left to right and stacks the rows from the top. The places it
 * returns come in band order with rows rising. ToolBandAreaHeight, DraggedBoundary and MovedBand
 * all depend on that order.
 */
#include "controls/tool_band_layout.h"

#include <algorithm>

namespace lorvo {

// Example: order 1,2,3,4 with ids 4,9,2 gives 4,1,2,3: 4 moves to the front, 9 is absent, and 2 is
// already third. The loop stops at the shorter list, and a repeated id moves its band again.
std::vector<int> ReorderedBands(std::vector<int> order, const std::vector<int>& ids) {
  for (size_t n = 0; n < ids.size() && n < order.size(); ++n) {
    const auto at = std::find(order.begin(), order.end(), ids[n]);
    if (at == order.end()) continue;
    const int id = *at;
    order.erase(at);
    order.insert(order.begin() + std::ptrdiff_t(n), id);
  }
  return order;
}

namespace {

struct RowBand {
  const ToolBandItem* Item;
  int Width;
  int MinWidth;
};

// The widths of one row's bands, filling `areaWidth` exactly.
void FitRow(std::vector<RowBand>& row, int areaWidth) {
  int total = 0;
  for (const RowBand& band : row) total += band.Width;
  // The last band takes the room left over, or gives back the room missing,
  // then the ones before it.
  int spare = areaWidth - total;
  if (spare >= 0) {
    row.back().Width += spare;
    return;
  }
  // Example: area 300, widths 200 and 150 with minimums 50 and 100 leave -50; the last band gives
  // 50, ending at 200 and 100. When every band is at its minimum, the row stays wider than the
  // area.
  for (auto band = row.rbegin(); band != row.rend() && spare < 0; ++band) {
    const int give = std::min(band->Width - band->MinWidth, -spare);
    if (give <= 0) continue;
    band->Width -= give;
    spare += give;
  }
}

}  // namespace

std::vector<ToolBandPlace> LayoutToolBands(const std::vector<ToolBandItem>& bands, const ToolBandMetrics& m) {
  std::vector<std::vector<RowBand>> rows;
  for (const ToolBandItem& band : bands) {
    if (!band.Visible) continue;
    if (rows.empty() || band.Break) rows.emplace_back();
    // The gripper's width always counts, shown or not. Example: ideal 200, minimum 80, gripper 8
    // give natural 208 and minimum 88; a chevron item's minimum is then 8.
    const int natural = band.Width > 0 ? band.Width : m.GripperWidth + band.IdealWidth;
    const int minimum = m.GripperWidth + std::min(band.MinWidth, band.IdealWidth);
    rows.back().push_back({&band, std::max(natural, minimum), minimum});
  }
  std::vector<ToolBandPlace> places;
  int top = 0;
  for (size_t r = 0; r < rows.size(); ++r) {
    // A row of n bands has n-1 borders between them.
    FitRow(rows[r], m.AreaWidth - m.BandBorder * int(rows[r].size() - 1));
    int height = 0;
    for (const RowBand& band : rows[r]) height = std::max(height, band.Item->Height);
    int x = 0;
    for (const RowBand& band : rows[r]) {
      ToolBandPlace place;
      place.Id = band.Item->Id;
      place.Row = int(r);
      place.Rect = QRect(x, top, band.Width, height);
      const int gripper = m.Grippers ? m.GripperWidth : 0;
      int contentWidth = band.Width - gripper;
      // The chevron shows only when the room left after the gripper is less than the ideal width,
      // and then takes its own width out of the content.
      place.Chevron = band.Item->Chevron && contentWidth < band.Item->IdealWidth;
      if (place.Chevron) contentWidth -= m.ChevronWidth;
      place.Content = QRect(x + gripper, top, std::max(0, contentWidth), height);
      place.MinWidth = band.MinWidth;
      places.push_back(place);
      x += band.Width + m.BandBorder;
    }
    // The border goes between rows only, not below the last.
    top += height + (r + 1 < rows.size() ? m.BandBorder : 0);
  }
  return places;
}

int ToolBandAreaHeight(const std::vector<ToolBandPlace>& places) {
  // The last place lies in the bottom row, and all bands in a row share its height.
  return places.empty() ? 0 : places.back().Rect.y() + places.back().Rect.height();
}

std::optional<BoundaryWidths> DraggedBoundary(const std::vector<ToolBandPlace>& places, int id, int left) {
  for (size_t i = 1; i < places.size(); ++i) {
    const ToolBandPlace& band = places[i];
    const ToolBandPlace& before = places[i - 1];
    if (band.Id != id) continue;
    if (before.Row != band.Row) return std::nullopt;
    // The border gap between the two bands, which neither width includes.
    const int border = band.Rect.left() - before.Rect.right() - 1;
    const int room = before.Rect.width() + band.Rect.width();
    const int wanted = left - border - before.Rect.left();
    // The upper bound never drops below the before band's minimum, so that one wins when both
    // cannot fit. Example: before at x 0, 200 wide, gap 2, band 100 wide, both minimums 88: left
    // 150 gives 148 and 152; left 250 gives 212 and 88.
    const int beforeWidth = std::clamp(wanted, before.MinWidth, std::max(before.MinWidth, room - band.MinWidth));
    return BoundaryWidths{before.Id, beforeWidth, room - beforeWidth};
  }
  return std::nullopt;
}

std::vector<BandOrderEntry> MovedBand(std::vector<BandOrderEntry> bands, const std::vector<ToolBandPlace>& places,
                                      int id, QPoint to) {
  const auto placeOf = [&places](int band) -> const ToolBandPlace* {
    for (const ToolBandPlace& place : places)
      if (place.Id == band) return &place;
    return nullptr;
  };
  const auto at = std::find_if(bands.begin(), bands.end(), [id](const BandOrderEntry& b) { return b.Id == id; });
  const ToolBandPlace* from = placeOf(id);
  if (at == bands.end() || !from || places.empty()) return bands;
  // The row under the point; below the last one, a new row.
  const int bottom = ToolBandAreaHeight(places);
  int row = to.y() >= bottom ? places.back().Row + 1 : 0;
  for (const ToolBandPlace& place : places)
    if (to.y() >= place.Rect.top() && to.y() <= place.Rect.bottom()) row = place.Row;

  // A band alone on its row stays where it is on that row.
  const auto onRow = std::count_if(places.begin(), places.end(),
                                   [from](const ToolBandPlace& place) { return place.Row == from->Row; });
  // Dragging it below the last row still counts as a different row and moves it.
  if (row == from->Row && onRow == 1) return bands;

  BandOrderEntry moved = *at;
  // Hidden bands have no place, so the search below skips them and gives the break to the next
  // shown band, if it is on the old row.
  const bool wasFirst = at == bands.begin() || at->Break;
  const auto next = bands.erase(at);
  // The next shown band of the old row starts it now.
  if (wasFirst)
    for (auto b = next; b != bands.end(); ++b) {
      const ToolBandPlace* place = placeOf(b->Id);
      if (!place) continue;
      if (place->Row == from->Row) b->Break = true;
      break;
    }

  // Before the first band of the row whose middle is right of the point.
  auto insertAt = bands.end();
  // It starts a row unless a band of the target row is found; finding one makes it join that row.
  moved.Break = true;
  bool rowSeen = false;
  for (auto b = bands.begin(); b != bands.end(); ++b) {
    const ToolBandPlace* place = placeOf(b->Id);
    if (!place || place->Row != row) {
      // Reaching the next row's first band inserts after the target row's last band.
      if (rowSeen && place && place->Row > row) {
        insertAt = b;
        break;
      }
      continue;
    }
    if (!rowSeen) {
      rowSeen = true;
      moved.Break = false;
    }
    if (place->Rect.center().x() > to.x()) {
      // Before the row's first band, the moved band starts the row.
      if (b->Break || b == bands.begin()) {
        moved.Break = true;
        b->Break = false;
      }
      insertAt = b;
      break;
    }
  }
  bands.insert(insertAt, moved);
  return bands;
}

// Example: a button at x 100 that is 24 wide ends at 124, beyond a visible width of 120, so it is
// cut off.
std::vector<int> CutOffButtons(const std::vector<QRect>& buttons, int visibleWidth) {
  std::vector<int> cut;
  for (size_t i = 0; i < buttons.size(); ++i)
    if (buttons[i].x() + buttons[i].width() > visibleWidth) cut.push_back(int(i));
  return cut;
}

}  // namespace lorvo
