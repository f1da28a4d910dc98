/*
 * Chooses a video decoder's thread count from frame size and rate, and installs a probe that sets
 * the count from each stream's caps.
 */
#include "engine/decoder_threads.h"

namespace lorvo {

int DecoderThreads(int width, int height, double framesPerSecond) {
  constexpr double kOneThread = 1920.0 * 1088.0 * 30.0;  // pixels a second
  const double rate = framesPerSecond > 0 ? framesPerSecond : 30.0;
  // Example: 1920×1080 at 30 frames a second stays within the budget and gets 1; 3840×2160 at 30,
  // or 1920×1080 at 60, gets 0.
  return double(width) * double(height) * rate <= kOneThread ? 1 : 0;
}

namespace {

// The caps reach the probe before the decoder, which opens its codec with
// the thread count set then.
GstPadProbeReturn OnDecoderEvent(GstPad*, GstPadProbeInfo* info, gpointer data) {
  GstEvent* event = GST_PAD_PROBE_INFO_EVENT(info);
  if (GST_EVENT_TYPE(event) != GST_EVENT_CAPS) return GST_PAD_PROBE_OK;
  GstCaps* caps = nullptr;
  gst_event_parse_caps(event, &caps);
  const GstStructure* structure = caps ? gst_caps_get_structure(caps, 0) : nullptr;
  int width = 0, height = 0, numerator = 0, denominator = 1;
  if (!structure || !gst_structure_get_int(structure, "width", &width) ||
      !gst_structure_get_int(structure, "height", &height))
    return GST_PAD_PROBE_OK;
  // A missing framerate leaves 0/1, and that rate of 0 counts as 30 frames a second.
  gst_structure_get_fraction(structure, "framerate", &numerator, &denominator);
  const double rate = denominator > 0 ? double(numerator) / denominator : 0;
  g_object_set(data, "max-threads", DecoderThreads(width, height, rate), nullptr);
  return GST_PAD_PROBE_OK;
}

}  // namespace

void ChooseDecoderThreadsByCaps(GstElement* decoder) {
  GParamSpec* property = g_object_class_find_property(G_OBJECT_GET_CLASS(decoder), "max-threads");
  // Only decoders with an integer max-threads property get the probe; others are left unchanged.
  if (!property || property->value_type != G_TYPE_INT) return;
  if (GstPad* pad = gst_element_get_static_pad(decoder, "sink")) {
    // The decoder itself is the probe's data, with no destroy function, so the probe holds no
    // reference to it.
    gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM, OnDecoderEvent, decoder, nullptr);
    gst_object_unref(pad);
  }
}

}  // namespace lorvo
