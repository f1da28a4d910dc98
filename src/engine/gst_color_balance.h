#pragma once
// Picture adjustments pushed into GStreamer: the properties of videobalance,
// or the colour-balance channels of a sink that adjusts the picture itself.
#include <gst/gst.h>

#include "engine/color_values.h"

namespace lorvo {

// True when element is a sink whose own colour balance has channels to set.
bool HasOwnColorBalance(GstElement* element);

// Sets each adjustment into the range the element reports. False when the
// element takes none of them.
bool ApplyColorValues(GstElement* element, const ColorValues& values);

}  // namespace lorvo
