/*
 * Feeds each case's deltas to a fresh WheelAccumulator and compares the notch counts Add returns
 * after every delta.
 */
#include "core/wheel_notches.h"

#include <gtest/gtest.h>

#include <vector>

namespace lorvo {
namespace {

TEST(WheelAccumulatorTest, NotchesPer120UnitsInEitherDirection) {
  // Each 120 units is a notch, and a delta of the other sign drops what was kept, so 100, -100,
  // -20 reaches -120 only at the last step and gives one notch back.
  const struct {
    std::vector<int> deltas;
    std::vector<int> notches;
  } cases[] = {
      {{120, 120, -120}, {1, 1, -1}},
      {{15, 15, 15, 15, 15, 15, 15, 15}, {0, 0, 0, 0, 0, 0, 0, 1}},  // a touchpad's small steps
      {{240}, {2}},
      {{-360}, {-3}},
      {{100, -100, -20}, {0, 0, -1}},  // a turn back starts afresh
      {{0, 0}, {0, 0}},               // horizontal-only events
  };
  for (const auto& c : cases) {
    WheelAccumulator wheel;
    std::vector<int> notches;
    for (const int delta : c.deltas) notches.push_back(wheel.Add(delta));
    EXPECT_EQ(notches, c.notches) << c.deltas.front();
  }
}

}  // namespace
}  // namespace lorvo
