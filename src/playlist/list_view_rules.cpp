/*
 * Widget-free arithmetic for the play list view; every function is pure and holds no state.
 */
#include "playlist/list_view_rules.h"

#include <algorithm>
#include <cmath>

namespace lorvo {
namespace {

// Client widths at or above which the folder and length columns are shown.
constexpr int kFolderMinWidth = 310;
constexpr int kDurationMinWidth = 150;

}  // namespace

ListItemColumns ListItemLayout(int clientWidth, bool showTrackInfo) {
  if (!showTrackInfo) return {};
  return {true, clientWidth >= kFolderMinWidth, clientWidth >= kDurationMinWidth};
}

int AutoScrollMargin(int itemHeight, int clientHeight) {
  // With items 20 high in a client 90 high: 1.5 × 20 = 30 and 90 / 3 = 30, so the margin is 30.
  return std::min(static_cast<int>(std::nearbyint(1.5 * itemHeight)), clientHeight / 3);
}

AutoScroll AutoScrollAt(int y, int clientHeight, int itemHeight, int target, int count) {
  const int margin = AutoScrollMargin(itemHeight, clientHeight);
  if (margin <= 0) return {};
  const auto interval = [margin](int distance) {
    // Maps the distance from the edge, 0 to margin, onto 0 to 100 ms: margin 30, y 15 gives 50 ms;
    // at the edge itself, 0.
    return static_cast<int>(std::nearbyint(100.0 * std::clamp(distance, 0, margin) / margin));
  };
  if (y < margin && target > 0) return {-1, interval(y)};
  if (y >= clientHeight - margin && target < count - 1) return {1, interval(clientHeight - 1 - y)};
  return {};
}

int ReselectAfterDelete(const QList<int>& deletedAscending, int remainingCount) {
  if (remainingCount <= 0) return -1;
  if (deletedAscending.isEmpty()) return 0;
  // Deleted rows starting at 7 with 5 rows left selects row 4.
  return std::clamp(deletedAscending.first(), 0, remainingCount - 1);
}

}  // namespace lorvo
