#pragma once
// The arithmetic of the track bar, free of widgets: where the thumb's centre
// runs, which value a pointer coordinate means, whether a press is on the bar,
// what the navigation keys do and which scroll code they report.
#include <QRect>
#include <Qt>
#include <optional>
#include <utility>

namespace lorvo {

// Scroll codes in the order owners store and compare them.
enum TTrackScrollCode {
  tsLineUp = 0,      // Left or Up changed the position
  tsLineDown = 1,    // Right or Down
  tsPageUp = 2,
  tsPageDown = 3,
  tsBottom = 4,      // End
  tsTop = 5,         // Home
  tsTrack = 6,       // the mouse moved the thumb
  tsDragBegin = 7,   // a left press began on the bar
  tsDragEnd = 8,     // that press ended
};

enum TTrackMode { tmDefault, tmCursor };

// A key that moves the thumb: the position it asks for and the code it reports.
struct TrackKeyStep {
  int Position;
  TTrackScrollCode Code;
};

class TrackBarLayout {
 public:
  // channel and thumb are the rectangles the style gives; right and bottom
  // edges are exclusive here (x + width), as the thumb's travel is computed.
  TrackBarLayout(Qt::Orientation orientation, const QRect& channel, const QRect& thumb, int min, int max);

  // The value under pointer coordinate p (x for a horizontal bar, y for a
  // vertical one): the thumb's centre covers the whole range, halves round to even.
  int ValueAtPoint(int p) const;
  // The pointer coordinate of the thumb's centre at value v.
  double PointOfValue(int v) const;
  // A press starts a drag when it lies along the channel and across the thumb.
  bool IsOnBar(const QPoint& p) const;
  // The pixels of the selection range first … last along the channel, ordered
  // and kept within the thumb's travel.
  std::pair<int, int> RangeSpan(int first, int last) const;

 private:
  double Start() const;
  double End() const;

  Qt::Orientation orientation_;
  QRect channel_;
  QRect thumb_;
  int min_;
  int max_;
};

// The step a navigation key takes from position: Left and Up move by minus the
// line size, Right and Down by the line size, Page Up and Page Down by minus and
// plus the page size, Home and End to the ends; clamped to min … max. Other keys
// give nothing. A negative line size makes Up and Left raise the value.
std::optional<TrackKeyStep> TrackKeyAction(int key, int position, int lineSize, int pageSize, int min, int max);

// The wheel turns into arrow keys: toward the user (negative delta) Down, else Up.
int WheelKey(int delta);

}  // namespace lorvo
