#pragma once
// The time band: the seek bar with the time panel at its right, which shows
// the position as TimeMode asks. The wheel over the panel steps the mode; the
// seek bar's ticks follow TrackBarStyle.
#include <QWidget>
#include <cstdint>

#include "core/wheel_notches.h"

class QLabel;

namespace lorvo {

class TTrackBarEx;

class SeekTimePanel : public QWidget {
  Q_OBJECT
 public:
  // `bar` becomes the panel's child.
  explicit SeekTimePanel(TTrackBarEx& bar, QWidget* parent = nullptr);

  // The time text; its right click opens the panel's menu.
  QLabel& TimeLabel() const { return *time_; }
  uint8_t TimeMode() const { return timeMode_; }
  void SetTimeMode(uint8_t mode);
  void SetTrackBarStyle(uint8_t style);
  void ShowPosition(int32_t positionMs, int32_t lengthMs);
  void ShowSelection(bool exists);

 signals:
  // The user stepped the mode with the wheel.
  void TimeModeChanged(uint8_t mode);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowTime();
  void ApplyTicks();

  TTrackBarEx& bar_;
  QLabel* time_;
  WheelAccumulator wheel_;
  uint8_t timeMode_ = 2;
  uint8_t trackBarStyle_ = 0;
  bool selection_ = false;
  int32_t position_ = 0;
  int32_t length_ = 0;
};

}  // namespace lorvo
