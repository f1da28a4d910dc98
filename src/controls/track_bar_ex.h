#pragma once
// The program's slider: the seek bar, the volume bar and the dialog bars. A
// QSlider that can jump to the pointer on a left press, draws a selection range
// on request, reports every change of position with one scroll signal (and the
// beginning and end of a mouse drag), reports the pointer entering and leaving,
// and turns the wheel into arrow keys. Its arithmetic is in TrackBarLayout.
#include <QSlider>
#include <memory>

#include "controls/track_bar_layout.h"
#include "core/wheel_notches.h"

namespace lorvo {

// How one of the program's bars is made; its owner sets everything else.
struct TrackBarProfile {
  int Min, Max, Position;
  int LineSize, PageSize;
  int Frequency;  // between ticks
  TTrackMode Mode;
  // The main window's bars take no tab stop and draw no ticks; dialog bars
  // draw them below the channel.
  bool InMainWindow;
};

// The seek bar: its line size of 0 leaves the arrow keys to the owner's own
// key handler, and a press moves the thumb to the pointer.
inline constexpr TrackBarProfile kSeekBarProfile{0, 10000, 0, 0, 0, 2500, tmCursor, true};

class TTrackBarEx : public QSlider {
  Q_OBJECT
 public:
  explicit TTrackBarEx(QWidget* parent = nullptr);
  ~TTrackBarEx() override;

  // A horizontal bar as the profile makes it, thumb length 14, no range shown.
  void SetProfile(const TrackBarProfile& profile);

  int ValueAtPoint(int p) const;
  // The layout of the channel and thumb as the style draws them now.
  TrackBarLayout Layout() const;

  bool ShowSelRange() const { return showSelRange_; }
  void SetShowSelRange(bool show);
  int SelStart() const { return selStart_; }
  void SetSelStart(int value);
  int SelEnd() const { return selEnd_; }
  void SetSelEnd(int value);
  TTrackMode TrackMode() const { return trackMode_; }
  void SetTrackMode(TTrackMode mode) { trackMode_ = mode; }
  // Signed steps: a negative line size makes Left, Up and the wheel turned
  // away from the user raise the value.
  int LineSize() const { return lineSize_; }
  void SetLineSize(int size);
  int PageSize() const { return pageSize_; }
  void SetPageSize(int size);
  // The thumb's extent along the channel, in pixels.
  int ThumbLength() const { return thumbLength_; }
  void SetThumbLength(int length);

  // Whether the selection range is drawn now: shown, and not both ends 0.
  bool DrawsSelRange() const { return showSelRange_ && (selStart_ != 0 || selEnd_ != 0); }

 signals:
  // One report per change the user made, with the position after it.
  void OnScroll(lorvo::TTrackScrollCode code, int position);
  void OnMouseEnter();
  void OnMouseLeave();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  class ThumbStyle;

  bool showSelRange_ = false;
  int selStart_ = 0;
  int selEnd_ = 0;
  TTrackMode trackMode_ = tmDefault;
  int lineSize_ = 1;
  int pageSize_ = 0;
  int thumbLength_ = 14;
  // The current left press began on the bar.
  bool dragging_ = false;
  WheelAccumulator wheel_;
  std::unique_ptr<ThumbStyle> style_;
};

}  // namespace lorvo
