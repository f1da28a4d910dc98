#pragma once
// Keys that the seek bar and the folder box handle themselves, once no
// shortcut took them.
#include <cstdint>

namespace lorvo {

struct SeekBarStep {
  int Direction = 0;  // -1 backward (Up), 1 forward (Down), 0 not a seek bar key
  bool OneFrame = false;
  int Ms = 0;  // when not one frame
};

// The step grows with the track: a frame for clips under a second, half a
// second up to a minute, 15 s up to an hour, 30 s beyond.
SeekBarStep SeekBarKeyStep(uint16_t code, int durationMs);
// PreviousDirectoryAction for Up, NextDirectoryAction for Down, else nullptr.
const char* FolderBoxKeyAction(uint16_t code);

}  // namespace lorvo
