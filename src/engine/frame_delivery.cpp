#include "engine/frame_delivery.h"

#include <gst/app/gstappsink.h>

#include "engine/frame_store.h"

namespace lorvo {

namespace {

GstFlowReturn OnNewPreroll(GstAppSink* sink, gpointer data) {
  if (VideoFrame frame = VideoFrame::FromSample(gst_app_sink_pull_preroll(sink)); !frame.IsNull())
    static_cast<FrameStore*>(data)->Put(std::move(frame));
  return GST_FLOW_OK;
}

GstFlowReturn OnNewSample(GstAppSink* sink, gpointer data) {
  if (VideoFrame frame = VideoFrame::FromSample(gst_app_sink_pull_sample(sink)); !frame.IsNull())
    static_cast<FrameStore*>(data)->Put(std::move(frame));
  return GST_FLOW_OK;
}

}  // namespace

// Frames are scaled to the size shown in the decoder's own format and stay in
// it: the display converts each one it paints straight into the window, so
// no picture is converted that is never shown and none is copied after
// conversion. The adjustments work on the scaled frame too. playbin is told
// not to add converters of its own.
// The program decides the picture's shape: frames are stretched to the size
// shown, never bordered.
// The size shown changes while frames are on their way (a resize, the
// first paint): the size filter keeps accepting frames of the old size
// until the new one is negotiated, so a resize never fails negotiation.
FrameDelivery::FrameDelivery(FrameStore* frames, bool colour) : frames_(frames) {
  bin_ = GST_ELEMENT(gst_object_ref_sink(gst_parse_bin_from_description(
      colour ? "videoscale add-borders=false ! videobalance name=balance ! capsfilter name=size caps-change-mode=delayed "
               "! appsink name=frames caps=video/x-raw"
             : "videoscale add-borders=false ! capsfilter name=size caps-change-mode=delayed ! appsink name=frames caps=video/x-raw",
      TRUE, nullptr)));
  appSink_ = gst_bin_get_by_name(GST_BIN(bin_), "frames");
  sizeFilter_ = gst_bin_get_by_name(GST_BIN(bin_), "size");
  if (colour) balance_ = gst_bin_get_by_name(GST_BIN(bin_), "balance");
  g_object_set(appSink_, "sync", TRUE, "max-buffers", 1u, "drop", TRUE, "enable-last-sample", FALSE, "qos", TRUE,
               nullptr);
  GstAppSinkCallbacks callbacks{};
  callbacks.new_preroll = OnNewPreroll;
  callbacks.new_sample = OnNewSample;
  gst_app_sink_set_callbacks(GST_APP_SINK(appSink_), &callbacks, frames_, nullptr);
  ApplyTargetSize();
  connect(frames_, &FrameStore::TargetSizeChanged, this, &FrameDelivery::ApplyTargetSize);
}

VideoFrame FrameDelivery::Shown() const { return frames_->Peek(); }

FrameDelivery::~FrameDelivery() {
  for (GstElement* element : {bin_, appSink_, sizeFilter_, balance_})
    if (element) gst_object_unref(element);
  frames_->Clear();
}

void FrameDelivery::ApplyTargetSize() {
  const QSize size = frames_->TargetSize();
  GstCaps* caps = gst_caps_from_string("video/x-raw,pixel-aspect-ratio=1/1");
  if (!size.isEmpty())
    gst_caps_set_simple(caps, "width", G_TYPE_INT, size.width(), "height", G_TYPE_INT, size.height(), nullptr);
  // The filter asks upstream to renegotiate from the next frame on.
  g_object_set(sizeFilter_, "caps", caps, nullptr);
  gst_caps_unref(caps);
}

}  // namespace lorvo
