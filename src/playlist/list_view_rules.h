#pragma once
// The list view's arithmetic, free of widgets: which columns an item shows at
// a width, how fast a drag scrolls near an edge, and which item is selected
// after the selected entries are deleted.
#include <QList>

namespace lorvo {

// What an item of the play list view shows at a client width.
struct ListItemColumns {
  bool Number = false;    // "12. " right-aligned in its column
  bool Folder = false;    // " - folder" after the caption
  bool Duration = false;  // the length right-aligned
  bool operator==(const ListItemColumns&) const = default;
};

// Numbers always with track info on; the folder over 309 pixels, the length
// over 149. Without track info only the caption is drawn.
ListItemColumns ListItemLayout(int clientWidth, bool showTrackInfo);

// Automatic scrolling while a drag is near an edge of the view.
struct AutoScroll {
  int Step = 0;      // -1 towards the top, +1 towards the bottom, 0 stop
  int Interval = 0;  // milliseconds between steps
  bool operator==(const AutoScroll&) const = default;
};

// The edge margin: 1.5 item heights rounded, at most a third of the client.
int AutoScrollMargin(int itemHeight, int clientHeight);
// `y` is the cursor in client coordinates; `target` the row under it (or the
// last), `count` the number of rows. Nearer the edge scrolls faster.
AutoScroll AutoScrollAt(int y, int clientHeight, int itemHeight, int target, int count);

// The row to select after deleting: the first formerly selected position,
// or the last row when that is past the end; -1 for an empty list.
int ReselectAfterDelete(const QList<int>& deletedAscending, int remainingCount);

}  // namespace lorvo
