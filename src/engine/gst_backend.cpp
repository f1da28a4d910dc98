/*
 * Runs a playbin from Render to Close. Render checks the file, builds the graph with its sinks and
 * bus handler, and sets it to PAUSED. A local file waits for the preroll there, while an address
 * returns at once and finishes later through FinishPreroll, called by the bus handler or the
 * timer. Only CompleteRender publishes graph_ as pipeline_, which the control methods test before
 * they act. Pad signals from streaming threads are posted through the bus handler and handled on
 * this object's thread, where the video pad's caps are read again. Times are exchanged in 100 ns
 * engine units.
 */
#include "engine/gst_backend.h"

#include <gst/base/gsttypefindhelper.h>

#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <limits>
#include <numeric>

#include "core/path_rules.h"
#include "engine/audio_gain.h"
#include "engine/decoder_threads.h"
#include "engine/plugin_preload.h"
#include "engine/gst_bus_handler.h"
#include "engine/gst_color_balance.h"
#include "engine/gst_filters.h"
#include "engine/gst_media_content.h"
#include "engine/gst_media_facts.h"
#include "engine/gst_sinks.h"

namespace lorvo {

namespace {

// GStreamer times are nanoseconds, so one second is 1,000,000,000 ns or 10,000,000 engine units.
constexpr gint64 kNsPerEngineUnit = 100;

// A shape reduced to its smallest terms; odd pixel aspects of large frames
// are brought into int range keeping the shape.
QSize ReducedAspect(qint64 width, qint64 height) {
  if (width <= 0 || height <= 0) return {};
  // Example: 720x576 with pixel aspect 16:15 gives 11520 by 8640, whose gcd of 2880 reduces it to
  // 4:3.
  const qint64 divisor = std::gcd(width, height);
  width /= divisor;
  height /= divisor;
  // Both sides are halved together, so the shape stays close. The floor of 1 keeps either side
  // from reaching zero.
  while (width > std::numeric_limits<int>::max() || height > std::numeric_limits<int>::max()) {
    width = std::max<qint64>(width / 2, 1);
    height = std::max<qint64>(height / 2, 1);
  }
  return QSize(int(width), int(height));
}

template <typename T>
struct GstUnref {
  // Used as a unique_ptr deleter, so a reference is released on every return path.
  void operator()(T* object) const { gst_object_unref(object); }
};

// Still images are held on screen by imagefreeze; the type is found from the
// file's first bytes, so a misnamed picture is still recognised.
bool IsStillImage(const QString& fileName) {
  // Addresses are never read here: only local files are probed.
  if (IsInternetAddress(fileName)) return false;
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) return false;
  // Only the first 4096 bytes are given to typefinding, and an empty file is not an image.
  const QByteArray head = file.read(4096);
  if (head.isEmpty()) return false;
  const QByteArray extension = QFileInfo(fileName).suffix().toUtf8();
  // The suffix is passed only as a hint, and null when the name has none. The returned caps belong
  // to the caller and are unreffed below.
  GstCaps* caps = gst_type_find_helper_for_data_with_extension(
      nullptr, reinterpret_cast<const guint8*>(head.constData()), gsize(head.size()),
      extension.isEmpty() ? nullptr : extension.constData(), nullptr);
  if (!caps) return false;
  // Only the first structure's media type decides.
  const bool image = g_str_has_prefix(gst_structure_get_name(gst_caps_get_structure(caps, 0)), "image/");
  gst_caps_unref(caps);
  return image;
}

// Only regular files are opened: reading a pipe or a device could block the
// window or never end.
int32_t CheckLocalFile(const QString& fileName) {
  if (fileName.isEmpty()) return result::kNotFound;
  // Addresses skip stat and are left to playbin to open.
  if (IsInternetAddress(fileName)) return result::kOk;
  struct stat status {};
  if (::stat(QFile::encodeName(fileName).constData(), &status) != 0)
    return errno == ENOENT || errno == ENOTDIR ? result::kNotFound : result::kCannotLoadSourceFilter;
  // Directories, pipes and devices are refused in the same way.
  return S_ISREG(status.st_mode) ? result::kOk : result::kCannotLoadSourceFilter;
}

QByteArray UriOf(const QString& fileName) {
  // An address is passed on unchanged. A local name is encoded for the file system before it is
  // turned into a file URI.
  if (IsInternetAddress(fileName)) return fileName.toUtf8();
  gchar* uri = gst_filename_to_uri(QFile::encodeName(fileName).constData(), nullptr);
  QByteArray result(uri);
  g_free(uri);
  return result;
}

// The first text of a tag; empty without one.
QString TagText(const GstTagList* tags, const char* tag) {
  gchar* text = nullptr;
  // A missing list or tag gives an empty string. The copied string is the caller's and is freed
  // after conversion.
  if (!tags || !gst_tag_list_get_string(tags, tag, &text)) return {};
  const QString result = QString::fromUtf8(text);
  g_free(text);
  return result;
}

// Streams reads this bit and EnableStream sets or clears it; the other flags are kept as they are.
constexpr guint kTextFlag = 1u << 2;  // GST_PLAY_FLAG_TEXT: subtitles are shown

// Video decoders choose their threads by the video they get.
void OnElementSetup(GstElement*, GstElement* element, gpointer) {
  // playbin emits element-setup for each element it adds. Only elements that are both decoders and
  // video get their threads chosen.
  GstElementFactory* factory = gst_element_get_factory(element);
  if (factory && gst_element_factory_list_is_type(factory, GST_ELEMENT_FACTORY_TYPE_DECODER |
                                                                GST_ELEMENT_FACTORY_TYPE_MEDIA_VIDEO))
    ChooseDecoderThreadsByCaps(element);
}

}  // namespace

GstBackend::GstBackend(QObject* parent) : GstBackend(Options{}, parent) {}

GstBackend::GstBackend(Options options, QObject* parent)
    : MediaBackend(parent), options_(std::move(options)) {
  // gst_init does nothing after its first call, so every backend may call it.
  gst_init(nullptr, nullptr);
  prerollTimer_.setSingleShot(true);
  // The timer and the bus handler's PrerollEnded both lead to FinishPreroll, which completes the
  // render at most once.
  connect(&prerollTimer_, &QTimer::timeout, this, &GstBackend::FinishPreroll);
}

GstBackend::~GstBackend() { Close(); }

void GstBackend::PreloadPlugins() {
  // Made once; later calls keep the first preload.
  if (!preload_) preload_ = std::make_unique<PluginPreload>();
}

int32_t GstBackend::Render(const RenderRequest& request) {
  // Any earlier graph is torn down first, so only one graph exists at a time.
  Close();
  GstElement* pipeline = gst_element_factory_make("playbin", nullptr);
  if (!pipeline) return result::kFail;
  if (const int32_t code = CheckLocalFile(request.fileName); code != result::kOk) {
    // playbin was already made, so a failed check must release it.
    gst_object_unref(pipeline);
    return code;
  }
  const QByteArray uri = UriOf(request.fileName);
  g_object_set(pipeline, "uri", uri.constData(), nullptr);
  if (!request.subtitleFile.isEmpty())
    g_object_set(pipeline, "suburi", UriOf(request.subtitleFile).constData(), nullptr);
  // Set before the sinks are made, because GstSinks is built knowing whether the source is a still
  // image.
  stillImage_ = IsStillImage(request.fileName);
  fileBytes_ = IsInternetAddress(request.fileName) ? 0 : QFileInfo(request.fileName).size();
  sinks_ = std::make_unique<GstSinks>(pipeline, request, stillImage_, options_.makeAudioSink);

  // graph_ is held from here, but pipeline_ stays null until the preroll succeeds, so control
  // calls do nothing meanwhile.
  graph_ = pipeline;
  commonFilters_.clear();
  for (const CommonFilter& filter : request.filters) commonFilters_.append(filter.name);
  bus_ = std::make_unique<GstBusHandler>(pipeline, request.windowHandle);
  connect(bus_.get(), &GstBusHandler::PrerollEnded, this, &GstBackend::FinishPreroll);
  connect(bus_.get(), &GstBusHandler::Complete, this, &MediaBackend::Complete);
  connect(bus_.get(), &GstBusHandler::LengthChanged, this, &MediaBackend::LengthChanged);
  connect(bus_.get(), &GstBusHandler::StepComplete, this, &MediaBackend::StepComplete);
  connect(bus_.get(), &GstBusHandler::ErrorAbort, this, &MediaBackend::ErrorAbort);
  g_signal_connect(pipeline, "video-changed", G_CALLBACK(&GstBackend::OnVideoChanged), this);
  g_signal_connect(pipeline, "element-setup", G_CALLBACK(OnElementSetup), nullptr);

  // The graph is controlled only once it has prerolled. An address may take
  // long to answer (a server that never does holds it for the whole time-out),
  // so it prerolls while the window goes on.
  const bool address = IsInternetAddress(request.fileName);
  // Tells the handler whether the end of the preroll is to be posted as PrerollEnded.
  bus_->PrerollOnItsOwn(address);
  const GstStateChangeReturn change = gst_element_set_state(pipeline, GST_STATE_PAUSED);
  // Only an address whose change went asynchronous takes this path. RenderComplete then carries
  // the outcome, from the bus or from the timer's time-out.
  if (address && change == GST_STATE_CHANGE_ASYNC) {
    prerollTimer_.start(options_.prerollTimeoutMs);
    return result::kStateIntermediate;
  }
  // Here the wait blocks, so the handler must not post the end of the preroll as well.
  bus_->PrerollOnItsOwn(false);
  // NO_PREROLL and FAILURE return at once; otherwise it waits up to the time-out for ASYNC_DONE or
  // an error.
  return CompleteRender(bus_->WaitForPreroll(change, options_.prerollTimeoutMs));
}

int32_t GstBackend::CompleteRender(int32_t code) {
  // A failure closes the graph, so graph_ is null again when the code is returned.
  if (!Succeeded(code)) {
    Close();
    return code;
  }
  {
    std::lock_guard lock(pipelineMutex_);
    // Written under the mutex because GetState reads pipeline_ from other threads.
    pipeline_ = graph_;
  }
  // A fresh graph counts as stopped: it is paused at its start.
  stopped_ = true;
  // Calls posted through the handler run only once it is open.
  bus_->Open();
  // The pad is attached only after pipeline_ is set, because AttachVideoPad reads it.
  AttachVideoPad();
  // false: the first size is stored without emitting VideoSizeChanged.
  RefreshVideoCaps(false);
  // A successful preroll can still report missing plugins in its result.
  return bus_->MissingPluginsResult();
}

// A failed preroll closes the graph, and with it the bus handler whose signal
// may have called this: Qt lets a slot delete the object that signalled it.
void GstBackend::FinishPreroll() {
  // Goes on only when a handler exists and EndPreroll returns true.
  if (!bus_ || !bus_->EndPreroll()) return;
  // Stopped so that a later time-out cannot complete the render again.
  prerollTimer_.stop();
  // When the timer fires first, neither a preroll nor an error is recorded and PrerollResult gives
  // kAbort.
  emit RenderComplete(CompleteRender(bus_->PrerollResult()));
}

void GstBackend::Close() {
  // Without a graph there is nothing to close, so calling it twice does nothing more.
  if (!graph_) return;
  prerollTimer_.stop();
  {
    std::lock_guard lock(pipelineMutex_);
    // Cleared first, so GetState on another thread stops using the graph before it is torn down.
    pipeline_ = nullptr;
  }
  // Joins every streaming thread, so no callback outlives the graph's parts.
  gst_element_set_state(graph_, GST_STATE_NULL);
  // Removes the video-changed handler, which was connected with this as its data.
  g_signal_handlers_disconnect_by_data(graph_, this);
  // The caps handler is removed before the graph, and with it the pad, is released.
  DetachVideoPad();
  // Qt skips queued calls whose context object is destroyed, so none of this graph's posts reaches
  // a later one.
  bus_.reset();  // with the messages of this graph still queued
  sinks_.reset();
  gst_object_unref(graph_);
  graph_ = nullptr;
  // Every per-graph value goes back to its default so the next Render starts clean.
  stopped_ = false;
  stillImage_ = false;
  shownColor_ = {};
  rate_ = 1.0;
  stop_ = -1;
  videoSize_ = {};
  pictureAspect_ = {};
  windowSize_ = {};
  frameDuration_ = 0.0;
  commonFilters_.clear();
}

bool GstBackend::HasGraph() const { return pipeline_ != nullptr; }

// sinks_ exists whenever pipeline_ is set.
bool GstBackend::DrawsIntoWindow() { return pipeline_ && sinks_->DrawsIntoWindow(); }

bool GstBackend::SetPipelineState(GstState state, bool stopped) {
  if (!pipeline_) return false;
  // SUCCESS and ASYNC both count as done. Only FAILURE is refused, and it leaves stopped_
  // unchanged.
  if (gst_element_set_state(pipeline_, state) == GST_STATE_CHANGE_FAILURE) return false;
  stopped_ = stopped;
  return true;
}

bool GstBackend::Run() { return SetPipelineState(GST_STATE_PLAYING, false); }
bool GstBackend::Pause() { return SetPipelineState(GST_STATE_PAUSED, false); }
// Paused rather than READY, which would drop the position and the length.
bool GstBackend::Stop() { return SetPipelineState(GST_STATE_PAUSED, true); }
// Same change as Stop: PAUSED and marked stopped.
bool GstBackend::StopWhenReady() { return SetPipelineState(GST_STATE_PAUSED, true); }

GraphState GstBackend::GetState(int timeoutMs) {
  std::unique_ptr<GstElement, GstUnref<GstElement>> pipeline;
  {
    std::lock_guard lock(pipelineMutex_);
    if (!pipeline_) return GraphState::None;
    // A reference is taken under the mutex, so Close on another thread cannot free the pipeline
    // while get_state waits. The unique_ptr releases it.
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
  // Stop and Pause both leave the graph PAUSED, and only stopped_ tells them apart.
  if (state == GST_STATE_PAUSED) return stopped_ ? GraphState::Stopped : GraphState::Paused;
  // NULL and READY are also reported as stopped.
  return GraphState::Stopped;
}

EngineTime GstBackend::Duration() {
  gint64 value = 0;
  if (!pipeline_ || !gst_element_query_duration(pipeline_, GST_FORMAT_TIME, &value) || value < 0) return -1;
  // An unknown or negative length gives -1; 2,000,000,000 ns gives 20,000,000 units.
  return value / kNsPerEngineUnit;
}

EngineTime GstBackend::CurrentPosition() {
  // While a seek is under way the target is returned in place of the queried position. The handler
  // clears it on ASYNC_DONE, end of stream or error.
  if (bus_) {
    const int64_t target = bus_->SeekTarget();
    if (target >= 0) return target;
  }
  gint64 value = 0;
  if (!pipeline_ || !gst_element_query_position(pipeline_, GST_FORMAT_TIME, &value) || value < 0) return -1;
  return value / kNsPerEngineUnit;
}

bool GstBackend::Seek(double rate, EngineTime current, EngineTime stop, bool keyFrame) {
  // Every seek flushes. Key-frame seeks snap to the nearest key unit; others are accurate.
  const auto flags = GstSeekFlags(GST_SEEK_FLAG_FLUSH |
                                  (keyFrame ? GST_SEEK_FLAG_KEY_UNIT | GST_SEEK_FLAG_SNAP_NEAREST
                                            : GST_SEEK_FLAG_ACCURATE));
  // A negative time maps to -1, which GStreamer reads as none; 12,345 units become 1,234,500 ns.
  const auto ns = [](EngineTime time) { return time < 0 ? gint64(-1) : gint64(time * kNsPerEngineUnit); };
  // Every seek states its stop, or an earlier stop (a reverse seek's) stays.
  if (rate > 0) {
    // The target is recorded before seeking, so CurrentPosition reports it until the seek settles.
    if (current >= 0 && bus_) bus_->SetSeekTarget(current);
    // With current below 0 the position is left as it is and only the rate and the stop change. A
    // stop of -1 lets playback run to the end.
    const bool done = gst_element_seek(pipeline_, rate, GST_FORMAT_TIME, flags,
                                       current < 0 ? GST_SEEK_TYPE_NONE : GST_SEEK_TYPE_SET, ns(current),
                                       GST_SEEK_TYPE_SET, ns(stop));
    // A refused seek drops the target, so the position is queried again.
    if (!done && bus_) bus_->SetSeekTarget(-1);
    return done;
  }
  // Backwards, playback runs from the position down to the start.
  const EngineTime from = current < 0 ? std::max<EngineTime>(CurrentPosition(), 0) : current;
  return gst_element_seek(pipeline_, rate, GST_FORMAT_TIME, flags, GST_SEEK_TYPE_SET, 0, GST_SEEK_TYPE_SET,
                          ns(from));
}

bool GstBackend::SetPositions(EngineTime current, EngineTime stop, bool keyFrame) {
  if (!pipeline_) return false;
  // A negative stop keeps the earlier one, so a plain position change holds the stop.
  if (stop >= 0) stop_ = stop;
  // rate_ is passed again, so a position change keeps the playback speed.
  return Seek(rate_, current, stop_, keyFrame);
}

double GstBackend::Rate() { return pipeline_ ? rate_ : 1.0; }

bool GstBackend::SetRate(double rate) {
  // Zero, infinite and NaN rates are refused.
  if (!pipeline_ || rate == 0.0 || !std::isfinite(rate)) return false;
  // rate_ changes only once the seek has been accepted.
  if (!Seek(rate, std::max<EngineTime>(CurrentPosition(), 0), stop_, false)) return false;
  rate_ = rate;
  return true;
}

bool GstBackend::CanFrameStep() {
  // A valid videoSize_ means the video caps have been read; still images cannot step.
  return pipeline_ && sinks_->VideoSink() && !stillImage_ && videoSize_.isValid();
}

bool GstBackend::FrameStep(int frames) {
  if (!CanFrameStep() || frames <= 0) return false;
  // Steps the given number of buffers at rate 1.0, flushing and not intermediate. STEP_DONE on the
  // bus later raises StepComplete.
  return gst_element_send_event(sinks_->VideoSink(),
                                gst_event_new_step(GST_FORMAT_BUFFERS, guint64(frames), 1.0, TRUE, FALSE));
}

double GstBackend::FrameDuration() { return frameDuration_; }

QSize GstBackend::VideoSize() { return videoSize_; }

QSize GstBackend::PictureAspect() { return pictureAspect_; }

void GstBackend::RepaintVideo(const QSize& windowSize) {
  if (!sinks_) return;
  // The sink is told the new size first; the decode again below only follows a change from a known
  // earlier size.
  sinks_->RepaintWindow(windowSize);
  // A sink that takes frames at its window's size keeps a paused picture at
  // the old size: the frame shown is decoded again at the new one.
  if (sinks_->FramesAtWindowSize() && windowSize != windowSize_ && !windowSize_.isEmpty() &&
      GST_STATE_TARGET(pipeline_) == GST_STATE_PAUSED)
    Seek(rate_, CurrentPosition(), stop_, false);
  // Stored after the comparison, so the first call, made while windowSize_ is still empty, never
  // seeks.
  windowSize_ = windowSize;
}

// Without a graph, both images are null.
QImage GstBackend::KeptFrame() { return pipeline_ ? sinks_->KeptFrame().ToImage() : QImage(); }

QImage GstBackend::CurrentImage() { return pipeline_ ? sinks_->ShownFrame().ToImage() : QImage(); }

bool GstBackend::ColorAvailable() { return pipeline_ && sinks_->ColorTarget(); }

bool GstBackend::SetColor(const ColorValues& values) {
  // Fails when the sinks offer no colour target or the values are not applied.
  if (!pipeline_ || !ApplyColorValues(sinks_->ColorTarget(), values)) return false;
  // The picture changes from the next frame on: a paused graph decodes the
  // frame shown again, unless it already shows these values (a new graph
  // receiving the neutral ones).
  if (values != shownColor_ && GST_STATE_TARGET(pipeline_) == GST_STATE_PAUSED)
    Seek(rate_, CurrentPosition(), stop_, false);
  // Stored even when no seek happened, so the next comparison is against the values now in use.
  shownColor_ = values;
  return true;
}

bool GstBackend::SetVolume(int decibels) {
  if (!pipeline_) return false;
  // The decibel value is turned into playbin's linear volume.
  g_object_set(pipeline_, "volume", AmplitudeOfDecibels(decibels), nullptr);
  return true;
}

bool GstBackend::SetBalance(int decibels) {
  // Works only when the sinks provide a panorama element, and is available from Render on, not
  // only after the preroll.
  GstElement* panorama = sinks_ ? sinks_->Panorama() : nullptr;
  if (!panorama) return false;
  g_object_set(panorama, "panorama", gfloat(PanoramaOfBalance(decibels)), nullptr);
  return true;
}

QStringList GstBackend::AudioRendererNames() { return GstSinks::AudioDeviceNames(); }

QList<MediaStream> GstBackend::Streams() {
  if (!pipeline_) return {};
  // The current indexes start at -1, so with no streams none is marked current.
  gint audioCount = 0, textCount = 0, currentAudio = -1, currentText = -1;
  guint flags = 0;
  g_object_get(pipeline_, "n-audio", &audioCount, "n-text", &textCount, "current-audio", &currentAudio,
               "current-text", &currentText, "flags", &flags, nullptr);
  // Without the text flag no subtitle is shown, whichever one is current.
  const struct {
    StreamKind kind;
    const char* tagSignal;
    gint count, current;
  } kinds[] = {
      {StreamKind::Audio, "get-audio-tags", audioCount, currentAudio},
      {StreamKind::Text, "get-text-tags", textCount, (flags & kTextFlag) ? currentText : -1},
  };
  QList<MediaStream> streams;
  for (const auto& kind : kinds) {
    for (gint i = 0; i < kind.count; ++i) {
      GstTagList* tags = nullptr;
      // The signal returns a tag list the caller must release, or null.
      g_signal_emit_by_name(pipeline_, kind.tagSignal, i, &tags);
      streams.append({kind.kind, TagText(tags, GST_TAG_LANGUAGE_CODE), TagText(tags, GST_TAG_TITLE), i == kind.current});
      if (tags) gst_tag_list_unref(tags);
    }
  }
  return streams;
}

bool GstBackend::EnableStream(int index, bool enable) {
  const QList<MediaStream> streams = Streams();
  // The index is checked against a fresh list.
  if (index < 0 || index >= streams.size()) return false;
  const auto audioCount =
      std::count_if(streams.cbegin(), streams.cend(), [](const MediaStream& s) { return s.Kind == StreamKind::Audio; });
  // playbin always plays one audio stream: it can be changed, not turned off.
  if (streams[index].Kind == StreamKind::Audio) {
    // Disabling an audio stream changes nothing and returns false.
    if (enable) g_object_set(pipeline_, "current-audio", gint(index), nullptr);
    return enable;
  }
  guint flags = 0;
  g_object_get(pipeline_, "flags", &flags, nullptr);
  // The text number is the list index less the audio count. Example: with 2 audio and 3 text
  // streams, list index 3 is text stream 1.
  if (enable) g_object_set(pipeline_, "current-text", gint(index - audioCount), nullptr);
  // Disabling clears only the flag and leaves current-text as it was.
  g_object_set(pipeline_, "flags", enable ? flags | kTextFlag : flags & ~kTextFlag, nullptr);
  return true;
}

// The list is made again for each question: the graph's elements change as
// its streams come and go.
QStringList GstBackend::FilterNames() { return GstFilters(pipeline_, commonFilters_).Names(); }

// Built anew for each call, like the names.
QList<FilterProperty> GstBackend::FilterProperties(const QString& filter) {
  return GstFilters(pipeline_, commonFilters_).Properties(filter);
}

bool GstBackend::SetFilterProperty(const QString& filter, const QString& property, const QVariant& value) {
  return GstFilters(pipeline_, commonFilters_).SetProperty(filter, property, value);
}

MediaContentTexts GstBackend::MediaContent() { return MediaContentOf(pipeline_); }

// Without a graph the length is given as -1.
MediaFacts GstBackend::Facts() { return MediaFactsOf(pipeline_, fileBytes_, pipeline_ ? Duration() : -1); }

void GstBackend::DetachVideoPad() {
  if (!videoPad_) return;
  // The handler is removed before the pad reference is released.
  g_signal_handler_disconnect(videoPad_, videoCapsHandler_);
  gst_object_unref(videoPad_);
  videoPad_ = nullptr;
}

void GstBackend::AttachVideoPad() {
  // Any earlier pad is dropped first, since the current video stream may have changed.
  DetachVideoPad();
  gint stream = -1;
  g_object_get(pipeline_, "current-video", &stream, nullptr);
  // Without a video stream there is no pad, and the caps read below leave the size unchanged.
  if (stream < 0) return;
  // The signal returns a pad reference, held in videoPad_ until DetachVideoPad.
  g_signal_emit_by_name(pipeline_, "get-video-pad", stream, &videoPad_);
  if (videoPad_)
    videoCapsHandler_ = g_signal_connect(videoPad_, "notify::caps", G_CALLBACK(&GstBackend::OnVideoCapsChanged), this);
}

void GstBackend::RefreshVideoCaps(bool announce) {
  QSize size, aspect;
  double frameDuration = 0.0;
  // Without a pad or with no caps yet, the size stays invalid and the frame duration 0.
  if (GstCaps* caps = videoPad_ ? gst_pad_get_current_caps(videoPad_) : nullptr) {
    const GstStructure* format = gst_caps_get_structure(caps, 0);
    int width = 0, height = 0, numerator = 0, denominator = 0;
    if (gst_structure_get_int(format, "width", &width) && gst_structure_get_int(format, "height", &height))
      size = QSize(width, height);
    int pixelWidth = 1, pixelHeight = 1;
    if (!gst_structure_get_fraction(format, "pixel-aspect-ratio", &pixelWidth, &pixelHeight) || pixelWidth <= 0 ||
        pixelHeight <= 0)
      pixelWidth = pixelHeight = 1;
    aspect = ReducedAspect(qint64(width) * pixelWidth, qint64(height) * pixelHeight);
    if (gst_structure_get_fraction(format, "framerate", &numerator, &denominator) && numerator > 0)
      frameDuration = double(denominator) / numerator;
    gst_caps_unref(caps);
  }
  // The frame duration is stored even when the size does not change.
  frameDuration_ = frameDuration;
  // An invalid size keeps the earlier size and aspect, and nothing is announced when both are
  // unchanged.
  if ((size == videoSize_ && aspect == pictureAspect_) || !size.isValid()) return;
  videoSize_ = size;
  pictureAspect_ = aspect;
  if (announce) emit VideoSizeChanged(size.width(), size.height());
}

void GstBackend::OnVideoCapsChanged(GObject*, GParamSpec*, gpointer data) {
  auto* backend = static_cast<GstBackend*>(data);
  // Runs on a streaming thread. Post moves the refresh to the handler's thread, where it runs only
  // while the handler is open.
  backend->bus_->Post([backend] { backend->RefreshVideoCaps(true); });
}

void GstBackend::OnVideoChanged(GstElement*, gpointer data) {
  auto* backend = static_cast<GstBackend*>(data);
  // video-changed also comes from a streaming thread. The pad is looked up again for the new
  // current stream before its caps are read and announced.
  backend->bus_->Post([backend] {
    backend->AttachVideoPad();
    backend->RefreshVideoCaps(true);
  });
}

}  // namespace lorvo
