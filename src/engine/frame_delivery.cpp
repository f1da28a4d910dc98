#include "engine/frame_delivery.h"

#include <gst/app/gstappsink.h>
#include <gst/video/video.h>

#include <QImage>

#include "engine/frame_store.h"

namespace lorvo {

namespace {

// Frames arrive in BGRx: the byte order of QImage's RGB32.
struct MappedFrame {
  GstVideoFrame frame;
  GstSample* sample;
};

void ReleaseMappedFrame(void* data) {
  auto* mapped = static_cast<MappedFrame*>(data);
  gst_video_frame_unmap(&mapped->frame);
  gst_sample_unref(mapped->sample);
  delete mapped;
}

void DeliverSample(GstSample* sample, FrameStore* frames) {
  if (!sample) return;
  GstVideoInfo info;
  GstBuffer* buffer = gst_sample_get_buffer(sample);
  GstCaps* caps = gst_sample_get_caps(sample);
  auto* mapped = new MappedFrame{{}, sample};
  if (!buffer || !caps || !gst_video_info_from_caps(&info, caps) ||
      !gst_video_frame_map(&mapped->frame, &info, buffer, GST_MAP_READ)) {
    gst_sample_unref(sample);
    delete mapped;
    return;
  }
  // The image refers to the mapped buffer; no pixel is copied.
  frames->Put(QImage(static_cast<uchar*>(GST_VIDEO_FRAME_PLANE_DATA(&mapped->frame, 0)),
                     GST_VIDEO_FRAME_WIDTH(&mapped->frame), GST_VIDEO_FRAME_HEIGHT(&mapped->frame),
                     GST_VIDEO_FRAME_PLANE_STRIDE(&mapped->frame, 0), QImage::Format_RGB32,
                     ReleaseMappedFrame, mapped));
}

GstFlowReturn OnNewPreroll(GstAppSink* sink, gpointer data) {
  DeliverSample(gst_app_sink_pull_preroll(sink), static_cast<FrameStore*>(data));
  return GST_FLOW_OK;
}

GstFlowReturn OnNewSample(GstAppSink* sink, gpointer data) {
  DeliverSample(gst_app_sink_pull_sample(sink), static_cast<FrameStore*>(data));
  return GST_FLOW_OK;
}

}  // namespace

// Frames are scaled to the size shown in the decoder's own format and only
// then converted: measured on 1080p H.264 shown at half size, this costs a
// third of converting and scaling in one pass. The adjustments work on the
// scaled frame too. playbin is told not to add converters of its own.
// The size shown changes while frames are on their way (a resize, the
// first paint): the size filter keeps accepting frames of the old size
// until the new one is negotiated, so a resize never fails negotiation.
FrameDelivery::FrameDelivery(FrameStore* frames, bool colour) : frames_(frames) {
  bin_ = GST_ELEMENT(gst_object_ref_sink(gst_parse_bin_from_description(
      colour ? "videoscale ! videobalance name=balance ! videoconvert ! capsfilter name=size caps-change-mode=delayed "
               "! appsink name=frames caps=video/x-raw,format=BGRx"
             : "videoscale ! videoconvert ! capsfilter name=size caps-change-mode=delayed "
               "! appsink name=frames caps=video/x-raw,format=BGRx",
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

FrameDelivery::~FrameDelivery() {
  for (GstElement* element : {bin_, appSink_, sizeFilter_, balance_})
    if (element) gst_object_unref(element);
  frames_->Clear();
}

void FrameDelivery::ApplyTargetSize() {
  const QSize size = frames_->TargetSize();
  GstCaps* caps = gst_caps_from_string("video/x-raw,format=BGRx,pixel-aspect-ratio=1/1");
  if (!size.isEmpty())
    gst_caps_set_simple(caps, "width", G_TYPE_INT, size.width(), "height", G_TYPE_INT, size.height(), nullptr);
  // The filter asks upstream to renegotiate from the next frame on.
  g_object_set(sizeFilter_, "caps", caps, nullptr);
  gst_caps_unref(caps);
}

}  // namespace lorvo
