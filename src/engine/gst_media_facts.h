#pragma once
// The codecs and formats of a playbin graph's current streams, read from
// their tags and from the caps their decoders deliver.
#include <gst/gst.h>

#include "engine/media_backend.h"

namespace lorvo {

// `fileBytes` and `duration` (100-ns units, negative when unknown) give the
// bit rate of a medium whose streams' tags tell none.
MediaFacts MediaFactsOf(GstElement* playbin, qint64 fileBytes, EngineTime duration);

}  // namespace lorvo
