#pragma once
// The tool band area's arithmetic, free of widgets: the order of the bands
// as the settings give it, the rows and widths of the bands, and the buttons
// a band cuts off (its chevron lists them).
#include <QRect>
#include <optional>
#include <vector>

namespace lorvo {

// Band identities at positions 0 …; for each position n in turn the band of
// `ids[n]` moves to position n. An identity no band has leaves position n
// as it is.
std::vector<int> ReorderedBands(std::vector<int> order, const std::vector<int>& ids);

struct ToolBandItem {
  int Id = 0;
  bool Break = true;     // starts a new row
  bool Visible = true;
  int Width = 0;         // fixed width, gripper included; 0 or less: the ideal width
  int MinWidth = 0;      // content width it never goes below
  int IdealWidth = 0;    // content width that shows all of it
  int Height = 0;        // of its child; a row is as high as its highest band
  bool Chevron = false;  // a tool bar that does not wrap: it may show a chevron
};

struct ToolBandPlace {
  int Id = 0;
  int Row = 0;
  QRect Rect;         // the whole band, gripper included
  QRect Content;      // where its child goes
  bool Chevron = false;  // its child is cut off and the chevron shows
  int MinWidth = 0;      // the least the whole band may be
};

struct ToolBandMetrics {
  int AreaWidth = 0;
  int GripperWidth = 0;
  bool Grippers = true;  // off, the gripper's room goes to the band's child
  int ChevronWidth = 0;
  int BandBorder = 0;    // the room between bands and between rows, for their borders
};

// Visible bands in rows: a band with Break (and the first one) starts a row;
// in a row each band has its width and the last one takes what is left. A row
// that does not fit takes the room back from its bands, last first, down to
// their minimum widths. A band's width never depends on whether grippers
// show: a shown gripper takes its room out of the band. Band borders lie
// between the bands of a row and between rows.
std::vector<ToolBandPlace> LayoutToolBands(const std::vector<ToolBandItem>& bands, const ToolBandMetrics& metrics);

// The height of the area for `places`.
int ToolBandAreaHeight(const std::vector<ToolBandPlace>& places);

// A band's place in the order and whether it starts a row.
struct BandOrderEntry {
  int Id = 0;
  bool Break = true;
  bool operator==(const BandOrderEntry&) const = default;
};

// The order after band `id` was dragged by its gripper to `to` (area
// coordinates; `places` as laid out now). Onto a row it goes before the first
// band whose middle lies right of the point, after the row's last otherwise;
// below the last row it starts a row of its own. The band that followed it
// on its old row starts that row when it was the first.
std::vector<BandOrderEntry> MovedBand(std::vector<BandOrderEntry> bands, const std::vector<ToolBandPlace>& places,
                                      int id, QPoint to);

// The widths of the band before band `id` on its row and of band `id` after
// the user dragged the boundary between them so that band `id` begins at
// `left` (area coordinates; `places` as laid out now). The two share their
// room and neither goes below its minimum. Nothing for the first band of a
// row, which has no boundary before it.
struct BoundaryWidths {
  int BeforeId = 0;
  int Before = 0;
  int Band = 0;
  bool operator==(const BoundaryWidths&) const = default;
};
std::optional<BoundaryWidths> DraggedBoundary(const std::vector<ToolBandPlace>& places, int id, int left);

// Indexes of the buttons, given as their rectangles in the tool bar, whose
// right edge lies beyond the tool bar's visible width.
std::vector<int> CutOffButtons(const std::vector<QRect>& buttons, int visibleWidth);

}  // namespace lorvo
