// The window's place at start from the stored rectangle.
#include <gtest/gtest.h>

#include "app/window_placement.h"

namespace lorvo {
namespace {

// Two monitors side by side; the window is on the right one.
const QRect kLeftMonitor(0, 0, 1920, 1080);
const QRect kRightMonitor(1920, 0, 1280, 1024);
const QRect kDesktop = kLeftMonitor.united(kRightMonitor);

TEST(PlaceWindow, FollowsStartPositionAndInstance) {
  const struct {
    const char* what;
    uint8_t startPosition;
    bool firstInstance;
    QPoint stored;
    QSize size;
    std::optional<QPoint> position;  // none: where the system puts it
    std::optional<QSize> placedSize;
  } cases[] = {
      {"last place", 1, true, {100, 200}, {640, 480}, QPoint(100, 200), QSize(640, 480)},
      {"system's place ignores everything", 0, true, {100, 200}, {640, 480}, std::nullopt, std::nullopt},
      {"a later instance keeps the system's place", 1, false, {100, 200}, {640, 480}, std::nullopt, QSize(640, 480)},
      {"centred on the monitor", 2, true, {5, 5}, {640, 480}, QPoint(1920 + 640 - 320, 512 - 240), QSize(640, 480)},
      // Halves are truncated toward zero: 1280/2 - 641/2 = 640 - 320.
      {"odd sizes", 2, true, {5, 5}, {641, 481}, QPoint(1920 + 320, 512 - 240), QSize(641, 481)},
      {"centred, later instance", 2, false, {5, 5}, {640, 480}, std::nullopt, QSize(640, 480)},
      {"unknown start position takes the size", 7, true, {100, 200}, {640, 480}, std::nullopt, QSize(640, 480)},
      // A monitor that is gone: the rectangle lies beyond the desktop.
      {"right of the desktop", 1, true, {3201, 0}, {640, 480}, std::nullopt, QSize(640, 480)},
      {"left of the desktop", 1, true, {-700, 0}, {640, 480}, std::nullopt, QSize(640, 480)},
      {"below the desktop", 1, true, {0, 1081}, {640, 480}, std::nullopt, QSize(640, 480)},
      {"above the desktop", 1, true, {0, -481}, {640, 480}, std::nullopt, QSize(640, 480)},
      // Touching an edge is not outside.
      {"on the right edge", 1, true, {3200, 0}, {640, 480}, QPoint(3200, 0), QSize(640, 480)},
      {"partly off the left", 1, true, {-600, 10}, {640, 480}, QPoint(-600, 10), QSize(640, 480)},
      // Damaged values must not overflow.
      {"huge values", 1, true, {2147483000, 2147483000}, {2147483000, 2147483000}, std::nullopt,
       QSize(2147483000, 2147483000)},
  };
  for (const auto& c : cases) {
    PlacementInput in;
    in.StartPosition = c.startPosition;
    in.FirstInstance = c.firstInstance;
    in.StoredPosition = c.stored;
    in.StoredSize = c.size;
    in.Monitor = kRightMonitor;
    in.Desktop = kDesktop;
    const Placement placed = PlaceWindow(in);
    EXPECT_EQ(placed.Position, c.position) << c.what;
    EXPECT_EQ(placed.Size, c.placedSize) << c.what;
  }
}

}  // namespace
}  // namespace lorvo
