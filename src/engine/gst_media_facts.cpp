#include "engine/gst_media_facts.h"

namespace lorvo {

namespace {

// One kind of stream: how playbin counts, chooses and hands out its streams.
struct StreamKindSignals {
  const char* current;
  const char* tags;
  const char* pad;
};
constexpr StreamKindSignals kVideo{"current-video", "get-video-tags", "get-video-pad"};
constexpr StreamKindSignals kAudio{"current-audio", "get-audio-tags", "get-audio-pad"};

// The current stream of a kind: its tags and the caps of its decoded pad;
// either may be null.
struct CurrentStream {
  GstTagList* tags = nullptr;
  GstCaps* caps = nullptr;

  CurrentStream(GstElement* playbin, const StreamKindSignals& kind) {
    gint index = -1;
    g_object_get(playbin, kind.current, &index, nullptr);
    if (index < 0) return;
    g_signal_emit_by_name(playbin, kind.tags, index, &tags);
    GstPad* pad = nullptr;
    g_signal_emit_by_name(playbin, kind.pad, index, &pad);
    if (pad) {
      caps = gst_pad_get_current_caps(pad);
      gst_object_unref(pad);
    }
  }
  ~CurrentStream() {
    if (tags) gst_tag_list_unref(tags);
    if (caps) gst_caps_unref(caps);
  }
  CurrentStream(const CurrentStream&) = delete;
  CurrentStream& operator=(const CurrentStream&) = delete;

  bool Exists() const { return tags || caps; }

  QString Text(const char* tag) const {
    gchar* text = nullptr;
    if (!tags || !gst_tag_list_get_string(tags, tag, &text)) return {};
    const QString result = QString::fromUtf8(text);
    g_free(text);
    return result;
  }

  // The bit rate a tag states, measured before nominal; 0 when none does.
  qint64 BitRate() const {
    for (const char* tag : {GST_TAG_BITRATE, GST_TAG_NOMINAL_BITRATE}) {
      guint rate = 0;
      if (tags && gst_tag_list_get_uint(tags, tag, &rate) && rate > 0) return rate;
    }
    return 0;
  }

  const GstStructure* Format() const {
    return caps && gst_caps_get_size(caps) > 0 ? gst_caps_get_structure(caps, 0) : nullptr;
  }

  int Integer(const char* field) const {
    int value = 0;
    const GstStructure* format = Format();
    return format && gst_structure_get_int(format, field, &value) && value > 0 ? value : 0;
  }
};

}  // namespace

MediaFacts MediaFactsOf(GstElement* playbin, qint64 fileBytes, EngineTime duration) {
  MediaFacts facts;
  if (!playbin) return facts;
  const CurrentStream video(playbin, kVideo), audio(playbin, kAudio);
  facts.videoCodec = video.Text(GST_TAG_VIDEO_CODEC);
  facts.audioCodec = audio.Text(GST_TAG_AUDIO_CODEC);
  // A stream's own tag only counts when every stream played states one;
  // otherwise the whole file over its length tells more.
  const bool videoTold = !video.Exists() || video.BitRate() > 0;
  const bool audioTold = !audio.Exists() || audio.BitRate() > 0;
  if ((video.Exists() || audio.Exists()) && videoTold && audioTold)
    facts.bitRate = video.BitRate() + audio.BitRate();
  else if (fileBytes > 0 && duration > 0)
    facts.bitRate = qint64(double(fileBytes) * 8.0 * double(kEngineUnitsPerSecond) / double(duration));
  if (const GstStructure* format = video.Format()) {
    int numerator = 0, denominator = 0;
    if (gst_structure_get_fraction(format, "framerate", &numerator, &denominator) && numerator > 0 &&
        denominator > 0)
      facts.frameRate = double(numerator) / denominator;
  }
  facts.channels = audio.Integer("channels");
  facts.sampleRate = audio.Integer("rate");
  return facts;
}

}  // namespace lorvo
