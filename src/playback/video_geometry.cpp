/*
 * Computes where the picture sits in the display panel and hands that rectangle to the engine. The
 * setters clamp or reduce their input and return early when the stored value is unchanged.
 * Otherwise they lay out, emit Changed and show a message unless a Quiet scope is open. Layout is
 * the one place that derives displaySize_ and destination_ from the natural size, zoom and
 * position. It does nothing while freeze_ is above zero, and the release that brings freeze_ back
 * to zero lays out once.
 */
#include "playback/video_geometry.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/message_table.h"
#include "engine/filter_graph.h"

namespace lorvo {
namespace {

// Every rounding of the geometry takes halves to even.
int Round(double value) {
  constexpr double kLimit = 2147483647.0;
  // Clamping to int's range before the cast keeps a huge product from an out-of-range conversion.
  // Example: 2.5 gives 2 and 3.5 gives 4.
  return int(std::clamp(std::nearbyint(value), -kLimit, kLimit));
}

double ClampedZoom(double zoom) { return std::clamp(zoom, VideoGeometry::kMinZoom, VideoGeometry::kMaxZoom); }

// A pair in its smallest terms; a pair whose divisor is 0 becomes 0:0.
QSize Reduced(int x, int y) {
  const int divisor = std::gcd(x, y);
  return divisor == 0 ? QSize(0, 0) : QSize(x / divisor, y / divisor);
}

// Where a picture of this length starts in a panel of this length: centred
// when it fits, else with the point `position` of it at the panel's centre,
// never leaving a gap at either edge.
int Place(int panel, int picture, double position) {
  if (picture <= panel) return Round((panel - picture) * 0.5);
  // Example: a panel of 800 and a picture of 1200 at position 0.5 give 400 - 600 = -200, inside
  // -400 … 0, so the picture is centred. Position 0 gives 400, which is clamped to 0, so the left
  // edge lies on the panel's edge.
  return std::clamp(Round(panel * 0.5 - picture * position), panel - picture, 0);
}

}  // namespace

VideoGeometry::VideoGeometry(TFilterGraph& engine, std::function<void(const Message&)> showMessage, QObject* parent)
    : QObject(parent), engine_(engine), showMessage_(std::move(showMessage)) {
  connect(&engine_, &TFilterGraph::VideoSizeChanged, this, &VideoGeometry::VideoSizeChanged);
}

// A stream whose size changes while it plays: the ratio taken from the
// video and a zoom that follows the panel follow the new picture.
void VideoGeometry::VideoSizeChanged() {
  // The Quiet scope silences the messages of both refits. The freeze makes them lay out once, when
  // it goes out of scope.
  Quiet quiet(*this);
  LayoutFreeze freeze(*this);
  // SetAspectRatio(-1) reads the engine's native width and aspect height again, so the new
  // picture's shape is taken.
  if (values_.AspectVideo) SetAspectRatio(-1);
  if (values_.ZoomStretch) SetZoom(0);
}

void VideoGeometry::Restore(const GeometryValues& values) {
  values_ = values;
  values_.Zoom = ClampedZoom(values.Zoom);
  values_.CustomAspectX = std::clamp(values.CustomAspectX, 1, 99999);
  values_.CustomAspectY = std::clamp(values.CustomAspectY, 1, 99999);
  const QSize aspect = Reduced(values.AspectX, values.AspectY);
  values_.AspectX = aspect.width();
  values_.AspectY = aspect.height();
  // savedZoom_ takes the restored zoom, so turning stretch off with remember returns to it.
  savedZoom_ = values_.Zoom;
  Layout();
  emit Changed();
}

void VideoGeometry::SetPanelSize(const QSize& size) {
  if (size == panel_) return;
  panel_ = size;
  // Every path out of this method, the early returns included, ends in one layout as the freeze
  // goes out of scope. A new panel size therefore always places the picture again when there is
  // video.
  LayoutFreeze freeze(*this);
  if (!values_.ZoomStretch) return;
  const double fitted = FitZoom(panel_.width(), panel_.height());
  // A fit of 0 or less means no video, or a panel or picture with no height. Unlike SetZoom, a
  // refit here shows no message.
  if (fitted <= 0 || ClampedZoom(fitted) == values_.Zoom) return;
  values_.Zoom = ClampedZoom(fitted);
  emit Changed();
}

bool VideoGeometry::HasVideo() const { return engine_.NativeWidth() > 0; }

QSize VideoGeometry::NaturalSize() const {
  const int width = engine_.NativeWidth();
  if (width <= 0) return QSize(0, 0);
  int height = engine_.AspectHeight();
  // Example: a native width of 720 with a 16:9 aspect gives a height of round(9 / 16 * 720) = 405.
  if (values_.AspectX > 0 && values_.AspectY > 0) height = Round(double(values_.AspectY) / values_.AspectX * width);
  return QSize(width, height);
}

QSize VideoGeometry::ZoomedSize(double zoom) const {
  const QSize natural = NaturalSize();
  if (zoom <= 0) return natural;
  return QSize(Round(natural.width() * zoom), Round(natural.height() * zoom));
}

double VideoGeometry::FitZoom(int boxWidth, int boxHeight) const {
  const QSize natural = NaturalSize();
  if (natural.width() <= 0) return 0;
  const double across = double(boxWidth) / natural.width();
  // A picture height of 0 makes `down` 0, so the fit is 0, which SetZoom and SetPanelSize treat as
  // no fit.
  const double down = natural.height() > 0 ? double(boxHeight) / natural.height() : 0;
  return std::min(across, down);
}

bool VideoGeometry::WiderThanPanel() const { return HasVideo() && displaySize_.width() > panel_.width(); }

bool VideoGeometry::TallerThanPanel() const { return HasVideo() && displaySize_.height() > panel_.height(); }

void VideoGeometry::ReleaseLayout() {
  // A release without a matching freeze is ignored rather than taking freeze_ below zero.
  if (freeze_ == 0) return;
  if (--freeze_ == 0) Layout();
}

void VideoGeometry::Layout() {
  if (freeze_ > 0 || !HasVideo()) return;
  displaySize_ = ZoomedSize(values_.Zoom);
  destination_ = QRect(QPoint(Place(panel_.width(), displaySize_.width(), values_.VideoPosX),
                              Place(panel_.height(), displaySize_.height(), values_.VideoPosY)),
                       displaySize_);
  engine_.SetDestination(destination_);
  emit LaidOut(destination_);
}

VideoGeometry::Limits VideoGeometry::PositionLimits() const {
  const QRect shown = engine_.DestinationRect();
  // cx is the share of the picture's width that the panel shows. The range keeps the centre point
  // half a panel from each edge. Example: a picture twice the panel's width gives cx 0.5, so x
  // stays within 0.25 … 0.75.
  const double cx = shown.width() > 0 ? double(panel_.width()) / shown.width() : 0;
  const double cy = shown.height() > 0 ? double(panel_.height()) / shown.height() : 0;
  return {cx * 0.5, 1 - cx * 0.5, cy * 0.5, 1 - cy * 0.5};
}

void VideoGeometry::SetVideoPos(double x, double y) {
  const Limits limits = PositionLimits();
  x = x < limits.MinX ? limits.MinX : std::min(x, limits.MaxX);
  y = y < limits.MinY ? limits.MinY : std::min(y, limits.MaxY);
  if (x == values_.VideoPosX && y == values_.VideoPosY) return;
  values_.VideoPosX = x;
  values_.VideoPosY = y;
  Layout();
  emit Changed();
  Show(NoticeMessage(Notice::VideoMoved));
}

void VideoGeometry::ResetVideoPos() {
  if (values_.VideoPosX == 0.5 && values_.VideoPosY == 0.5) return;
  values_.VideoPosX = values_.VideoPosY = 0.5;
  Layout();
  emit Changed();
}

void VideoGeometry::SetZoom(double zoom) {
  // For -1 and -2, kUnlimited stands for the side that must not limit the fit, so only the panel's
  // width or height counts.
  if (zoom == 0)
    zoom = FitZoom(panel_.width(), panel_.height());
  else if (zoom == -1)
    zoom = FitZoom(panel_.width(), kUnlimited);
  else if (zoom == -2)
    zoom = FitZoom(kUnlimited, panel_.height());
  // This test also rejects NaN, and the fit of 0 that FitZoom returns without video.
  if (!(zoom > 0)) return;
  zoom = ClampedZoom(zoom);
  if (zoom == values_.Zoom) return;
  values_.Zoom = zoom;
  Layout();
  emit Changed();
  Show(ZoomMessage(zoom));
}

void VideoGeometry::SetZoomStretch(bool on, bool remember) {
  if (on == values_.ZoomStretch) return;
  values_.ZoomStretch = on;
  if (on) {
    if (remember) savedZoom_ = values_.Zoom;
    // SetZoom shows its own zoom message before the stretch message below. When stretch goes off
    // without remember, the zoom stays as it is.
    SetZoom(0);
  } else if (remember) {
    SetZoom(savedZoom_);
  }
  emit Changed();
  Show(WindowZoomMessage(on, values_.Zoom));
}

QSize VideoGeometry::VideoAspect() const {
  if (!HasVideo()) return {};
  return Reduced(engine_.NativeWidth(), engine_.AspectHeight());
}

QSize VideoGeometry::AspectInUse() const {
  if (values_.AspectX > 0 && values_.AspectY > 0) return QSize(values_.AspectX, values_.AspectY);
  return VideoAspect();
}

void VideoGeometry::SetAspect(int x, int y) {
  if (x == 0 || y == 0) {
    x = panel_.width();
    y = panel_.height();
  } else if (x == -1 || y == -1) {
    x = engine_.NativeWidth();
    y = engine_.AspectHeight();
  }
  const QSize reduced = Reduced(x, y);
  if (reduced.width() == values_.AspectX && reduced.height() == values_.AspectY) return;
  values_.AspectX = reduced.width();
  values_.AspectY = reduced.height();
  Layout();
  emit Changed();
  Show(AspectMessage(values_.AspectX, values_.AspectY));
}

void VideoGeometry::SetAspectRatio(double ratio) {
  // A positive ratio becomes a pair over a million that SetAspect reduces. Example: 1.5 gives
  // 1500000:1000000, which reduces to 3:2. Ratios -1 and 0 round to the -1 and 0 cases of
  // SetAspect.
  if (ratio > 0)
    SetAspect(Round(ratio * 1000000), 1000000);
  else
    SetAspect(Round(ratio), Round(ratio));
}

void VideoGeometry::SetAspectVideo(bool on, bool remember) {
  if (on == values_.AspectVideo) return;
  values_.AspectVideo = on;
  if (on) {
    if (remember) {
      savedAspectX_ = values_.AspectX;
      savedAspectY_ = values_.AspectY;
    }
    SetAspectRatio(-1);
  } else if (remember) {
    // A saved pair of 0 means nothing was remembered, since both start at 0, so the custom ratio
    // is used instead.
    if (savedAspectX_ != 0 && savedAspectY_ != 0)
      SetAspect(savedAspectX_, savedAspectY_);
    else
      SetAspect(values_.CustomAspectX, values_.CustomAspectY);
  }
  emit Changed();
  Show(VideoAspectMessage(values_.AspectVideo, values_.AspectX, values_.AspectY));
}

void VideoGeometry::Show(const Message& message) {
  // showMessage_ may be an empty function, so it is tested before the call.
  if (showMessage_ && quiet_ == 0) showMessage_(message);
}

void VideoGeometry::SetCustomAspect(int x, int y) {
  values_.CustomAspectX = std::clamp(x, 1, 99999);
  values_.CustomAspectY = std::clamp(y, 1, 99999);
  // No layout happens here. The custom pair is read when SetAspectVideo turns off with no
  // remembered ratio.
  emit Changed();
}

}  // namespace lorvo
