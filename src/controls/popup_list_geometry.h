#pragma once
// Where a pop-up list opens and which row it shows first, free of widgets.
#include <QPoint>
#include <QRect>
#include <QSize>

namespace lorvo {

// As many rows as entries, but at least 1 and at most `maxRows`.
int PopupRowCount(int entryCount, int maxRows);

// The top-left corner for a list of `size` opened at `cursor`: to the left of
// the cursor when it would pass the desktop's right edge, above it when it
// would pass the bottom edge, and never past the left or top edge.
QPoint PopupListPosition(const QPoint& cursor, const QSize& size, const QRect& desktop);

// The first visible row that puts `current` in the middle of `rows` rows;
// 0 without a valid current row.
int PopupTopRow(int current, int rows, int entryCount);

// The wheel list's width on a window `windowWidth` wide: 90 % of it, kept
// between 400 and 650 pixels.
int WheelListWidth(int windowWidth);

// The wheel list's steps: one row a notch, three from the 15th notch of a
// burst on; a burst ends after 400 ms without a notch. Past either end the
// selection goes to the other end.
class PopupWheelSteps {
 public:
  static constexpr int kBurstGapMs = 400;
  static constexpr int kFastFromNotch = 15;
  static constexpr int kFastRows = 3;

  // The row after one notch at `nowMs`; forward moves up. -1 without entries.
  int Step(int current, int entryCount, bool forward, qint64 nowMs);
  void Reset() { notches_ = 0; }

 private:
  int notches_ = 0;
  qint64 lastMs_ = 0;
};

}  // namespace lorvo
