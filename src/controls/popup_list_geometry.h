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

}  // namespace lorvo
