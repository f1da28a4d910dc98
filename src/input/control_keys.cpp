/*
 * Turns Up and Down key codes into a seek-bar step sized by the track's duration, or into a
 * folder-box action name.
 */
#include "input/control_keys.h"

#include "input/virtual_keys.h"

namespace lorvo {
namespace {

struct DurationStep {
  int UpToMs;  // inclusive
  int StepMs;  // 0: one frame
};
// The first limit not below the duration wins: 30000 ms gives 500 ms steps, while 4000000 ms falls
// through to 30000 ms.
constexpr DurationStep kSteps[] = {{999, 0}, {59999, 500}, {3599999, 15000}};
constexpr int kLongestStepMs = 30000;

int DirectionOf(uint16_t code) {
  // Only the low byte of the code is compared.
  switch (code & 0xFF) {
    case vk::Up: return -1;
    case vk::Down: return 1;
    default: return 0;
  }
}

}  // namespace

SeekBarStep SeekBarKeyStep(uint16_t code, int durationMs) {
  SeekBarStep step;
  step.Direction = DirectionOf(code);
  if (step.Direction == 0) return step;
  step.Ms = kLongestStepMs;
  for (const DurationStep& entry : kSteps)
    if (durationMs <= entry.UpToMs) {
      step.Ms = entry.StepMs;
      break;
    }
  step.OneFrame = step.Ms == 0;
  return step;
}

const char* FolderBoxKeyAction(uint16_t code) {
  switch (DirectionOf(code)) {
    case -1: return "PreviousDirectoryAction";
    case 1: return "NextDirectoryAction";
    default: return nullptr;
  }
}

}  // namespace lorvo
