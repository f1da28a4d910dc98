/*
 * Holds the track bar's pixel arithmetic and key handling, with no widget involved. A
 * TrackBarLayout is built from the style's channel and thumb rectangles and the value range. It
 * maps values to the pointer coordinate of the thumb's centre and back. That centre runs from half
 * a thumb inside the channel's start to half a thumb inside its end, and the range span and hit
 * test build on those two points. TrackKeyAction looks each key up in a fixed rule table and
 * returns a clamped position with its scroll code, and WheelKey maps a wheel delta onto one of the
 * arrow keys that table handles.
 */
#include "controls/track_bar_layout.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace lorvo {

namespace {

// How each navigation key moves the thumb: by a signed number of line sizes or
// page sizes, or to one end of the range.
enum class StepKind { Line, Page, ToMin, ToMax };
// One row per key: Sign multiplies the line or page size for Line and Page rules and is 0, unused,
// for the two end rules.
struct KeyRule {
  int Key;
  StepKind Kind;
  int Sign;
  TTrackScrollCode Code;
};
constexpr std::array kKeyRules{
    KeyRule{Qt::Key_Left, StepKind::Line, -1, tsLineUp},   KeyRule{Qt::Key_Up, StepKind::Line, -1, tsLineUp},
    KeyRule{Qt::Key_Right, StepKind::Line, 1, tsLineDown}, KeyRule{Qt::Key_Down, StepKind::Line, 1, tsLineDown},
    KeyRule{Qt::Key_PageUp, StepKind::Page, -1, tsPageUp}, KeyRule{Qt::Key_PageDown, StepKind::Page, 1, tsPageDown},
    KeyRule{Qt::Key_End, StepKind::ToMax, 0, tsBottom},    KeyRule{Qt::Key_Home, StepKind::ToMin, 0, tsTop},
};

}  // namespace

// A max below min collapses the range to the single value min, so later arithmetic always sees
// max_ - min_ ≥ 0.
TrackBarLayout::TrackBarLayout(Qt::Orientation orientation, const QRect& channel, const QRect& thumb, int min,
                               int max)
    : orientation_(orientation), channel_(channel), thumb_(thumb), min_(min), max_(std::max(min, max)) {}

// With a channel at x 0 that is 100 wide and a 14-pixel thumb, Start is 7 and End is 93, so the
// centre travels 86 pixels.
double TrackBarLayout::Start() const {
  const bool horizontal = orientation_ == Qt::Horizontal;
  const int t = horizontal ? thumb_.width() : thumb_.height();
  return (horizontal ? channel_.left() : channel_.top()) + t / 2.0;
}

double TrackBarLayout::End() const {
  const bool horizontal = orientation_ == Qt::Horizontal;
  const int t = horizontal ? thumb_.width() : thumb_.height();
  const int end = horizontal ? channel_.left() + channel_.width() : channel_.top() + channel_.height();
  return end - t / 2.0;
}

int TrackBarLayout::ValueAtPoint(int p) const {
  const double travel = End() - Start();
  // A channel no longer than the thumb has no travel: every point is the start.
  if (travel <= 0) return min_;
  // With that layout and range 0 … 10000, point 50 gives (50 − 7) / 86 × 10000 = 5000; points
  // before Start or past End clamp to the ends.
  const double v = std::nearbyint((p - Start()) / travel * (double(max_) - min_) + min_);
  return int(std::clamp(v, double(min_), double(max_)));
}

double TrackBarLayout::PointOfValue(int v) const {
  // A range of one value would divide by zero, so its thumb sits at Start.
  if (max_ == min_) return Start();
  return Start() + (double(std::clamp(v, min_, max_)) - min_) / (double(max_) - min_) * (End() - Start());
}

bool TrackBarLayout::IsOnBar(const QPoint& p) const {
  const auto within = [](int v, int first, int length) { return v >= first && v < first + length; };
  // Intervals are half-open, first inclusive and first + length exclusive, matching the exclusive
  // edges used for the travel.
  if (orientation_ == Qt::Horizontal)
    return within(p.x(), channel_.left(), channel_.width()) && within(p.y(), thumb_.top(), thumb_.height());
  return within(p.x(), thumb_.left(), thumb_.width()) && within(p.y(), channel_.top(), channel_.height());
}

std::pair<int, int> TrackBarLayout::RangeSpan(int first, int last) const {
  const auto [low, high] = std::minmax(first, last);
  return {int(std::nearbyint(PointOfValue(low))), int(std::nearbyint(PointOfValue(high)))};
}

std::optional<TrackKeyStep> TrackKeyAction(int key, int position, int lineSize, int pageSize, int min, int max) {
  // A linear search over the eight rules; an unknown key gives nothing, leaving it to the caller.
  const auto rule = std::find_if(kKeyRules.begin(), kKeyRules.end(), [key](const KeyRule& r) { return r.Key == key; });
  if (rule == kKeyRules.end()) return std::nullopt;
  // 64 bits: a step of INT_MIN or a position near the limits must not overflow.
  long long target = position;
  switch (rule->Kind) {
    case StepKind::Line: target += static_cast<long long>(rule->Sign) * lineSize; break;
    case StepKind::Page: target += static_cast<long long>(rule->Sign) * pageSize; break;
    case StepKind::ToMin: target = min; break;
    case StepKind::ToMax: target = max; break;
  }
  // Clamping to max(min, max) keeps clamp's bounds ordered, so an inverted range yields min.
  // Example: Left with line size −3 at position 10 asks for 13 and still reports tsLineUp.
  return TrackKeyStep{int(std::clamp<long long>(target, min, std::max(min, max))), rule->Code};
}

// A delta of 0 counts as Up.
int WheelKey(int delta) { return delta < 0 ? Qt::Key_Down : Qt::Key_Up; }

}  // namespace lorvo
