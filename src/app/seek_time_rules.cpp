/*
 * Pure rules, free of widgets, for stepping the time panel's mode with the wheel and for showing
 * the seek-bar ticks.
 */
#include "app/seek_time_rules.h"

namespace lorvo {

uint8_t WheeledTimeMode(uint8_t mode, int notches) {
  constexpr int kModes = 4;
  if (mode < 1 || mode > kModes) return mode;
  // One notch back from mode 1: ((0 - 1) % 4 + 4) % 4 = 3, giving mode 4.
  const int stepped = ((mode - 1 + notches) % kModes + kModes) % kModes;
  return uint8_t(stepped + 1);
}

bool SeekTicksShown(uint8_t trackBarStyle, bool selection) {
  switch (trackBarStyle) {
    case 1: return true;
    case 2: return selection;
    default: return false;
  }
}

}  // namespace lorvo
