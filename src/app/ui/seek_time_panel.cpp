/*
 * Lays out the seek bar and a time label in one row, keeping the label's text, width and
 * visibility in step with the position, length and time mode. Wheel events on the label are
 * filtered here to step the mode, which is reported through TimeModeChanged. The bar's ticks are
 * recomputed whenever the style or the selection state changes.
 */
#include "app/ui/seek_time_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QWheelEvent>

#include "app/seek_time_rules.h"
#include "controls/track_bar_ex.h"
#include "engine/position_text.h"

namespace lorvo {
namespace {
// Room beside the widest text the panel may show.
constexpr int kTimeMargin = 6;
}  // namespace

SeekTimePanel::SeekTimePanel(TTrackBarEx& bar, QWidget* parent) : QWidget(parent), bar_(bar), time_(new QLabel(this)) {
  setObjectName(QStringLiteral("TimeBand"));
  time_->setObjectName(QStringLiteral("SeekTimePanel"));
  time_->setAlignment(Qt::AlignCenter);
  // The filter catches wheel and font-change events on the label.
  time_->installEventFilter(this);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  // Stretch 1 gives the bar all spare width, because the label's width is fixed.
  row->addWidget(&bar_, 1);
  row->addWidget(time_);
  ShowTime();
}

void SeekTimePanel::SetTimeMode(uint8_t mode) {
  timeMode_ = mode;
  ShowTime();
}

void SeekTimePanel::SetTrackBarStyle(uint8_t style) {
  trackBarStyle_ = style;
  ApplyTicks();
}

void SeekTimePanel::ShowPosition(int32_t positionMs, int32_t lengthMs) {
  position_ = positionMs;
  length_ = lengthMs;
  ShowTime();
}

void SeekTimePanel::ShowSelection(bool exists) {
  selection_ = exists;
  ApplyTicks();
}

void SeekTimePanel::ApplyTicks() {
  // Ticks show on both sides or not at all.
  bar_.setTickPosition(SeekTicksShown(trackBarStyle_, selection_) ? QSlider::TicksBothSides : QSlider::NoTicks);
  bar_.update();
}

// The panel is as wide as the longest text of this mode and length, so it
// does not change its width as the position moves.
void SeekTimePanel::ShowTime() {
  const QString text = TimeModeText(timeMode_, position_, length_);
  // An empty text hides the label, letting the bar take the whole row.
  time_->setVisible(!text.isEmpty());
  if (text.isEmpty()) return;
  const QFontMetrics metrics = time_->fontMetrics();
  // Both ends, position 0 and the length, are measured. The current text is also included, for
  // when it is wider, such as past the length.
  const int widest = std::max(metrics.horizontalAdvance(TimeModeText(timeMode_, 0, length_)),
                              metrics.horizontalAdvance(TimeModeText(timeMode_, length_, length_)));
  time_->setFixedWidth(std::max(widest, metrics.horizontalAdvance(text)) + kTimeMargin);
  time_->setText(text);
}

bool SeekTimePanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == time_ && event->type() == QEvent::Wheel) {
    // The delta goes through wheel_, whose notch count decides how far WheeledTimeMode steps.
    const int notches = wheel_.Add(static_cast<QWheelEvent*>(event)->angleDelta().y());
    const uint8_t mode = WheeledTimeMode(timeMode_, notches);
    if (mode != timeMode_) {
      SetTimeMode(mode);
      emit TimeModeChanged(mode);
    }
    // The wheel is consumed even when the mode does not change, so it never reaches the parents.
    return true;
  }
  // A new font changes the text widths, so the width is measured again; the event still goes on to
  // the base class.
  if (watched == time_ && event->type() == QEvent::FontChange) ShowTime();
  return QWidget::eventFilter(watched, event);
}

}  // namespace lorvo
