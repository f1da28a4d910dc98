/*
 * Simulates a media backend for tests from scripted media: Render looks up a FakeMedia by file
 * name, and Open copies it into the current graph. The position is worked out from a base
 * position, an elapsed-time clock restarted at each change, and the rate. A single-shot timer
 * raises Complete when the scheduled end comes. Most commands pass their name and arguments to
 * Record, and the answers follow a real graph's rules for streams, filters, colour and frames.
 */
#include "engine/fake_backend.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace lorvo {

FakeBackend::FakeBackend(QObject* parent) : MediaBackend(parent) {
  endTimer_.setSingleShot(true);
  // When the end is reached the position jumps to the duration for forward play, or to 0 for
  // backward play, before Complete is raised.
  connect(&endTimer_, &QTimer::timeout, this, [this] {
    SetPosition(rate_ > 0 ? Duration() : 0);
    emit Complete();
  });
}

// A later script for the same name replaces the earlier one.
void FakeBackend::AddMedia(const QString& fileName, const FakeMedia& media) { media_.insert(fileName, media); }

int32_t FakeBackend::Render(const RenderRequest& request) {
  // Any open graph, or a pending preroll, is closed before the new request is handled.
  Close();
  Record(QStringLiteral("Render %1").arg(request.fileName));
  lastRequest_ = request;
  const auto found = media_.constFind(request.fileName);
  // Like a real graph: a missing file is not found, a folder or device is
  // not read, and any other unscripted file is of an unknown type.
  const QFileInfo file(request.fileName);
  // Example: an existing folder with no script gives kCannotLoadSourceFilter, and an existing file
  // with no script gives kUnknownFileType.
  const int32_t code = found != media_.cend() ? found->result
                       : !file.exists()       ? result::kNotFound
                       : !file.isFile()       ? result::kCannotLoadSourceFilter
                                              : result::kUnknownFileType;
  // A scripted preroll answers "intermediate" and opens nothing until FinishPreroll; its result
  // counts only then.
  if (found != media_.cend() && found->prerolls) {
    prerolling_ = *found;
    return result::kStateIntermediate;
  }
  if (!Succeeded(code)) return code;
  // Reached only with a scripted entry, because every unscripted case gives a failure code.
  Open(*found);
  return code;
}

void FakeBackend::Open(const FakeMedia& media) {
  current_ = media;
  streams_ = media.streams;
  // Like playbin: the subtitle file comes first among the subtitles, shown.
  if (!lastRequest_.subtitleFile.isEmpty()) {
    const auto firstText = std::find_if(streams_.begin(), streams_.end(),
                                        [](const MediaStream& s) { return s.Kind == StreamKind::Text; });
    // Every text stream from the first one onward is turned off, so only the inserted subtitle
    // shows.
    for (auto text = firstText; text != streams_.end(); ++text) text->Enabled = false;
    // With no text stream, firstText is the end and the subtitle is appended.
    streams_.insert(firstText, {StreamKind::Text, {}, {}, true});
  }
  hasGraph_ = true;
  // A new graph starts at position 0 at normal rate; a stop of -1 means no stop position.
  base_ = 0;
  rate_ = 1.0;
  stop_ = -1;
  levels_.clear();
  SetState(GraphState::Stopped);
}

bool FakeBackend::FinishPreroll() {
  if (!prerolling_) return false;
  // The pending preroll is cleared before opening, so a second call returns false.
  const FakeMedia media = *std::exchange(prerolling_, std::nullopt);
  if (Succeeded(media.result)) Open(media);
  // RenderComplete carries the scripted result whether or not the graph opened.
  emit RenderComplete(media.result);
  return true;
}

void FakeBackend::Close() {
  // With nothing open, nothing is recorded and nothing changes.
  if (!hasGraph_ && !prerolling_) return;
  prerolling_.reset();
  Record(QStringLiteral("Close"));
  endTimer_.stop();
  hasGraph_ = false;
  current_ = {};
  streams_.clear();
  state_ = GraphState::None;
}

bool FakeBackend::HasGraph() const { return hasGraph_; }

bool FakeBackend::DrawsIntoWindow() {
  return hasGraph_ && lastRequest_.windowHandle && NeedsNativeWindow(lastRequest_.video.kind);
}

void FakeBackend::SetPosition(EngineTime position) {
  // Restarting the clock makes CurrentPosition measure from this new base.
  base_ = position;
  clock_.restart();
}

void FakeBackend::SetState(GraphState state) {
  // Keeps the position reached so far, never below 0, so a pause holds it and a later run
  // continues from it.
  SetPosition(CurrentPosition() < 0 ? 0 : CurrentPosition());
  state_ = state;
  ScheduleEnd();
}

void FakeBackend::ScheduleEnd() {
  endTimer_.stop();
  // No end is scheduled unless running, nor when the duration is unknown (negative).
  if (state_ != GraphState::Running || current_.duration < 0) return;
  const EngineTime end = rate_ > 0 ? (stop_ >= 0 ? stop_ : current_.duration) : 0;
  // Example: a duration of 100000000 units at base 0 and rate 2 gives 100000000 / 2 / 10000 = 5000
  // ms. Backward play ends at 0, and a negative rate with a positive base still gives a positive
  // time.
  const double remaining = double(end - base_) / rate_ / kEngineUnitsPerMs;
  // Rounded up so the timer never fires early; an end already passed gives 0.
  endTimer_.start(std::max(0, int(std::ceil(remaining))));
}

bool FakeBackend::Run() {
  Record(QStringLiteral("Run"));
  if (!hasGraph_) return false;
  SetState(GraphState::Running);
  return true;
}

bool FakeBackend::Pause() {
  Record(QStringLiteral("Pause"));
  if (!hasGraph_) return false;
  SetState(GraphState::Paused);
  return true;
}

bool FakeBackend::Stop() {
  Record(QStringLiteral("Stop"));
  if (!hasGraph_) return false;
  SetState(GraphState::Stopped);
  return true;
}

bool FakeBackend::StopWhenReady() {
  Record(QStringLiteral("StopWhenReady"));
  if (!hasGraph_) return false;
  SetState(GraphState::Stopped);
  return true;
}

// The timeout argument is ignored; the state is answered at once.
GraphState FakeBackend::GetState(int) { return state_; }

EngineTime FakeBackend::Duration() { return hasGraph_ ? current_.duration : -1; }

EngineTime FakeBackend::CurrentPosition() {
  if (!hasGraph_) return -1;
  if (state_ != GraphState::Running) return base_;
  // Elapsed nanoseconds divided by 100 give engine units, scaled by the rate.
  const EngineTime moved = EngineTime(double(clock_.nsecsElapsed()) / 100.0 * rate_);
  const EngineTime position = std::max<EngineTime>(base_ + moved, 0);
  // Kept between 0 and the duration, when the duration is known.
  return current_.duration >= 0 ? std::min(position, current_.duration) : position;
}

bool FakeBackend::SetPositions(EngineTime current, EngineTime stop, bool keyFrame) {
  Record(QStringLiteral("SetPositions %1 %2%3").arg(current).arg(stop).arg(keyFrame ? " key" : ""));
  if (!hasGraph_) return false;
  // Negative arguments leave the stop or the position as they were.
  if (stop >= 0) stop_ = stop;
  if (current >= 0) SetPosition(current_.duration >= 0 ? std::min(current, current_.duration) : current);
  ScheduleEnd();
  return true;
}

double FakeBackend::Rate() { return hasGraph_ ? rate_ : 1.0; }

bool FakeBackend::SetRate(double rate) {
  Record(QStringLiteral("SetRate %1").arg(rate));
  // A rate of 0, or one beyond the maximum in either direction, is refused and changes nothing.
  if (!hasGraph_ || rate == 0.0 || std::abs(rate) > maximumRate_) return false;
  // The position reached at the old rate becomes the base for the new rate.
  SetPosition(CurrentPosition());
  rate_ = rate;
  ScheduleEnd();
  return true;
}

bool FakeBackend::CanFrameStep() {
  // Needs a valid video size and a known duration.
  return hasGraph_ && current_.videoSize.isValid() && current_.duration >= 0;
}

bool FakeBackend::FrameStep(int frames) {
  Record(QStringLiteral("FrameStep %1").arg(frames));
  if (!CanFrameStep() || frames <= 0) return false;
  const double step = current_.frameDuration > 0 ? current_.frameDuration : 0.0333667;
  // frameDuration is in seconds, so frames × seconds × 1e7 gives engine units: 2 frames of 0.04 s
  // give 800000. The result never passes the duration.
  SetPosition(std::min(current_.duration, CurrentPosition() + EngineTime(std::llround(frames * step * 1e7))));
  // StepComplete is queued, so it arrives after FrameStep has returned.
  QMetaObject::invokeMethod(this, &FakeBackend::StepComplete, Qt::QueuedConnection);
  return true;
}

double FakeBackend::FrameDuration() { return hasGraph_ ? current_.frameDuration : 0.0; }

QSize FakeBackend::VideoSize() { return hasGraph_ ? current_.videoSize : QSize(); }

void FakeBackend::ChangeVideoSize(const QSize& size, const QSize& pictureAspect) {
  current_.videoSize = size;
  current_.pictureAspect = pictureAspect;
  emit VideoSizeChanged(size.width(), size.height());
}

// Like a real graph: the kept frame when a common filter keeps frames, the
// shown one from every sink that shows a picture.
QImage FakeBackend::KeptFrame() {
  Record(QStringLiteral("KeptFrame"));
  const bool keeps = std::any_of(lastRequest_.filters.cbegin(), lastRequest_.filters.cend(),
                                 [](const CommonFilter& filter) { return filter.keepsFrames; });
  return keeps ? Picture() : QImage();
}

QImage FakeBackend::CurrentImage() {
  Record(QStringLiteral("CurrentImage"));
  return lastRequest_.video.kind == VideoSinkKind::Null ? QImage() : Picture();
}

QImage FakeBackend::Picture() const {
  // Without a graph or a video size the image is null.
  if (!hasGraph_ || current_.videoSize.isEmpty()) return {};
  QImage image(current_.videoSize, QImage::Format_RGB32);
  // The frame is a single fill of the scripted colour at the video size.
  image.fill(current_.picture);
  return image;
}

QSize FakeBackend::PictureAspect() {
  if (!hasGraph_ || current_.videoSize.isEmpty()) return {};
  // Without a scripted aspect the video size's own shape is used: 1920×1080 reduced by its gcd of
  // 120 gives 16×9.
  const QSize shape = current_.pictureAspect.isEmpty() ? current_.videoSize : current_.pictureAspect;
  const int divisor = std::gcd(shape.width(), shape.height());
  return shape / divisor;
}

void FakeBackend::RepaintVideo(const QSize& windowSize) {
  Record(windowSize.isEmpty() ? QStringLiteral("RepaintVideo")
                              : QStringLiteral("RepaintVideo %1x%2").arg(windowSize.width()).arg(windowSize.height()));
}

// Like the real sinks: only profiles with colour take adjustments.
bool FakeBackend::ColorAvailable() {
  // Frame capture blocks colour only when the flag is set and some common filter keeps frames.
  const bool blocked = captureBlocksColor_ && std::any_of(lastRequest_.filters.begin(), lastRequest_.filters.end(),
                                                          [](const CommonFilter& f) { return f.keepsFrames; });
  return hasGraph_ && lastRequest_.video.colour && !blocked;
}

bool FakeBackend::SetColor(const ColorValues& values) {
  Record(QStringLiteral("SetColor %1 %2 %3 %4").arg(values.Brightness).arg(values.Contrast).arg(values.Hue)
             .arg(values.Saturation));
  // The values are only recorded; the answer says whether the sink would take them.
  return ColorAvailable();
}

bool FakeBackend::SetVolume(int decibels) {
  Record(QStringLiteral("SetVolume %1").arg(decibels));
  return hasGraph_;
}

bool FakeBackend::SetBalance(int decibels) {
  Record(QStringLiteral("SetBalance %1").arg(decibels));
  return hasGraph_;
}

QStringList FakeBackend::AudioRendererNames() { return {}; }

QList<MediaStream> FakeBackend::Streams() { return streams_; }

// Like playbin: one audio stream always plays; subtitles can all be off.
bool FakeBackend::EnableStream(int index, bool enable) {
  Record(QStringLiteral("EnableStream %1 %2").arg(index).arg(enable));
  // Indexes outside the stream list are refused.
  if (index < 0 || index >= streams_.size()) return false;
  const StreamKind kind = streams_[index].Kind;
  // Turning off an audio stream is refused, so one audio stream always plays.
  if (kind == StreamKind::Audio && !enable) return false;
  for (int i = 0; i < streams_.size(); ++i)
    if (streams_[i].Kind == kind) streams_[i].Enabled = enable && i == index;
  return true;
}

}  // namespace lorvo

namespace lorvo {

// Like a real graph: the source named by its file, the common filters, then
// the renderers of what the medium holds.
QStringList FakeBackend::FilterNames() {
  if (!hasGraph_) return {};
  QStringList names{lastRequest_.fileName};
  for (const CommonFilter& filter : lastRequest_.filters) names.append(filter.name);
  // A video renderer is listed only when the media has a valid video size.
  if (current_.videoSize.isValid()) names.append(QStringLiteral("Video Renderer"));
  names.append(QStringLiteral("Audio Renderer"));
  return names;
}

QList<FilterProperty> FakeBackend::FilterProperties(const QString& filter) {
  // Like a real graph: neither the source nor a common filter has a page.
  const QStringList names = FilterNames();
  const bool common = std::any_of(lastRequest_.filters.cbegin(), lastRequest_.filters.cend(),
                                  [&](const CommonFilter& f) { return f.name == filter; });
  // Only the renderers answer; unknown names, the source and common filters give an empty list.
  if (!names.contains(filter) || filter == names.first() || common) return {};
  FilterProperty level;
  level.name = QStringLiteral("level");
  level.kind = FilterProperty::Kind::Integer;
  level.maximum = 100;
  // Each renderer's level reads 50 until it is set.
  level.value = levels_.value(filter, 50);
  return {level};
}

bool FakeBackend::SetFilterProperty(const QString& filter, const QString& property, const QVariant& value) {
  Record(QStringLiteral("SetFilterProperty %1 %2 %3").arg(filter, property, value.toString()));
  // Fails for a filter without properties and for any property other than level.
  if (FilterProperties(filter).isEmpty() || property != QLatin1String("level")) return false;
  // Values are clamped to 0 … 100, and a value that does not convert to a number gives 0.
  levels_.insert(filter, std::clamp<qint64>(value.toLongLong(), 0, 100));
  return true;
}

// Empty texts and facts are returned while no graph is open.
MediaContentTexts FakeBackend::MediaContent() { return hasGraph_ ? current_.content : MediaContentTexts{}; }

MediaFacts FakeBackend::Facts() { return hasGraph_ ? current_.facts : MediaFacts{}; }

}  // namespace lorvo
