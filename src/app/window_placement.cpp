/*
 * Decides where the main window goes at start from the stored rectangle and the start-position
 * setting, dropping a stored or centred place that lies wholly off the desktop.
 */
#include "app/window_placement.h"

namespace lorvo {
namespace {

// Stored values may be anything; the edges are computed in 64 bits.
bool EntirelyOutside(const QPoint& place, const QSize& size, const QRect& desktop) {
  const int64_t left = place.x(), top = place.y();
  const int64_t right = left + size.width(), bottom = top + size.height();
  const int64_t desktopRight = int64_t{desktop.x()} + desktop.width();
  const int64_t desktopBottom = int64_t{desktop.y()} + desktop.height();
  // Strict comparisons, so a window that only touches the desktop's edge still counts as inside.
  return left > desktopRight || right < desktop.x() || top > desktopBottom || bottom < desktop.y();
}

}  // namespace

Placement PlaceWindow(const PlacementInput& in) {
  // 0 keeps both the system's place and the current size.
  if (in.StartPosition == 0) return {};
  const QSize size = in.StoredSize;
  std::optional<QPoint> place;
  // Example: monitor at (0,0) of 1920x1080, size 800x600: the place is (560, 240).
  if (in.FirstInstance && in.StartPosition == 2)
    place = QPoint(in.Monitor.x() + in.Monitor.width() / 2 - size.width() / 2,
                   in.Monitor.y() + in.Monitor.height() / 2 - size.height() / 2);
  else if (in.FirstInstance && in.StartPosition == 1)
    place = in.StoredPosition;
  // An off-desktop place is dropped, but the stored size is still applied.
  if (place && EntirelyOutside(*place, size, in.Desktop)) place.reset();
  return {place, size};
}

}  // namespace lorvo
