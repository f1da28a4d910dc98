/*
 * Turns a renderer code and a rendering mode into the sink profile the backend builds, read from
 * one constant table. Codes outside the table fall back to one row. When windows cannot be
 * embedded, any sink that needs a native window becomes the widget renderer, and its colour flag
 * is kept.
 */
#include "engine/renderer_table.h"

#include <array>

namespace lorvo {

namespace {

using K = VideoSinkKind;

// A row holds the profile for each rendering mode.
struct RendererRow {
  SinkProfile windowed;     // RenderingMode 0
  SinkProfile windowless;   // RenderingMode 1 (and renderless)
};

// Indexed by TVideoRenderer.
constexpr std::array<RendererRow, 7> kRenderers{{
    {{K::Auto}, {K::Auto}},                                  // System Default
    {{K::Null}, {K::Null}},                                  // Null Renderer
    {{K::XImage}, {K::XImage}},                              // Old Video Renderer
    {{K::XvImage, true}, {K::XvImage, true}},                // Overlay Mixer
    {{K::XImage}, {K::Widget}},                              // Mixing Renderer 7
    {{K::GlImage, true}, {K::Widget, true}},                 // Mixing Renderer 9
    {{K::Widget}, {K::Widget}},                              // Enhanced: the display paints it
}};

}  // namespace

bool NeedsNativeWindow(VideoSinkKind kind) {
  // Of the six kinds, only Widget and Null draw without a native window.
  return kind == K::Auto || kind == K::XImage || kind == K::XvImage || kind == K::GlImage;
}

SinkProfile SinkProfileFor(int videoRenderer, int renderingMode, bool canEmbedWindows) {
  // A code outside 0 to 6 uses the vrVideoMixingRenderer9 row.
  const int code = videoRenderer >= 0 && videoRenderer < int(kRenderers.size()) ? videoRenderer
                                                                                 : vrVideoMixingRenderer9;
  const RendererRow& row = kRenderers[code];
  // Any mode other than rmWindowed takes the windowless column.
  SinkProfile profile = renderingMode == rmWindowed ? row.windowed : row.windowless;
  // Code 5 when windowed is GlImage with colour; without embedding, it becomes Widget, still with
  // colour.
  if (!canEmbedWindows && NeedsNativeWindow(profile.kind)) profile.kind = K::Widget;
  return profile;
}

}  // namespace lorvo
