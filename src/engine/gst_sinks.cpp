#include "engine/gst_sinks.h"

#include <gst/video/videooverlay.h>

#include <vector>

#include "engine/frame_delivery.h"
#include "engine/frame_keeper.h"
#include "engine/gst_color_balance.h"
#include "engine/sound_output.h"

namespace lorvo {

namespace {

GstElement* MakeElement(const char* factory) { return gst_element_factory_make(factory, nullptr); }

const char* FactoryOf(VideoSinkKind kind) {
  switch (kind) {
    case VideoSinkKind::Auto: return "autovideosink";
    case VideoSinkKind::XImage: return "ximagesink";
    case VideoSinkKind::XvImage: return "xvimagesink";
    case VideoSinkKind::GlImage: return "glimagesink";
    case VideoSinkKind::Widget:
    case VideoSinkKind::Null: break;
  }
  return nullptr;
}

// One bin of the elements in order, or the element itself when it is alone.
// The bin's pads are the first element's sink pad and, unless the chain ends
// in a sink, the last one's source pad.
GstElement* Chained(const std::vector<GstElement*>& elements);

// The program alone decides the picture's shape: a sink stretches its frame
// over the window it is given. An automatic sink's real sink is inside it.
void StretchToWindow(GstElement* sink) {
  if (g_object_class_find_property(G_OBJECT_GET_CLASS(sink), "force-aspect-ratio"))
    g_object_set(sink, "force-aspect-ratio", FALSE, nullptr);
  if (!GST_IS_BIN(sink)) return;
  GstIterator* children = gst_bin_iterate_recurse(GST_BIN(sink));
  GValue item = G_VALUE_INIT;
  while (gst_iterator_next(children, &item) == GST_ITERATOR_OK) {
    GstElement* child = GST_ELEMENT(g_value_get_object(&item));
    if (g_object_class_find_property(G_OBJECT_GET_CLASS(child), "force-aspect-ratio"))
      g_object_set(child, "force-aspect-ratio", FALSE, nullptr);
    g_value_reset(&item);
  }
  g_value_unset(&item);
  gst_iterator_free(children);
}

GstElement* Chained(const std::vector<GstElement*>& elements) {
  if (elements.empty()) return nullptr;
  if (elements.size() == 1) return elements.front();
  GstElement* bin = gst_bin_new(nullptr);
  for (GstElement* element : elements) gst_bin_add(GST_BIN(bin), element);
  for (size_t i = 1; i < elements.size(); ++i) gst_element_link(elements[i - 1], elements[i]);
  for (auto [element, name] : {std::pair{elements.front(), "sink"}, std::pair{elements.back(), "src"}})
    if (GstPad* pad = gst_element_get_static_pad(element, name)) {
      gst_element_add_pad(bin, gst_ghost_pad_new(name, pad));
      gst_object_unref(pad);
    }
  return bin;
}

// The common filters under their names; a still image is held by imagefreeze
// first, so every filter sees the picture repeated. A filter that cannot be
// made is left out, as a missing one would be. The last frame leaving a
// filter that keeps frames is kept by `keeper`.
GstElement* MakeVideoFilter(const QList<CommonFilter>& filters, bool stillImage,
                            std::unique_ptr<FrameKeeper>& keeper) {
  std::vector<GstElement*> chain;
  if (stillImage) chain.push_back(MakeElement("imagefreeze"));
  for (const CommonFilter& filter : filters) {
    GError* error = nullptr;
    GstElement* bin = gst_parse_bin_from_description(filter.description.toUtf8().constData(), TRUE, &error);
    if (error) {
      g_error_free(error);
      if (bin) gst_object_unref(gst_object_ref_sink(bin));
      continue;
    }
    gst_object_set_name(GST_OBJECT(bin), filter.name.toUtf8().constData());
    if (filter.keepsFrames && !keeper)
      if (GstPad* pad = gst_element_get_static_pad(bin, "src")) {
        keeper = std::make_unique<FrameKeeper>(pad);
        gst_object_unref(pad);
      }
    chain.push_back(bin);
  }
  return Chained(chain);
}

GstDevice* FindAudioDevice(const QString& name, QStringList* names) {
  GstDeviceMonitor* monitor = gst_device_monitor_new();
  gst_device_monitor_add_filter(monitor, "Audio/Sink", nullptr);
  GstDevice* found = nullptr;
  if (gst_device_monitor_start(monitor)) {
    GList* devices = gst_device_monitor_get_devices(monitor);
    for (GList* item = devices; item; item = item->next) {
      auto* device = GST_DEVICE(item->data);
      gchar* displayName = gst_device_get_display_name(device);
      const QString text = QString::fromUtf8(displayName);
      g_free(displayName);
      if (names) names->append(text);
      if (!found && !name.isEmpty() && text == name) found = GST_DEVICE(gst_object_ref(device));
    }
    g_list_free_full(devices, gst_object_unref);
    gst_device_monitor_stop(monitor);
  }
  gst_object_unref(monitor);
  return found;
}

// An empty or unknown name leaves playbin's default output, or, where no
// sound can go, a silent output that keeps time, so that video still plays
// at its pace without every kind of output tried first.
GstElement* MakeAudioSink(const QString& audioRenderer) {
  if (GstDevice* device = audioRenderer.isEmpty() ? nullptr : FindAudioDevice(audioRenderer, nullptr)) {
    GstElement* sink = gst_device_create_element(device, nullptr);
    gst_object_unref(device);
    return sink;
  }
  return HasSoundOutput(ThisMachine()) ? nullptr : MakeElement("fakeaudiosink");
}

constexpr guint kNativeVideo = 1u << 6;  // GST_PLAY_FLAG_NATIVE_VIDEO

// playbin cannot draw subtitles into video it leaves in the decoder's format:
// a file with subtitles gets the converters that draw them. Called on a
// streaming thread once the subtitle streams are known, before playbin links
// them.
void DrawSubtitles(GstElement* playbin, gpointer) {
  guint flags = 0;
  g_object_get(playbin, "flags", &flags, nullptr);
  if (flags & kNativeVideo) g_object_set(playbin, "flags", flags & ~kNativeVideo, nullptr);
}

}  // namespace

GstSinks::GstSinks(GstElement* playbin, const RenderRequest& request, bool stillImage,
                   const std::function<GstElement*()>& makeAudioSink) {
  videoSink_ = GST_ELEMENT(gst_object_ref_sink(MakeVideoSink(request)));
  g_object_set(playbin, "video-sink", videoSink_, nullptr);
  constexpr guint kSoftColorBalance = 1u << 10;   // GST_PLAY_FLAG_SOFT_COLORBALANCE
  guint flags = 0;
  g_object_get(playbin, "flags", &flags, nullptr);
  // The renderer table alone decides where the picture is adjusted.
  flags &= ~kSoftColorBalance;
  if (frameDelivery_ || ownConverters_) flags |= kNativeVideo;
  g_object_set(playbin, "flags", flags, nullptr);
  g_signal_connect(playbin, "text-changed", G_CALLBACK(DrawSubtitles), nullptr);
  if (GstElement* filter = MakeVideoFilter(request.filters, stillImage, frameKeeper_))
    g_object_set(playbin, "video-filter", filter, nullptr);

  // scaletempo keeps the pitch at other rates; the panorama carries the balance.
  GstElement* audioFilter = gst_parse_bin_from_description(
      "audioconvert ! scaletempo ! audioconvert ! audiopanorama name=panorama method=simple", TRUE, nullptr);
  if (audioFilter) {
    panorama_ = gst_bin_get_by_name(GST_BIN(audioFilter), "panorama");
    g_object_set(playbin, "audio-filter", audioFilter, nullptr);
  }
  if (GstElement* audioSink = makeAudioSink ? makeAudioSink() : MakeAudioSink(request.audioRenderer))
    g_object_set(playbin, "audio-sink", audioSink, nullptr);
}

GstSinks::~GstSinks() {
  for (GstElement* element : {videoSink_, colorTarget_, panorama_, shownSink_})
    if (element) gst_object_unref(element);
}

GstElement* GstSinks::MakeVideoSink(const RenderRequest& request) {
  const VideoSinkKind kind = request.video.kind;
  const bool colour = request.video.colour;
  if (const char* factory = FactoryOf(kind); factory && request.windowHandle) {
    GstElement* sink = MakeElement(factory);
    // A sink that cannot open its display (XVideo without an adaptor) gives
    // way to the widget renderer.
    if (sink && gst_element_set_state(sink, GST_STATE_READY) != GST_STATE_CHANGE_FAILURE) {
      drawsIntoWindow_ = true;
      shownSink_ = GST_ELEMENT(gst_object_ref(sink));
      StretchToWindow(sink);
      // ximagesink takes frames at its window's size in its window's format:
      // scaled before the conversion, as for the widget renderer, and to the
      // window's shape, without borders.
      if (kind == VideoSinkKind::XImage && !colour) {
        ownConverters_ = true;
        GstElement* scale = MakeElement("videoscale");
        g_object_set(scale, "add-borders", FALSE, nullptr);
        return Chained({scale, MakeElement("videoconvert"), sink});
      }
      if (!colour) return sink;
      // A sink that adjusts the picture itself (XVideo) needs no videobalance.
      if (HasOwnColorBalance(sink)) {
        colorTarget_ = GST_ELEMENT(gst_object_ref(sink));
        return sink;
      }
      GstElement* balance = MakeElement("videobalance");
      colorTarget_ = GST_ELEMENT(gst_object_ref(balance));
      return Chained({balance, sink});
    }
    if (sink) {
      gst_element_set_state(sink, GST_STATE_NULL);
      gst_object_unref(sink);
    }
  }
  if (kind == VideoSinkKind::Null || !request.frames) {
    GstElement* sink = MakeElement("fakesink");
    g_object_set(sink, "sync", TRUE, nullptr);
    return sink;
  }
  frameDelivery_ = std::make_unique<FrameDelivery>(request.frames, colour);
  if (GstElement* balance = frameDelivery_->Balance()) colorTarget_ = GST_ELEMENT(gst_object_ref(balance));
  return frameDelivery_->Sink();
}

VideoFrame GstSinks::KeptFrame() const { return frameKeeper_ ? frameKeeper_->Frame() : VideoFrame(); }

VideoFrame GstSinks::ShownFrame() const {
  if (frameDelivery_) return frameDelivery_->Shown();
  GstSample* sample = nullptr;
  if (shownSink_) g_object_get(shownSink_, "last-sample", &sample, nullptr);
  return VideoFrame::FromSample(sample);
}

void GstSinks::RepaintWindow(const QSize& windowSize) {
  if (!videoSink_) return;
  GstElement* overlay = GST_IS_VIDEO_OVERLAY(videoSink_)
                            ? GST_ELEMENT(gst_object_ref(videoSink_))
                            : GST_IS_BIN(videoSink_) ? gst_bin_get_by_interface(GST_BIN(videoSink_), GST_TYPE_VIDEO_OVERLAY)
                                                     : nullptr;
  if (!overlay) return;  // the display widget repaints its own frame
  // ximagesink reads the window's size for every frame; glimagesink sizes
  // its own window inside ours only when told.
  if (!windowSize.isEmpty())
    gst_video_overlay_set_render_rectangle(GST_VIDEO_OVERLAY(overlay), 0, 0, windowSize.width(), windowSize.height());
  gst_video_overlay_expose(GST_VIDEO_OVERLAY(overlay));
  gst_object_unref(overlay);
}

QStringList GstSinks::AudioDeviceNames() {
  QStringList names;
  if (GstDevice* none = FindAudioDevice({}, &names)) gst_object_unref(none);
  return names;
}

}  // namespace lorvo
