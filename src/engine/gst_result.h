#pragma once
// GStreamer's errors and missing-plugin notes expressed as render results.
#include <gst/gst.h>

#include <QByteArrayList>
#include <cstdint>

namespace lorvo {

// An error the table does not name is a read failure when the source element
// posted it (a refused connection), otherwise a general failure.
int32_t ResultOfError(const GError* error, bool fromSource);
// A graph that prerolled although decoders were missing (installer details
// such as "gstreamer|1.0|app|desc|decoder-video/x-h265"): a partial result.
int32_t ResultOfMissingPlugins(const QByteArrayList& details);

}  // namespace lorvo
