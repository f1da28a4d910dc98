#pragma once
// Which video sink each renderer setting builds: one table, read by the backend.
#include "engine/engine_types.h"

namespace lorvo {

enum class VideoSinkKind {
  Widget,    // appsink frames painted by the display widget
  Null,      // fakesink keeping real time
  Auto,      // GStreamer's own choice in a native child window
  XImage,    // ximagesink in a native child window
  XvImage,   // xvimagesink in a native child window
  GlImage,   // glimagesink in a native child window
};

struct SinkProfile {
  VideoSinkKind kind = VideoSinkKind::Widget;
  bool colour = false;      // picture adjustments available (videobalance)
  friend bool operator==(const SinkProfile&, const SinkProfile&) = default;
};

// True for sinks that draw into a native window given to them.
bool NeedsNativeWindow(VideoSinkKind kind);

// The profile for a renderer code and rendering mode. Unknown codes use the
// default renderer. Without a window to embed into (offscreen, Wayland) every
// windowed sink becomes the widget renderer.
SinkProfile SinkProfileFor(int videoRenderer, int renderingMode, bool canEmbedWindows);

}  // namespace lorvo
