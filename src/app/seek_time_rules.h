#pragma once
// The time panel beside the seek bar and the seek bar's ticks, free of
// widgets.
#include <cstdint>

namespace lorvo {

// The time mode after `notches` of the wheel over the time panel: forward
// (positive) raises it, 4 → 1; backward lowers it, 1 → 4. The modes that
// show a time are 1 … 4; a hidden panel (0) or an unknown mode stays.
uint8_t WheeledTimeMode(uint8_t mode, int notches);

// Whether the seek bar draws its ticks: TrackBarStyle 0 never, 1 always,
// 2 while a selection exists; an unknown style draws none.
bool SeekTicksShown(uint8_t trackBarStyle, bool selection);

}  // namespace lorvo
