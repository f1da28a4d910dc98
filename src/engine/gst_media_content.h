#pragma once
// The descriptive texts of a playbin graph's medium, read from the tags of
// all its streams merged.
#include <gst/gst.h>

#include "engine/media_backend.h"

namespace lorvo {

MediaContentTexts MediaContentOf(GstElement* playbin);

}  // namespace lorvo
