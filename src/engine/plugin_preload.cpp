#include "engine/plugin_preload.h"

#include <gst/gst.h>

namespace lorvo {
namespace {

// The plugins of playbin's own elements, the program's filters and sinks, and
// the common containers and decoders, in the order opening asks for them.
constexpr const char* kPlugins[] = {
    "playback",  "typefindfunctions", "coreelements", "videoconvertscale", "videofilter", "app",
    "audioconvert", "audiofx",        "isomp4",       "matroska",          "audioparsers", "videoparsersbad",
    "libav",
};

}  // namespace

PluginPreload::PluginPreload()
    : thread_([] {
        for (const char* name : kPlugins)
          if (GstPlugin* plugin = gst_plugin_load_by_name(name)) gst_object_unref(plugin);
      }) {}

PluginPreload::~PluginPreload() { thread_.join(); }

}  // namespace lorvo
