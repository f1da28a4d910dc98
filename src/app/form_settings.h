#pragma once
// The "General" values whose behaviour belongs to the main window's parts:
// the media keys (keys in the window and the MPRIS service), the control
// form, the on-screen display, staying on top and snapping the window to
// edges. The settings binding sets
// them; the window's parts follow them.
#include <cstdint>

#include "core/pushed_value.h"
#include "input/media_keys.h"

namespace lorvo {

struct FormSettings {
  PushedValue<MultiMediaKeyMode> MultiMediaKey{MultiMediaKeyMode::AllButVolume};
  PushedValue<bool> ControlForm{true};
  // 0 never, 1 always, 2 only while the controls or the status bar are hidden.
  PushedValue<uint8_t> OsdMode{2};
  PushedValue<bool> StayOnTop{false};
  // Bits: 1 hide the controls, 2 fit the picture, 4 the screen's shape.
  PushedValue<uint8_t> FullScreenOption{3};
  // Sizing the window to the picture keeps the display panel's centre.
  PushedValue<bool> ResizeCenter{true};
  PushedValue<bool> Snap{false};
  // Snapping measures from the inside of the window frame.
  PushedValue<bool> SafeInner{true};
};

}  // namespace lorvo
