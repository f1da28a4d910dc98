#include "controls/popup_list_geometry.h"

#include <algorithm>

namespace lorvo {

int PopupRowCount(int entryCount, int maxRows) { return std::clamp(entryCount, 1, std::max(1, maxRows)); }

QPoint PopupListPosition(const QPoint& cursor, const QSize& size, const QRect& desktop) {
  int x = cursor.x();
  int y = cursor.y();
  if (x + size.width() > desktop.x() + desktop.width()) x -= size.width();
  if (y + size.height() > desktop.y() + desktop.height()) y -= size.height();
  return {std::max(x, desktop.left()), std::max(y, desktop.top())};
}

int PopupTopRow(int current, int rows, int entryCount) {
  if (current < 0 || current >= entryCount) return 0;
  return std::max(0, current - rows / 2);
}

}  // namespace lorvo
