#include "engine/frame_keeper.h"

#include <mutex>

namespace lorvo {

// Shared by the keeper and the probe, which may run until the pad is freed.
struct FrameKeeper::Kept {
  std::mutex mutex;
  GstBuffer* buffer = nullptr;
  GstCaps* caps = nullptr;  // of buffer

  ~Kept() {
    gst_buffer_replace(&buffer, nullptr);
    gst_caps_replace(&caps, nullptr);
  }
};

FrameKeeper::FrameKeeper(GstPad* pad) : kept_(std::make_shared<Kept>()) {
  gst_pad_add_probe(
      pad, GstPadProbeType(GST_PAD_PROBE_TYPE_BUFFER | GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM), &FrameKeeper::OnProbe,
      new std::shared_ptr<Kept>(kept_), [](gpointer data) { delete static_cast<std::shared_ptr<Kept>*>(data); });
}

FrameKeeper::~FrameKeeper() = default;

GstPadProbeReturn FrameKeeper::OnProbe(GstPad*, GstPadProbeInfo* info, gpointer data) {
  Kept& kept = **static_cast<std::shared_ptr<Kept>*>(data);
  if (GstBuffer* buffer = GST_PAD_PROBE_INFO_BUFFER(info); buffer && (info->type & GST_PAD_PROBE_TYPE_BUFFER)) {
    std::lock_guard lock(kept.mutex);
    gst_buffer_replace(&kept.buffer, buffer);
  } else if (GstEvent* event = GST_PAD_PROBE_INFO_EVENT(info); event && GST_EVENT_TYPE(event) == GST_EVENT_CAPS) {
    GstCaps* caps = nullptr;
    gst_event_parse_caps(event, &caps);
    std::lock_guard lock(kept.mutex);
    // A frame of the old format is no picture of the new one.
    if (!kept.caps || !gst_caps_is_equal(kept.caps, caps)) gst_buffer_replace(&kept.buffer, nullptr);
    gst_caps_replace(&kept.caps, caps);
  }
  return GST_PAD_PROBE_OK;
}

VideoFrame FrameKeeper::Frame() const {
  std::lock_guard lock(kept_->mutex);
  if (!kept_->buffer || !kept_->caps) return {};
  return VideoFrame::FromSample(gst_sample_new(kept_->buffer, kept_->caps, nullptr, nullptr));
}

}  // namespace lorvo
