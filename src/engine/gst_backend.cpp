#include "engine/gst_backend.h"

#include <atomic>

#include <gst/app/gstappsink.h>
#include <gst/base/gsttypefindhelper.h>
#include <gst/pbutils/missing-plugins.h>
#include <gst/video/video.h>
#include <gst/video/videooverlay.h>

#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <thread>
#include <vector>

#include "core/path_rules.h"
#include "engine/audio_gain.h"
#include "engine/frame_store.h"
#include "engine/gst_color_balance.h"
#include "engine/gst_result.h"

namespace lorvo {

struct GstBackend::Graph {
  GstBackend* backend;
  uint64_t serial;
  GstElement* pipeline;
  quintptr windowHandle;
  std::mutex mutex;
  std::condition_variable changed;
  bool prerolled = false;
  int32_t error = result::kOk;   // the first error of the preroll
  QByteArrayList missing;        // decoders that were not found
  // An address prerolling while the window goes on: its end is posted.
  std::atomic<bool> prerolling{false};
  // The target of a flushing seek until the pipeline has settled on it: the
  // position reads as the target meanwhile, as it does once the seek is done.
  std::atomic<int64_t> seekTarget{-1};
};

namespace {

constexpr gint64 kNsPerEngineUnit = 100;

template <typename T>
struct GstUnref {
  void operator()(T* object) const { gst_object_unref(object); }
};

GstElement* MakeElement(const char* factory, const char* name = nullptr) {
  return gst_element_factory_make(factory, name);
}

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

// Still images are held on screen by imagefreeze; the type is found from the
// file's first bytes, so a misnamed picture is still recognised.
bool IsStillImage(const QString& fileName) {
  if (IsInternetAddress(fileName)) return false;
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray head = file.read(4096);
  if (head.isEmpty()) return false;
  const QByteArray extension = QFileInfo(fileName).suffix().toUtf8();
  GstCaps* caps = gst_type_find_helper_for_data_with_extension(
      nullptr, reinterpret_cast<const guint8*>(head.constData()), gsize(head.size()),
      extension.isEmpty() ? nullptr : extension.constData(), nullptr);
  if (!caps) return false;
  const bool image = g_str_has_prefix(gst_structure_get_name(gst_caps_get_structure(caps, 0)), "image/");
  gst_caps_unref(caps);
  return image;
}

// Only regular files are opened: reading a pipe or a device could block the
// window or never end.
int32_t CheckLocalFile(const QString& fileName) {
  if (fileName.isEmpty()) return result::kNotFound;
  if (IsInternetAddress(fileName)) return result::kOk;
  struct stat status {};
  if (::stat(QFile::encodeName(fileName).constData(), &status) != 0)
    return errno == ENOENT || errno == ENOTDIR ? result::kNotFound : result::kCannotLoadSourceFilter;
  return S_ISREG(status.st_mode) ? result::kOk : result::kCannotLoadSourceFilter;
}

QByteArray UriOf(const QString& fileName) {
  if (IsInternetAddress(fileName)) return fileName.toUtf8();
  gchar* uri = gst_filename_to_uri(QFile::encodeName(fileName).constData(), nullptr);
  QByteArray result(uri);
  g_free(uri);
  return result;
}

bool IsSource(GstMessage* message) {
  return GST_IS_ELEMENT(GST_MESSAGE_SRC(message)) && GST_OBJECT_FLAG_IS_SET(GST_MESSAGE_SRC(message), GST_ELEMENT_FLAG_SOURCE);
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

// One bin of the elements in order, or the element itself when it is alone.
// The bin's pads are the first element's sink pad and, unless the chain ends
// in a sink, the last one's source pad.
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
// made is left out, as a missing one would be.
GstElement* MakeVideoFilter(const QList<CommonFilter>& filters, bool stillImage) {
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
    chain.push_back(bin);
  }
  return Chained(chain);
}

// The plugins nearly every file needs (playbin, type finding, the widget
// renderer, the audio filters, the common containers and decoders) load on a
// thread of their own while the window is still being built, once per
// process: loading them takes as long as the rest of opening the first file.
class PluginWarmUp {
 public:
  PluginWarmUp()
      : thread_([] {
          for (const char* name : {"coreelements", "playback", "typefindfunctions", "app", "videoconvertscale",
                                   "videofilter", "audioconvert", "audiofx", "isomp4", "matroska", "videoparsersbad",
                                   "audioparsers", "libav"})
            if (GstPlugin* plugin = gst_plugin_load_by_name(name)) gst_object_unref(plugin);
        }) {}
  ~PluginWarmUp() { thread_.join(); }

 private:
  std::thread thread_;
};

}  // namespace

GstBackend::GstBackend(QObject* parent) : GstBackend(Options{}, parent) {}

GstBackend::GstBackend(Options options, QObject* parent)
    : MediaBackend(parent), options_(std::move(options)) {
  gst_init(nullptr, nullptr);
  static PluginWarmUp warmUp;
  prerollTimer_.setSingleShot(true);
  connect(&prerollTimer_, &QTimer::timeout, this, &GstBackend::FinishPreroll);
}

GstBackend::~GstBackend() { Close(); }

GstElement* GstBackend::MakeVideoSink(const RenderRequest& request) {
  const VideoSinkKind kind = request.video.kind;
  const bool colour = request.video.colour;
  if (const char* factory = FactoryOf(kind); factory && request.windowHandle) {
    GstElement* sink = MakeElement(factory);
    // A sink that cannot open its display (XVideo without an adaptor) gives
    // way to the widget renderer.
    if (sink && gst_element_set_state(sink, GST_STATE_READY) != GST_STATE_CHANGE_FAILURE) {
      drawsIntoWindow_ = true;
      // ximagesink takes frames at its window's size in its window's format:
      // scaled before the conversion, as for the widget renderer.
      if (kind == VideoSinkKind::XImage && !colour) {
        ownConverters_ = true;
        return Chained({MakeElement("videoscale"), MakeElement("videoconvert"), sink});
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
  // Frames are scaled to the size shown in the decoder's own format and only
  // then converted: measured on 1080p H.264 shown at half size, this costs a
  // third of converting and scaling in one pass. The adjustments work on the
  // scaled frame too. playbin is told not to add converters of its own.
  // The size shown changes while frames are on their way (a resize, the
  // first paint): the size filter keeps accepting frames of the old size
  // until the new one is negotiated, so a resize never fails negotiation.
  GstElement* bin = gst_parse_bin_from_description(
      colour ? "videoscale ! videobalance name=balance ! videoconvert ! capsfilter name=size caps-change-mode=delayed "
               "! appsink name=frames caps=video/x-raw,format=BGRx"
             : "videoscale ! videoconvert ! capsfilter name=size caps-change-mode=delayed "
               "! appsink name=frames caps=video/x-raw,format=BGRx",
      TRUE, nullptr);
  appSink_ = gst_bin_get_by_name(GST_BIN(bin), "frames");
  sizeFilter_ = gst_bin_get_by_name(GST_BIN(bin), "size");
  if (colour) colorTarget_ = gst_bin_get_by_name(GST_BIN(bin), "balance");
  g_object_set(appSink_, "sync", TRUE, "max-buffers", 1u, "drop", TRUE, "enable-last-sample", FALSE, "qos", TRUE,
               nullptr);
  GstAppSinkCallbacks callbacks{};
  callbacks.new_preroll = OnNewPreroll;
  callbacks.new_sample = OnNewSample;
  gst_app_sink_set_callbacks(GST_APP_SINK(appSink_), &callbacks, request.frames, nullptr);
  frames_ = request.frames;
  ApplyTargetSize();
  connect(frames_, &FrameStore::TargetSizeChanged, this, &GstBackend::ApplyTargetSize);
  return bin;
}

void GstBackend::ApplyTargetSize() {
  if (!sizeFilter_) return;
  const QSize size = frames_->TargetSize();
  GstCaps* caps = gst_caps_from_string("video/x-raw,format=BGRx,pixel-aspect-ratio=1/1");
  if (!size.isEmpty())
    gst_caps_set_simple(caps, "width", G_TYPE_INT, size.width(), "height", G_TYPE_INT, size.height(), nullptr);
  // The filter asks upstream to renegotiate from the next frame on.
  g_object_set(sizeFilter_, "caps", caps, nullptr);
  gst_caps_unref(caps);
}

GstElement* GstBackend::MakeAudioSink(const QString& audioRenderer) {
  if (options_.makeAudioSink) return options_.makeAudioSink();
  if (audioRenderer.isEmpty()) return nullptr;
  GstDevice* device = FindAudioDevice(audioRenderer, nullptr);
  if (!device) return nullptr;
  GstElement* sink = gst_device_create_element(device, nullptr);
  gst_object_unref(device);
  return sink;
}

int32_t GstBackend::Render(const RenderRequest& request) {
  Close();
  GstElement* pipeline = MakeElement("playbin");
  if (!pipeline) return result::kFail;
  if (const int32_t code = CheckLocalFile(request.fileName); code != result::kOk) {
    gst_object_unref(pipeline);
    return code;
  }
  const QByteArray uri = UriOf(request.fileName);
  g_object_set(pipeline, "uri", uri.constData(), nullptr);

  videoSink_ = GST_ELEMENT(gst_object_ref_sink(MakeVideoSink(request)));
  g_object_set(pipeline, "video-sink", videoSink_, nullptr);
  constexpr guint kNativeVideo = 1u << 6;         // GST_PLAY_FLAG_NATIVE_VIDEO
  constexpr guint kSoftColorBalance = 1u << 10;   // GST_PLAY_FLAG_SOFT_COLORBALANCE
  guint flags = 0;
  g_object_get(pipeline, "flags", &flags, nullptr);
  // The renderer table alone decides where the picture is adjusted.
  flags &= ~kSoftColorBalance;
  if (appSink_ || ownConverters_) flags |= kNativeVideo;
  g_object_set(pipeline, "flags", flags, nullptr);
  stillImage_ = IsStillImage(request.fileName);
  if (GstElement* filter = MakeVideoFilter(request.filters, stillImage_))
    g_object_set(pipeline, "video-filter", filter, nullptr);

  // scaletempo keeps the pitch at other rates; the panorama carries the balance.
  GstElement* audioFilter = gst_parse_bin_from_description(
      "audioconvert ! scaletempo ! audioconvert ! audiopanorama name=panorama method=simple", TRUE, nullptr);
  if (audioFilter) {
    panorama_ = gst_bin_get_by_name(GST_BIN(audioFilter), "panorama");
    g_object_set(pipeline, "audio-filter", audioFilter, nullptr);
  }
  if (GstElement* audioSink = MakeAudioSink(request.audioRenderer))
    g_object_set(pipeline, "audio-sink", audioSink, nullptr);

  graph_ = std::make_unique<Graph>();
  graph_->backend = this;
  graph_->serial = ++serial_;
  graph_->pipeline = pipeline;
  graph_->windowHandle = request.windowHandle;
  GstBus* bus = gst_element_get_bus(pipeline);
  gst_bus_set_sync_handler(bus, &GstBackend::OnBusMessage, graph_.get(), nullptr);
  gst_object_unref(bus);
  g_signal_connect(pipeline, "video-changed", G_CALLBACK(&GstBackend::OnVideoChanged), graph_.get());

  // The graph is controlled only once it has prerolled. An address may take
  // long to answer (a server that never does holds it for the whole time-out),
  // so it prerolls while the window goes on.
  graph_->prerolling = IsInternetAddress(request.fileName);
  const GstStateChangeReturn change = gst_element_set_state(pipeline, GST_STATE_PAUSED);
  if (graph_->prerolling && change == GST_STATE_CHANGE_ASYNC) {
    prerollTimer_.start(options_.prerollTimeoutMs);
    return result::kStateIntermediate;
  }
  graph_->prerolling = false;
  return CompleteRender(WaitForPreroll(change));
}

int32_t GstBackend::CompleteRender(int32_t code) {
  if (!Succeeded(code)) {
    Close();
    return code;
  }
  {
    std::lock_guard lock(pipelineMutex_);
    pipeline_ = graph_->pipeline;
  }
  stopped_ = true;
  AttachVideoPad();
  RefreshVideoCaps(false);
  std::lock_guard lock(graph_->mutex);
  return ResultOfMissingPlugins(graph_->missing);
}

void GstBackend::FinishPreroll() {
  if (!graph_ || !graph_->prerolling.exchange(false)) return;
  prerollTimer_.stop();
  int32_t code;
  {
    std::lock_guard lock(graph_->mutex);
    code = graph_->error != result::kOk ? graph_->error : graph_->prerolled ? result::kOk : result::kAbort;
  }
  emit RenderComplete(CompleteRender(code));
}

int32_t GstBackend::WaitForPreroll(GstStateChangeReturn change) {
  std::unique_lock lock(graph_->mutex);
  if (change == GST_STATE_CHANGE_NO_PREROLL) return result::kOk;  // live sources
  if (change == GST_STATE_CHANGE_FAILURE) return graph_->error != result::kOk ? graph_->error : result::kFail;
  const bool settled = graph_->changed.wait_for(lock, std::chrono::milliseconds(options_.prerollTimeoutMs), [&] {
    return graph_->prerolled || graph_->error != result::kOk;
  });
  if (graph_->error != result::kOk) return graph_->error;
  return settled ? result::kOk : result::kAbort;
}

void GstBackend::Close() {
  if (!graph_) return;
  prerollTimer_.stop();
  GstElement* pipeline = graph_->pipeline;
  {
    std::lock_guard lock(pipelineMutex_);
    pipeline_ = nullptr;
  }
  ++serial_;  // messages of this graph still queued are dropped
  // Joins every streaming thread, so no callback outlives the graph data.
  gst_element_set_state(pipeline, GST_STATE_NULL);
  GstBus* bus = gst_element_get_bus(pipeline);
  gst_bus_set_sync_handler(bus, nullptr, nullptr, nullptr);
  gst_object_unref(bus);
  g_signal_handlers_disconnect_by_data(pipeline, graph_.get());
  if (videoPad_) {
    g_signal_handler_disconnect(videoPad_, videoCapsHandler_);
    gst_object_unref(videoPad_);
    videoPad_ = nullptr;
  }
  for (GstElement* element : {videoSink_, appSink_, sizeFilter_, colorTarget_, panorama_})
    if (element) gst_object_unref(element);
  videoSink_ = appSink_ = sizeFilter_ = colorTarget_ = panorama_ = nullptr;
  gst_object_unref(pipeline);
  graph_.reset();
  if (frames_) {
    disconnect(frames_, nullptr, this, nullptr);
    frames_->Clear();
  }
  frames_ = nullptr;
  stopped_ = false;
  stillImage_ = false;
  drawsIntoWindow_ = false;
  ownConverters_ = false;
  shownColor_ = {};
  rate_ = 1.0;
  stop_ = -1;
  videoSize_ = {};
  frameDuration_ = 0.0;
}

bool GstBackend::HasGraph() const { return pipeline_ != nullptr; }

bool GstBackend::DrawsIntoWindow() { return pipeline_ && drawsIntoWindow_; }

bool GstBackend::SetPipelineState(GstState state, bool stopped) {
  if (!pipeline_) return false;
  if (gst_element_set_state(pipeline_, state) == GST_STATE_CHANGE_FAILURE) return false;
  stopped_ = stopped;
  return true;
}

bool GstBackend::Run() { return SetPipelineState(GST_STATE_PLAYING, false); }
bool GstBackend::Pause() { return SetPipelineState(GST_STATE_PAUSED, false); }
// Paused rather than READY, which would drop the position and the length.
bool GstBackend::Stop() { return SetPipelineState(GST_STATE_PAUSED, true); }
bool GstBackend::StopWhenReady() { return SetPipelineState(GST_STATE_PAUSED, true); }

GraphState GstBackend::GetState(int timeoutMs) {
  std::unique_ptr<GstElement, GstUnref<GstElement>> pipeline;
  {
    std::lock_guard lock(pipelineMutex_);
    if (!pipeline_) return GraphState::None;
    pipeline.reset(GST_ELEMENT(gst_object_ref(pipeline_)));
  }
  GstState current = GST_STATE_NULL;
  GstState pending = GST_STATE_VOID_PENDING;
  const GstStateChangeReturn change =
      gst_element_get_state(pipeline.get(), &current, &pending, GstClockTime(std::max(timeoutMs, 0)) * GST_MSECOND);
  if (change == GST_STATE_CHANGE_FAILURE) return GraphState::None;
  // A state change still under way reports where it is going.
  const GstState state = pending != GST_STATE_VOID_PENDING ? pending : current;
  if (state == GST_STATE_PLAYING) return GraphState::Running;
  if (state == GST_STATE_PAUSED) return stopped_ ? GraphState::Stopped : GraphState::Paused;
  return GraphState::Stopped;
}

EngineTime GstBackend::Duration() {
  gint64 value = 0;
  if (!pipeline_ || !gst_element_query_duration(pipeline_, GST_FORMAT_TIME, &value) || value < 0) return -1;
  return value / kNsPerEngineUnit;
}

EngineTime GstBackend::CurrentPosition() {
  if (graph_) {
    const int64_t target = graph_->seekTarget.load();
    if (target >= 0) return target;
  }
  gint64 value = 0;
  if (!pipeline_ || !gst_element_query_position(pipeline_, GST_FORMAT_TIME, &value) || value < 0) return -1;
  return value / kNsPerEngineUnit;
}

bool GstBackend::Seek(double rate, EngineTime current, EngineTime stop, bool keyFrame) {
  const auto flags = GstSeekFlags(GST_SEEK_FLAG_FLUSH |
                                  (keyFrame ? GST_SEEK_FLAG_KEY_UNIT | GST_SEEK_FLAG_SNAP_NEAREST
                                            : GST_SEEK_FLAG_ACCURATE));
  const auto ns = [](EngineTime time) { return time < 0 ? gint64(-1) : gint64(time * kNsPerEngineUnit); };
  // Every seek states its stop, or an earlier stop (a reverse seek's) stays.
  if (rate > 0) {
    if (current >= 0 && graph_) graph_->seekTarget = current;
    const bool done = gst_element_seek(pipeline_, rate, GST_FORMAT_TIME, flags,
                                       current < 0 ? GST_SEEK_TYPE_NONE : GST_SEEK_TYPE_SET, ns(current),
                                       GST_SEEK_TYPE_SET, ns(stop));
    if (!done && graph_) graph_->seekTarget = -1;
    return done;
  }
  // Backwards, playback runs from the position down to the start.
  const EngineTime from = current < 0 ? std::max<EngineTime>(CurrentPosition(), 0) : current;
  return gst_element_seek(pipeline_, rate, GST_FORMAT_TIME, flags, GST_SEEK_TYPE_SET, 0, GST_SEEK_TYPE_SET,
                          ns(from));
}

bool GstBackend::SetPositions(EngineTime current, EngineTime stop, bool keyFrame) {
  if (!pipeline_) return false;
  if (stop >= 0) stop_ = stop;
  return Seek(rate_, current, stop_, keyFrame);
}

double GstBackend::Rate() { return pipeline_ ? rate_ : 1.0; }

bool GstBackend::SetRate(double rate) {
  if (!pipeline_ || rate == 0.0 || !std::isfinite(rate)) return false;
  if (!Seek(rate, std::max<EngineTime>(CurrentPosition(), 0), stop_, false)) return false;
  rate_ = rate;
  return true;
}

bool GstBackend::CanFrameStep() { return pipeline_ && videoSink_ && !stillImage_ && videoSize_.isValid(); }

bool GstBackend::FrameStep(int frames) {
  if (!CanFrameStep() || frames <= 0) return false;
  return gst_element_send_event(videoSink_, gst_event_new_step(GST_FORMAT_BUFFERS, guint64(frames), 1.0, TRUE, FALSE));
}

double GstBackend::FrameDuration() { return frameDuration_; }

QSize GstBackend::VideoSize() { return videoSize_; }

void GstBackend::RepaintVideo(const QSize& windowSize) {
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

bool GstBackend::ColorAvailable() { return pipeline_ && colorTarget_; }

bool GstBackend::SetColor(const ColorValues& values) {
  if (!pipeline_ || !ApplyColorValues(colorTarget_, values)) return false;
  // The picture changes from the next frame on: a paused graph decodes the
  // frame shown again, unless it already shows these values (a new graph
  // receiving the neutral ones).
  if (values != shownColor_ && GST_STATE_TARGET(pipeline_) == GST_STATE_PAUSED)
    Seek(rate_, CurrentPosition(), stop_, false);
  shownColor_ = values;
  return true;
}

bool GstBackend::SetVolume(int decibels) {
  if (!pipeline_) return false;
  g_object_set(pipeline_, "volume", AmplitudeOfDecibels(decibels), nullptr);
  return true;
}

bool GstBackend::SetBalance(int decibels) {
  if (!panorama_) return false;
  g_object_set(panorama_, "panorama", gfloat(PanoramaOfBalance(decibels)), nullptr);
  return true;
}

QStringList GstBackend::AudioRendererNames() {
  QStringList names;
  if (GstDevice* none = FindAudioDevice({}, &names)) gst_object_unref(none);
  return names;
}

void GstBackend::AttachVideoPad() {
  if (videoPad_) {
    g_signal_handler_disconnect(videoPad_, videoCapsHandler_);
    gst_object_unref(videoPad_);
    videoPad_ = nullptr;
  }
  gint stream = -1;
  g_object_get(pipeline_, "current-video", &stream, nullptr);
  if (stream < 0) return;
  g_signal_emit_by_name(pipeline_, "get-video-pad", stream, &videoPad_);
  if (videoPad_)
    videoCapsHandler_ = g_signal_connect(videoPad_, "notify::caps", G_CALLBACK(&GstBackend::OnVideoCapsChanged),
                                         graph_.get());
}

void GstBackend::RefreshVideoCaps(bool announce) {
  QSize size;
  double frameDuration = 0.0;
  if (GstCaps* caps = videoPad_ ? gst_pad_get_current_caps(videoPad_) : nullptr) {
    const GstStructure* format = gst_caps_get_structure(caps, 0);
    int width = 0, height = 0, numerator = 0, denominator = 0;
    if (gst_structure_get_int(format, "width", &width) && gst_structure_get_int(format, "height", &height))
      size = QSize(width, height);
    if (gst_structure_get_fraction(format, "framerate", &numerator, &denominator) && numerator > 0)
      frameDuration = double(denominator) / numerator;
    gst_caps_unref(caps);
  }
  frameDuration_ = frameDuration;
  if (size == videoSize_ || !size.isValid()) return;
  videoSize_ = size;
  if (announce) emit VideoSizeChanged(size.width(), size.height());
}

void GstBackend::PostToUi(uint64_t serial, std::function<void()> call) {
  QMetaObject::invokeMethod(
      this,
      [this, serial, call = std::move(call)] {
        if (serial == serial_ && pipeline_) call();
      },
      Qt::QueuedConnection);
}

void GstBackend::HandleMessage(GstMessage* message) {
  switch (GST_MESSAGE_TYPE(message)) {
    case GST_MESSAGE_EOS: emit Complete(); break;
    case GST_MESSAGE_DURATION_CHANGED: emit LengthChanged(); break;
    case GST_MESSAGE_STEP_DONE: emit StepComplete(); break;
    case GST_MESSAGE_ERROR: {
      GError* error = nullptr;
      gst_message_parse_error(message, &error, nullptr);
      const int32_t code = ResultOfError(error, IsSource(message));
      g_error_free(error);
      emit ErrorAbort(code);
      break;
    }
    default: break;
  }
}

GstBusSyncReply GstBackend::OnBusMessage(GstBus*, GstMessage* message, gpointer data) {
  auto* graph = static_cast<Graph*>(data);
  switch (GST_MESSAGE_TYPE(message)) {
    case GST_MESSAGE_ERROR: {
      graph->seekTarget = -1;
      GError* error = nullptr;
      gst_message_parse_error(message, &error, nullptr);
      {
        std::lock_guard lock(graph->mutex);
        if (graph->error == result::kOk) graph->error = ResultOfError(error, IsSource(message));
      }
      g_error_free(error);
      graph->changed.notify_all();
      if (graph->prerolling) PostPrerollEnd(graph);
      break;
    }
    case GST_MESSAGE_ASYNC_DONE:
      if (GST_MESSAGE_SRC(message) == GST_OBJECT(graph->pipeline)) {
        graph->seekTarget = -1;
        {
          std::lock_guard lock(graph->mutex);
          graph->prerolled = true;
        }
        graph->changed.notify_all();
        if (graph->prerolling) PostPrerollEnd(graph);
      }
      return GST_BUS_DROP;
    case GST_MESSAGE_ELEMENT:
      if (gst_is_missing_plugin_message(message)) {
        // Never handed to a codec installer: only noted for the render result.
        gchar* detail = gst_missing_plugin_message_get_installer_detail(message);
        std::lock_guard lock(graph->mutex);
        graph->missing.append(QByteArray(detail ? detail : ""));
        g_free(detail);
      } else if (gst_is_video_overlay_prepare_window_handle_message(message) && graph->windowHandle) {
        GstVideoOverlay* overlay = GST_VIDEO_OVERLAY(GST_MESSAGE_SRC(message));
        gst_video_overlay_set_window_handle(overlay, graph->windowHandle);
        // Input over the video goes to the display widget, not to the sink.
        gst_video_overlay_handle_events(overlay, FALSE);
      }
      return GST_BUS_DROP;
    case GST_MESSAGE_EOS:
      graph->seekTarget = -1;
      break;
    case GST_MESSAGE_DURATION_CHANGED:
    case GST_MESSAGE_STEP_DONE:
      break;
    default:
      return GST_BUS_DROP;
  }
  std::shared_ptr<GstMessage> held(gst_message_ref(message), gst_message_unref);
  GstBackend* backend = graph->backend;
  backend->PostToUi(graph->serial, [backend, held] { backend->HandleMessage(held.get()); });
  return GST_BUS_DROP;
}

void GstBackend::PostPrerollEnd(Graph* graph) {
  GstBackend* backend = graph->backend;
  const uint64_t serial = graph->serial;
  QMetaObject::invokeMethod(
      backend,
      [backend, serial] {
        if (backend->graph_ && backend->graph_->serial == serial) backend->FinishPreroll();
      },
      Qt::QueuedConnection);
}

void GstBackend::OnVideoCapsChanged(GObject*, GParamSpec*, gpointer data) {
  auto* graph = static_cast<Graph*>(data);
  GstBackend* backend = graph->backend;
  backend->PostToUi(graph->serial, [backend] { backend->RefreshVideoCaps(true); });
}

void GstBackend::OnVideoChanged(GstElement*, gpointer data) {
  auto* graph = static_cast<Graph*>(data);
  GstBackend* backend = graph->backend;
  backend->PostToUi(graph->serial, [backend] {
    backend->AttachVideoPad();
    backend->RefreshVideoCaps(true);
  });
}

}  // namespace lorvo
