#pragma once
// GStreamer's errors and missing-plugin notes expressed as render results.
#include <gst/gst.h>

#include <QByteArrayList>
#include <cstdint>

namespace lorvo {

int32_t ResultOfError(const GError* error);
// A graph that prerolled although decoders were missing (installer details
// such as "gstreamer|1.0|app|desc|decoder-video/x-h265"): a partial result.
int32_t ResultOfMissingPlugins(const QByteArrayList& details);

}  // namespace lorvo
