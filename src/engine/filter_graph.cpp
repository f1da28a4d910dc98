/*
 * Stands between the engine's callers and a MediaBackend, keeping the settings that every graph
 * built later receives: rate, volume, balance, colour, common filters and the display's
 * properties. Render builds a request from those settings and the display, and the backend
 * finishes it at once or prerolls. A preroll ends when the backend's RenderComplete arrives, and
 * FinishRender then pushes the stored properties into the new graph. Without a graph, queries
 * return failure values such as -1, 0 or empty, and setters only store their value. A display that
 * is a QObject is forgotten when it is destroyed, so display_ never points to a dead object.
 */
#include "engine/filter_graph.h"

#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

#include "engine/audio_gain.h"
#include "engine/subtitle_file.h"
#include "engine/video_target.h"

namespace lorvo {

// Backend events are passed on as this object's own signals, which is why the backend must outlive
// the filter graph.
TFilterGraph::TFilterGraph(MediaBackend& backend, QObject* parent) : QObject(parent), backend_(backend) {
  connect(&backend_, &MediaBackend::Complete, this, &TFilterGraph::Complete);
  connect(&backend_, &MediaBackend::LengthChanged, this, &TFilterGraph::LengthChange);
  connect(&backend_, &MediaBackend::StepComplete, this, &TFilterGraph::StepComplete);
  connect(&backend_, &MediaBackend::VideoSizeChanged, this, &TFilterGraph::VideoSizeChanged);
  connect(&backend_, &MediaBackend::ErrorAbort, this, &TFilterGraph::ErrorAbort);
  connect(&backend_, &MediaBackend::RenderComplete, this, [this](int32_t result) {
    // Close and a new Render both change lastResult_ away from kStateIntermediate, so a completion
    // that arrives late from an old graph is dropped here instead of finishing the new one.
    if (!Prerolling()) return;
    lastResult_ = result;
    emit RenderComplete(FinishRender());
  });
  // A value written on the engine's own adjustments reaches the graph too.
  connect(&color_, &TColorControl::OnChange, this, &TFilterGraph::PushColor);
}

TFilterGraph::~TFilterGraph() {
  // The handler captures this, so it is cleared before the display can call it on a destroyed
  // object.
  if (display_) display_->SetExposeHandler({});
  Close();
}

void TFilterGraph::SetDisplayControl(VideoTarget* display) {
  // The old display's destroyed connection is dropped first; otherwise destroying the old display
  // after the switch would null the new one.
  if (auto* old = dynamic_cast<QObject*>(display_)) disconnect(old, &QObject::destroyed, this, nullptr);
  if (display_) display_->SetExposeHandler({});
  display_ = display;
  if (display_) {
    display_->SetBorderColor(borderColor_);
    display_->SetCursorHidden(hideCursor_);
    display_->SetExposeHandler([this] { RepaintVideo(); });
    // A default, invalid rectangle is not sent, so the display keeps its own layout until a
    // destination is set.
    if (destination_.isValid()) display_->SetDestination(destination_);
  }
  if (auto* object = dynamic_cast<QObject*>(display_))
    connect(object, &QObject::destroyed, this, [this] { display_ = nullptr; });
}

bool TFilterGraph::Render() {
  // Set before Close, so Close sees no preroll running and does not record kAbort for this new
  // attempt.
  lastResult_ = result::kFail;
  Close();
  RenderRequest request;
  request.fileName = fileName_;
  request.audioRenderer = audioRenderer_;
  request.filters = commonFilters_;
  request.subtitleFile = SubtitleFileBeside(fileName_);
  if (display_) {
    request.video = SinkProfileFor(videoRenderer_, renderingMode_, display_->CanEmbedWindows());
    request.windowHandle = display_->UseNativeWindow(NeedsNativeWindow(request.video.kind));
    // The display's frame store is handed to the backend, which delivers the widget renderer's
    // frames into it.
    request.frames = &display_->Frames();
  } else {
    // Without a display the graph still keeps time, through a sink that shows nothing.
    request.video.kind = VideoSinkKind::Null;
  }
  lastResult_ = backend_.Render(request);
  // Stored because FinishRender may run later, from the backend's RenderComplete.
  nativeWindow_ = request.windowHandle != 0;
  // While prerolling this returns true and FinishRender waits for RenderComplete; otherwise the
  // backend's result decides at once.
  return Prerolling() || FinishRender();
}

bool TFilterGraph::FinishRender() {
  // A failed or aborted render applies no properties, and RenderComplete reports false.
  if (!Succeeded(lastResult_)) return false;
  // The native window would cover the display's own painting: the widget
  // renderer's frames, or the cover and lines of a medium without video.
  if (nativeWindow_ && display_ && (!backend_.DrawsIntoWindow() || backend_.VideoSize().isEmpty()))
    display_->UseNativeWindow(false);
  // The stored properties, in the order a new graph takes them.
  if (rate_ != 1.0 && !backend_.SetRate(rate_)) rate_ = backend_.Rate();
  backend_.SetBalance(DecibelOfBalance(balance_));
  ApplyVolume();
  // Goes through SetColorControl, so the values reach the graph only when colorEnabled_ is set.
  SetColorControl(color_.Values());
  return true;
}

void TFilterGraph::Close() {
  // A running preroll is marked aborted, so LastResult reports it and a late RenderComplete is
  // ignored.
  if (Prerolling()) lastResult_ = result::kAbort;
  backend_.Close();
  if (display_) display_->UseNativeWindow(false);
}

bool TFilterGraph::HasGraph() const { return backend_.HasGraph(); }

bool TFilterGraph::Run() { return HasGraph() && backend_.Run(); }
bool TFilterGraph::Pause() { return HasGraph() && backend_.Pause(); }
bool TFilterGraph::Stop() { return HasGraph() && backend_.Stop(); }
bool TFilterGraph::StopWhenReady() { return HasGraph() && backend_.StopWhenReady(); }

// No HasGraph check: the backend answers for itself, and without a graph this gives 0.
int TFilterGraph::GetState(int timeoutMs) const { return int(backend_.GetState(timeoutMs)); }

EngineTime TFilterGraph::GetDuration() const { return HasGraph() ? backend_.Duration() : -1; }

EngineTime TFilterGraph::GetCurrentPosition() const { return HasGraph() ? backend_.CurrentPosition() : -1; }

void TFilterGraph::SetPositions(EngineTime current, EngineTime stop, bool keyFrame) {
  // The soSeekToKeyFrame option makes every seek go to a key frame, whatever the caller asks.
  if (HasGraph()) backend_.SetPositions(current, stop, keyFrame || (seekingOptions_ & soSeekToKeyFrame));
}

void TFilterGraph::SetRate(double rate) {
  // Stored even without a graph, so FinishRender gives it to the next one. An unchanged rate is
  // not sent again.
  rate_ = rate;
  if (!HasGraph() || backend_.Rate() == rate) return;
  // A refused rate leaves the graph's own.
  if (!backend_.SetRate(rate)) rate_ = backend_.Rate();
}

bool TFilterGraph::FrameStep(int frames) { return HasGraph() && backend_.FrameStep(frames); }

bool TFilterGraph::CanFrameStep() const { return HasGraph() && backend_.CanFrameStep(); }

double TFilterGraph::FrameDuration() const {
  const double duration = HasGraph() ? backend_.FrameDuration() : 0.0;
  // A zero or negative duration from the backend counts as unknown. With 0.04 s, FramesPerSecond
  // gives 25.
  return duration > 0 ? duration : 0.0;
}

double TFilterGraph::FramesPerSecond() const {
  const double duration = FrameDuration();
  return duration > 0 ? 1.0 / duration : 0.0;
}

QSize TFilterGraph::VideoSize() const { return HasGraph() ? backend_.VideoSize() : QSize(); }

int TFilterGraph::NativeWidth() const {
  const QSize size = VideoSize();
  return size.isEmpty() ? -1 : size.width();
}

int TFilterGraph::NativeHeight() const {
  const QSize size = VideoSize();
  return size.isEmpty() ? -1 : size.height();
}

double TFilterGraph::PictureAspectX() const {
  const QSize aspect = HasGraph() ? backend_.PictureAspect() : QSize();
  return aspect.isEmpty() ? -1.0 : aspect.width();
}

double TFilterGraph::PictureAspectY() const {
  const QSize aspect = HasGraph() ? backend_.PictureAspect() : QSize();
  return aspect.isEmpty() ? -1.0 : aspect.height();
}

// Width 720 at a 16:9 picture aspect gives 9 / 16 × 720 = 405. A result of 404.5 would round to
// 404.
int TFilterGraph::AspectHeight() const {
  const double x = PictureAspectX(), y = PictureAspectY();
  // Without a picture aspect the native height stands unchanged, which is -1 without video.
  if (x <= 0 || y <= 0) return NativeHeight();
  // Halves to even, as every rounding of the geometry.
  return int(std::nearbyint(y / x * NativeWidth()));
}

void TFilterGraph::SetDestination(const QRect& rect) {
  destination_ = rect;
  if (display_) display_->SetDestination(rect);
  // Sinks that draw into a native window redraw their frame at the new rectangle.
  RepaintVideo();
}

void TFilterGraph::SetBorderColor(const QColor& color) {
  borderColor_ = color;
  if (display_) display_->SetBorderColor(color);
}

void TFilterGraph::SetHideCursor(bool hide) {
  hideCursor_ = hide;
  if (display_) display_->SetCursorHidden(hide);
}

void TFilterGraph::RepaintVideo() {
  // Without a display the backend gets an empty window size.
  if (HasGraph()) backend_.RepaintVideo(display_ ? display_->NativeWindowSize() : QSize());
}

void TFilterGraph::ApplyVolume() {
  // Muting sends kSilence but keeps volume_, so unmuting restores the same level.
  if (HasGraph()) backend_.SetVolume(mute_ ? kSilence : DecibelOfVolume(volume_));
}

void TFilterGraph::SetVolume(int volume) {
  // Out-of-range values are clamped, so 12000 becomes 10000 and -5 becomes 0.
  volume_ = std::clamp(volume, 0, 10000);
  ApplyVolume();
}

void TFilterGraph::SetBalance(int balance) {
  balance_ = std::clamp(balance, -10000, 10000);
  if (HasGraph()) backend_.SetBalance(DecibelOfBalance(balance_));
}

void TFilterGraph::SetMute(bool mute) {
  mute_ = mute;
  ApplyVolume();
}

QStringList TFilterGraph::AudioRendererNames() const { return backend_.AudioRendererNames(); }

void TFilterGraph::SetColorControl(const ColorValues& values) {
  {
    // Copied through the clamping writers without telling anyone; whether
    // colour is shown at all stays the engine's own.
    const QSignalBlocker detached(color_);
    color_.SetBrightness(values.Brightness);
    color_.SetContrast(values.Contrast);
    color_.SetHue(values.Hue);
    color_.SetSaturation(values.Saturation);
    color_.SetSharpness(values.Sharpness);
    color_.SetGamma(values.Gamma);
  }
  // One push after all six values, instead of one per setter through OnChange, which the blocker
  // held back.
  PushColor();
}

void TFilterGraph::PushColor() {
  // With colour disabled the values are only stored. No graph is asked whether it takes colour.
  if (colorEnabled_ && HasGraph()) backend_.SetColor(color_.Values());
}

bool TFilterGraph::ColorAvailable() const { return HasGraph() && backend_.ColorAvailable(); }

void TFilterGraph::AddCommonFilter(const CommonFilter& filter) {
  const auto same = std::find_if(commonFilters_.begin(), commonFilters_.end(),
                                 [&](const CommonFilter& other) { return other.name == filter.name; });
  // A filter with the same name is replaced where it stands, so the order of the other filters is
  // kept.
  if (same != commonFilters_.end())
    *same = filter;
  else
    commonFilters_.append(filter);
}

void TFilterGraph::RemoveCommonFilter(const QString& name) {
  // Removes every filter of that name; an unknown name changes nothing.
  commonFilters_.removeIf([&](const CommonFilter& filter) { return filter.name == name; });
}

bool TFilterGraph::GetCurrentImage(QImage& image) {
  QImage shown = HasGraph() ? backend_.CurrentImage() : QImage();
  // On failure the caller's image is left untouched.
  if (shown.isNull()) return false;
  image = std::move(shown);
  return true;
}

QImage TFilterGraph::KeptFrame() { return HasGraph() ? backend_.KeptFrame() : QImage(); }

QStringList TFilterGraph::CommonFilterNames() const {
  QStringList names;
  for (const CommonFilter& filter : commonFilters_) names.append(filter.name);
  return names;
}

int TFilterGraph::StreamCount() const { return HasGraph() ? int(backend_.Streams().size()) : 0; }

QString TFilterGraph::StreamName(int index) const {
  return HasGraph() ? lorvo::StreamName(backend_.Streams(), index) : QString();
}

int TFilterGraph::StreamLocale(int index) const {
  const QList<MediaStream> streams = HasGraph() ? backend_.Streams() : QList<MediaStream>();
  // An index outside the streams gives locale 0, the same value as having no graph.
  return index >= 0 && index < streams.size() ? lorvo::StreamLocale(streams[index].Language) : 0;
}

int TFilterGraph::StreamGroup(int index) const {
  const QList<MediaStream> streams = HasGraph() ? backend_.Streams() : QList<MediaStream>();
  // The group is the stream's kind as a number, and -1 for an index out of range.
  return index >= 0 && index < streams.size() ? int(streams[index].Kind) : -1;
}

bool TFilterGraph::StreamEnabled(int index) const {
  const QList<MediaStream> streams = HasGraph() ? backend_.Streams() : QList<MediaStream>();
  return index >= 0 && index < streams.size() && streams[index].Enabled;
}

void TFilterGraph::EnableStream(int index, bool enable) {
  if (HasGraph()) backend_.EnableStream(index, enable);
}

// Without a graph the common filters are listed, but they have no pages, since PropertyPages is
// empty then.
QStringList TFilterGraph::FilterNames() const { return HasGraph() ? backend_.FilterNames() : CommonFilterNames(); }

bool TFilterGraph::HasPropertyPages(const QString& filter) const { return !PropertyPages(filter).isEmpty(); }

QList<FilterProperty> TFilterGraph::PropertyPages(const QString& filter) const {
  return HasGraph() ? backend_.FilterProperties(filter) : QList<FilterProperty>();
}

bool TFilterGraph::SetFilterProperty(const QString& filter, const QString& property, const QVariant& value) {
  return HasGraph() && backend_.SetFilterProperty(filter, property, value);
}

MediaContentTexts TFilterGraph::MediaContent() const {
  return HasGraph() ? backend_.MediaContent() : MediaContentTexts();
}

MediaFacts TFilterGraph::Facts() const { return HasGraph() ? backend_.Facts() : MediaFacts(); }

}  // namespace lorvo
