#pragma once
// How toggle and radio actions choose their new value. Until start-up has
// applied the command line and restored the play state (the interactive flag
// is clear) a toggle switches on and a radio action selects its own value, so
// "/FullScreen" on the first command line means full screen whatever the
// restored state. Afterwards a toggle inverts and choosing the current radio
// value again selects its group's fallback.
#include <QStringView>

#include "input/action_families.h"

namespace lorvo {

struct RadioChoice {
  int Value = 0;
  // When set, the handler executes this action instead of selecting Value.
  const char* ExecuteInstead = nullptr;
};

// The toggle's new state. Some toggles invert even during start-up.
bool ToggleState(QStringView actionName, bool interactive, bool current);
// The value a radio member `value` of `family` selects when `current` is set.
RadioChoice RadioSelection(ActionFamily family, bool interactive, int value, int current);

}  // namespace lorvo
