#pragma once
// Where the main window goes at start from the stored rectangle: the last
// place, the last size centred on its monitor, or wherever the system puts
// it. A later instance keeps the system's place so it does not cover the
// first one.
#include <QPoint>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <optional>

namespace lorvo {

struct PlacementInput {
  uint8_t StartPosition = 1;  // 0 system, 1 last size and place, 2 last size centred
  bool FirstInstance = true;
  QPoint StoredPosition;      // Left, Top as read (the current place when missing)
  QSize StoredSize;           // Width, Height as read (the current size when missing)
  QRect Monitor;              // the monitor the window is on
  QRect Desktop;              // all monitors together
};

// What to change: no position keeps the system's place, no size the current size.
struct Placement {
  std::optional<QPoint> Position;
  std::optional<QSize> Size;
};

Placement PlaceWindow(const PlacementInput& in);

}  // namespace lorvo
