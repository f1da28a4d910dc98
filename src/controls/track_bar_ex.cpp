/*
 * A horizontal QSlider that reports user scrolling through OnScroll with a code and the new
 * position, and has signed line and page sizes, a per-bar thumb length and an optional selection
 * range. Geometry comes from TrackBarLayout, built each time from the style's groove and handle
 * rectangles. Keys go through TrackKeyAction. Wheel notches become synthetic key presses, so every
 * wheel step takes the key path. A left press on the bar sets `dragging_` and emits tsDragBegin;
 * moves emit tsTrack; the matching release emits tsDragEnd.
 */
#include "controls/track_bar_ex.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QStylePainter>
#include <QWheelEvent>
#include <cstdlib>

namespace lorvo {

// The thumb's length is a style metric; each bar carries its own.
class TTrackBarEx::ThumbStyle : public QProxyStyle {
 public:
  // The proxy wraps a new instance of the application style, found by name, so each bar has its
  // own base style.
  explicit ThumbStyle(const TTrackBarEx& bar)
      : QProxyStyle(QStyleFactory::create(QApplication::style()->name())), bar_(bar) {}
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    // Slider length answers from the bar, so SetThumbLength resizes the handle once geometry is
    // recomputed.
    if (metric == PM_SliderLength) return bar_.ThumbLength();
    return QProxyStyle::pixelMetric(metric, option, widget);
  }

 private:
  const TTrackBarEx& bar_;
};

TTrackBarEx::TTrackBarEx(QWidget* parent) : QSlider(Qt::Horizontal, parent), style_(std::make_unique<ThumbStyle>(*this)) {
  // `style_` is created before setStyle runs, and the bar owns it, so the proxy lives as long as
  // the bar.
  setStyle(style_.get());
  // Pushes the default sizes' magnitudes into QSlider.
  SetLineSize(lineSize_);
  SetPageSize(pageSize_);
}

TTrackBarEx::~TTrackBarEx() = default;

void TTrackBarEx::SetProfile(const TrackBarProfile& profile) {
  setOrientation(Qt::Horizontal);
  setRange(profile.Min, profile.Max);
  setValue(profile.Position);
  SetLineSize(profile.LineSize);
  SetPageSize(profile.PageSize);
  setTickInterval(profile.Frequency);
  SetTrackMode(profile.Mode);
  SetShowSelRange(false);
  SetThumbLength(14);
  // Without a tab stop a bar still takes the focus when clicked.
  setFocusPolicy(profile.InMainWindow ? Qt::ClickFocus : Qt::StrongFocus);
  setTickPosition(profile.InMainWindow ? NoTicks : TicksBelow);
}

TrackBarLayout TTrackBarEx::Layout() const {
  QStyleOptionSlider option;
  initStyleOption(&option);
  const QRect channel = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
  const QRect thumb = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
  // Rebuilt on every call, so it always reflects the current size and range.
  return TrackBarLayout(orientation(), channel, thumb, minimum(), maximum());
}

int TTrackBarEx::ValueAtPoint(int p) const { return Layout().ValueAtPoint(p); }

void TTrackBarEx::SetShowSelRange(bool show) {
  if (show == showSelRange_) return;
  showSelRange_ = show;
  update();
}

void TTrackBarEx::SetSelStart(int value) {
  if (value == selStart_) return;
  selStart_ = value;
  update();
}

void TTrackBarEx::SetSelEnd(int value) {
  if (value == selEnd_) return;
  selEnd_ = value;
  update();
}

void TTrackBarEx::SetLineSize(int size) {
  // The sign stays here for TrackKeyAction. Example: -5 keeps lineSize_ at -5 and gives QSlider a
  // single step of 5.
  lineSize_ = size;
  // QSlider keeps magnitudes only; the direction is ours (keyPressEvent).
  setSingleStep(std::abs(size));
}

void TTrackBarEx::SetPageSize(int size) {
  pageSize_ = size;
  // A press on the channel beside the thumb pages by this much.
  setPageStep(std::abs(size));
}

void TTrackBarEx::SetThumbLength(int length) {
  if (length == thumbLength_) return;
  thumbLength_ = length;
  updateGeometry();
  update();
}

void TTrackBarEx::keyPressEvent(QKeyEvent* event) {
  const auto step = TrackKeyAction(event->key(), value(), lineSize_, pageSize_, minimum(), maximum());
  // Keys that TrackKeyAction does not map get QSlider's own handling.
  if (!step) {
    QSlider::keyPressEvent(event);
    return;
  }
  event->accept();
  const int before = value();
  setValue(step->Position);
  // OnScroll fires only for a real change; a key at the end of the range, where setValue clamps,
  // emits nothing.
  if (value() != before) emit OnScroll(step->Code, value());
}

void TTrackBarEx::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QSlider::mousePressEvent(event);
    return;
  }
  const int before = value();
  const TrackBarLayout layout = Layout();
  const QPoint p = event->position().toPoint();
  // Only a press on the bar counts as a drag; elsewhere the base class handles the press and no
  // drag codes are sent.
  dragging_ = layout.IsOnBar(p);
  if (dragging_ && trackMode_ == tmCursor) {
    // With the thumb under the pointer, QSlider's own press handling grabs it.
    const int v = layout.ValueAtPoint(orientation() == Qt::Horizontal ? p.x() : p.y());
    // In cursor mode the thumb first jumps to the pointer's value.
    if (v != value()) setValue(v);
  }
  QSlider::mousePressEvent(event);
  if (!dragging_) return;
  // Begin is sent even when the press did not move the thumb; a jump or a page step then adds
  // tsTrack.
  emit OnScroll(tsDragBegin, value());
  if (value() != before) emit OnScroll(tsTrack, value());
}

void TTrackBarEx::mouseMoveEvent(QMouseEvent* event) {
  // Only a plain left drag reports; Shift or Ctrl drags still move the thumb.
  const bool plainLeft =
      event->buttons() == Qt::LeftButton && !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier));
  const int before = value();
  QSlider::mouseMoveEvent(event);
  if (plainLeft && value() != before) emit OnScroll(tsTrack, value());
}

void TTrackBarEx::mouseReleaseEvent(QMouseEvent* event) {
  QSlider::mouseReleaseEvent(event);
  // The base release runs first, so tsDragEnd reports the settled value; it fires only for a drag
  // that started on the bar.
  if (event->button() != Qt::LeftButton || !dragging_) return;
  dragging_ = false;
  emit OnScroll(tsDragEnd, value());
}

void TTrackBarEx::wheelEvent(QWheelEvent* event) {
  const int delta = event->angleDelta().y();
  if (delta == 0) {
    // A purely horizontal wheel is ignored and passes on to the parent.
    event->ignore();
    return;
  }
  event->accept();
  // One key a notch, sent rather than handled here, so the application's key
  // handling sees it too.
  const int notches = wheel_.Add(delta);
  for (int i = 0; i < std::abs(notches); ++i) {
    // The sign of the notch count chooses the key, and the event's modifiers go along; sendEvent
    // runs keyPressEvent at once.
    QKeyEvent key(QEvent::KeyPress, WheelKey(notches), event->modifiers());
    QCoreApplication::sendEvent(this, &key);
  }
}

void TTrackBarEx::enterEvent(QEnterEvent* event) {
  QSlider::enterEvent(event);
  emit OnMouseEnter();
}

void TTrackBarEx::leaveEvent(QEvent* event) {
  QSlider::leaveEvent(event);
  emit OnMouseLeave();
}

void TTrackBarEx::paintEvent(QPaintEvent* event) {
  // Without a drawn range the slider paints itself unchanged.
  if (!DrawsSelRange()) {
    QSlider::paintEvent(event);
    return;
  }
  // The range lies on the channel, under the thumb.
  QStylePainter painter(this);
  QStyleOptionSlider option;
  initStyleOption(&option);
  // The groove and ticks are drawn first and the handle last, so the range lies between them.
  option.subControls = QStyle::SC_SliderGroove;
  if (tickPosition() != NoTicks) option.subControls |= QStyle::SC_SliderTickmarks;
  painter.drawComplexControl(QStyle::CC_Slider, option);

  const QRect channel = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
  const auto [first, last] = Layout().RangeSpan(selStart_, selEnd_);
  const bool horizontal = orientation() == Qt::Horizontal;
  const int across = horizontal ? channel.center().y() : channel.center().x();
  // Five pixels across, centred on the channel. Example: a channel centred at y 10 gives a band
  // from y 8 to 12 between the ends given by RangeSpan.
  const QRect range = horizontal ? QRect(QPoint(first, across - 2), QPoint(last, across + 2))
                                 : QRect(QPoint(across - 2, first), QPoint(across + 2, last));
  painter.fillRect(range, palette().highlight());
  painter.setPen(palette().color(QPalette::Dark));
  painter.drawRect(range);

  option.subControls = QStyle::SC_SliderHandle;
  // While the thumb is held it is drawn active and sunken, as QSlider would draw it.
  if (isSliderDown()) {
    option.activeSubControls = QStyle::SC_SliderHandle;
    option.state |= QStyle::State_Sunken;
  }
  painter.drawComplexControl(QStyle::CC_Slider, option);
}

}  // namespace lorvo
