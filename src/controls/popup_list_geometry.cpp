/*
 * Small pure calculations for the pop-up list: its row count, a screen position that keeps it on
 * the desktop, the first row to show, its width, and wheel steps that speed up when the notches
 * come quickly.
 */
#include "controls/popup_list_geometry.h"

#include <algorithm>

namespace lorvo {

// Example: no entries still gives one row; 30 entries with at most 10 give 10.
int PopupRowCount(int entryCount, int maxRows) { return std::clamp(entryCount, 1, std::max(1, maxRows)); }

QPoint PopupListPosition(const QPoint& cursor, const QSize& size, const QRect& desktop) {
  int x = cursor.x();
  int y = cursor.y();
  // A list that would pass the desktop's right or bottom edge opens to the left of or above the
  // cursor instead.
  if (x + size.width() > desktop.x() + desktop.width()) x -= size.width();
  if (y + size.height() > desktop.y() + desktop.height()) y -= size.height();
  return {std::max(x, desktop.left()), std::max(y, desktop.top())};
}

int PopupTopRow(int current, int rows, int entryCount) {
  if (current < 0 || current >= entryCount) return 0;
  // The current row is put about half a list down; example: current 12 with 8 rows gives top row
  // 8.
  return std::max(0, current - rows / 2);
}

int WheelListWidth(int windowWidth) { return std::clamp(windowWidth * 9 / 10, 400, 650); }

int PopupWheelSteps::Step(int current, int entryCount, bool forward, qint64 nowMs) {
  if (entryCount <= 0) return -1;
  // A pause longer than kBurstGapMs starts a new burst, so slow turning moves one row at a time.
  if (notches_ > 0 && nowMs - lastMs_ > kBurstGapMs) notches_ = 0;
  lastMs_ = nowMs;
  ++notches_;
  const int rows = notches_ >= kFastFromNotch ? kFastRows : 1;
  // Forward moves up; example: current 0 forward gives -1, which wraps to the last entry.
  const int next = std::clamp(current, -1, entryCount) + (forward ? -rows : rows);
  if (next < 0) return entryCount - 1;
  if (next >= entryCount) return 0;
  return next;
}

}  // namespace lorvo
