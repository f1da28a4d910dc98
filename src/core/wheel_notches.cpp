/*
 * Turns wheel deltas into whole notches of 120 units and carries the remainder between events.
 */
#include "core/wheel_notches.h"

namespace lorvo {

namespace {
constexpr int kNotch = 120;
}  // namespace

int WheelAccumulator::Add(int verticalDelta) {
  if ((rest_ > 0 && verticalDelta < 0) || (rest_ < 0 && verticalDelta > 0)) rest_ = 0;
  rest_ += verticalDelta;
  // Division truncates toward zero: -250 gives -2 notches and leaves a rest of -10.
  const int notches = rest_ / kNotch;
  rest_ -= notches * kNotch;
  return notches;
}

}  // namespace lorvo
