/*
 * Checks the geometry that turns pixels into values on a track bar and values back into pixels,
 * and also the steps taken by keys and the wheel. A TrackBarLayout is built from an orientation, a
 * channel rectangle, a thumb rectangle and a value range. A point's value comes from where the
 * thumb's centre would sit along the channel, rounded half to even and clamped to the range.
 * TrackKeyAction turns a key into a clamped position and a scroll code, and WheelKey turns a wheel
 * delta into a key.
 */
#include "controls/track_bar_layout.h"

#include <gtest/gtest.h>

#include <climits>

namespace lorvo {
namespace {

// A channel from 0 to 200 with a thumb 10 wide: the thumb's centre runs 5 … 195.
const TrackBarLayout kSeekBar(Qt::Horizontal, QRect(0, 8, 200, 6), QRect(40, 2, 10, 18), 0, 10000);

// The thumb centre travels 190 pixels, from 5 to 195, so a point p reads (p − 5) / 190 × 10000:
// p=100 gives 95/190 of the range, which is 5000, and points outside 5…195 clamp to 0 or 10000.
TEST(TrackBarLayoutTest, ValueAtPointCoversTheRangeWithTheThumbCentre) {
  struct Case {
    int p;
    int value;
  } const cases[] = {
      {100, 5000}, {2, 0}, {5, 0}, {199, 10000}, {195, 10000}, {-50, 0}, {500, 10000},
      {6, 53},      // 1/190 of the range is 52.63…
      {24, 1000},   // 19/190 exactly
  };
  for (const Case& c : cases) EXPECT_EQ(kSeekBar.ValueAtPoint(c.p), c.value) << "p=" << c.p;
}

TEST(TrackBarLayoutTest, ValueAtPointRoundsHalvesToEven) {
  // Travel 0 … 4 over a range of 0 … 2: each pixel is half a unit.
  const TrackBarLayout bar(Qt::Horizontal, QRect(0, 0, 6, 4), QRect(0, 0, 2, 4), 0, 2);
  // Centres run from 1 to 5, so p=2 lies 1 of 4 pixels in, giving 0.5, and p=4 lies 3 in, giving
  // 1.5; halves go to the even neighbour.
  EXPECT_EQ(bar.ValueAtPoint(1), 0);
  EXPECT_EQ(bar.ValueAtPoint(2), 0);  // 0.5 → 0
  EXPECT_EQ(bar.ValueAtPoint(3), 1);
  EXPECT_EQ(bar.ValueAtPoint(4), 2);  // 1.5 → 2
  // A range below zero, as the hue bar's.
  const TrackBarLayout hue(Qt::Horizontal, QRect(0, 0, 370, 4), QRect(0, 0, 10, 4), -180, 180);
  EXPECT_EQ(hue.ValueAtPoint(185), 0);
  EXPECT_EQ(hue.ValueAtPoint(5), -180);
  EXPECT_EQ(hue.ValueAtPoint(365), 180);
}

TEST(TrackBarLayoutTest, VerticalBarsMeasureAlongY) {
  const TrackBarLayout bar(Qt::Vertical, QRect(8, 0, 6, 200), QRect(2, 40, 18, 10), 0, 100);
  EXPECT_EQ(bar.ValueAtPoint(100), 50);
  // Across the bar the thumb's x span 2…19 is what counts, and along it the channel's y span
  // 0…199.
  EXPECT_TRUE(bar.IsOnBar(QPoint(2, 0)));
  EXPECT_FALSE(bar.IsOnBar(QPoint(20, 100)));
  EXPECT_FALSE(bar.IsOnBar(QPoint(10, 200)));
}

TEST(TrackBarLayoutTest, ChannelNoLongerThanTheThumbGivesTheMinimum) {
  const TrackBarLayout bar(Qt::Horizontal, QRect(0, 0, 10, 4), QRect(0, 0, 10, 4), 3, 9);
  EXPECT_EQ(bar.ValueAtPoint(5), 3);
  EXPECT_EQ(bar.ValueAtPoint(100), 3);
}

TEST(TrackBarLayoutTest, APressIsOnTheBarAlongTheChannelAndAcrossTheThumb) {
  struct Case {
    QPoint p;
    bool on;
  } const cases[] = {
      {{0, 2}, true},     {{199, 19}, true},   {{100, 10}, true},
      {{200, 10}, false},  // the channel's right edge is outside
      {{-1, 10}, false},  {{100, 1}, false},   {{100, 20}, false},  // outside the thumb's height
  };
  for (const Case& c : cases) EXPECT_EQ(kSeekBar.IsOnBar(c.p), c.on) << c.p.x() << "," << c.p.y();
}

TEST(TrackBarLayoutTest, RangeSpanIsOrderedAndWithinTheTravel) {
  // 5 + 47.5 and 5 + 142.5: halves to even.
  EXPECT_EQ(kSeekBar.RangeSpan(2500, 7500), std::make_pair(52, 148));
  // The two ends may come in either order, and values outside the range clamp to the travel's
  // ends, 5 and 195.
  EXPECT_EQ(kSeekBar.RangeSpan(7500, 2500), kSeekBar.RangeSpan(2500, 7500));
  EXPECT_EQ(kSeekBar.RangeSpan(-100, 20000), std::make_pair(5, 195));
}

// Up, Left and PageUp subtract the line or page size, while Down, Right and PageDown add it; the
// result is clamped to 0…10000.
TEST(TrackBarLayoutTest, KeysStepByLineAndPageSizesAndReportTheirCodes) {
  struct Case {
    int key;
    int position;
    int lineSize;
    int pageSize;
    int expected;
    TTrackScrollCode code;
  } const cases[] = {
      // Volume bar: a negative line size makes Up and Left raise the value.
      {Qt::Key_Up, 5000, -100, 0, 5100, tsLineUp},
      {Qt::Key_Left, 5000, -100, 0, 5100, tsLineUp},
      {Qt::Key_Down, 5000, -100, 0, 4900, tsLineDown},
      {Qt::Key_Right, 5000, -100, 0, 4900, tsLineDown},
      {Qt::Key_Up, 9950, -100, 0, 10000, tsLineUp},  // clamped
      {Qt::Key_Down, 50, -100, 0, 0, tsLineDown},
      // Seek bar: line size 0 leaves the position.
      {Qt::Key_Left, 3000, 0, 0, 3000, tsLineUp},
      {Qt::Key_PageUp, 3000, 1, 1000, 2000, tsPageUp},
      {Qt::Key_PageDown, 3000, 1, 1000, 4000, tsPageDown},
      {Qt::Key_End, 3000, 1, 0, 10000, tsBottom},
      {Qt::Key_Home, 3000, 1, 0, 0, tsTop},
      {Qt::Key_Left, 0, INT_MIN, 0, 10000, tsLineUp},  // no overflow
  };
  for (const Case& c : cases) {
    // 0 − INT_MIN does not fit in an int, yet the last case expects the clamped 10000.
    const auto step = TrackKeyAction(c.key, c.position, c.lineSize, c.pageSize, 0, 10000);
    ASSERT_TRUE(step) << c.key;
    EXPECT_EQ(step->Position, c.expected) << c.key << " from " << c.position;
    EXPECT_EQ(step->Code, c.code) << c.key;
  }
  // Keys with no step give an empty result.
  EXPECT_FALSE(TrackKeyAction(Qt::Key_A, 0, 1, 1, 0, 10));
  EXPECT_FALSE(TrackKeyAction(Qt::Key_Space, 0, 1, 1, 0, 10));
}

TEST(TrackBarLayoutTest, WheelTowardTheUserIsDown) {
  EXPECT_EQ(WheelKey(-120), Qt::Key_Down);
  EXPECT_EQ(WheelKey(-1), Qt::Key_Down);
  EXPECT_EQ(WheelKey(120), Qt::Key_Up);
}

}  // namespace
}  // namespace lorvo
