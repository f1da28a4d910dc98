#pragma once
// Where the window's bars go when they hide by themselves, and which of them
// come in front of the picture for a point, free of widgets.
//
// The window has five regions: the menu bar panel (top), the tool band area
// (top or bottom), the list panel (left or right), the status bar (bottom)
// and the display panel. A bar that hides keeps its place and lies under the
// display panel; revealing it brings it in front.
#include <QPoint>
#include <QRect>
#include <array>
#include <optional>
#include <vector>

namespace lorvo {

enum class Bar : uint8_t { Display, MenuBar, CoolBar, ListPanel, StatusBar };
inline constexpr int kBarCount = 5;

struct AutoHideModes {
  bool FullDisplay = false;
  bool ListPanelHide = false;
  bool CoolBarHide = false;
  bool Active() const { return FullDisplay || ListPanelHide || CoolBarHide; }
};

// The bars' own sizes and sides; a bar that is not visible has no size.
struct BarSizes {
  QRect Client;  // the window's client rectangle
  int MenuBarHeight = 0;
  int StatusBarHeight = 0;
  int CoolBarHeight = 0;
  bool CoolBarAtBottom = false;
  int ListPanelWidth = 0;
  bool ListPanelAtRight = false;
};

// Every region's rectangle, indexed by Bar.
using BarPlaces = std::array<QRect, kBarCount>;

// The first of five cases that applies: full display, both bars hiding, the
// list panel alone, the tool band area alone, or none.
BarPlaces LayoutAutoHide(const AutoHideModes& modes, const BarSizes& sizes);

// Whether the three controls that hide with their bars take the focus by Tab.
struct TabStops {
  bool AddressBox = true;
  bool ListBox = true;
  bool SubBox = true;
  bool operator==(const TabStops&) const = default;
};

struct RevealState {
  AutoHideModes Modes;
  BarSizes Sizes;
  BarPlaces Places;                        // where the bars are now
  std::array<bool, kBarCount> Visible{};   // by Bar; a bar that is off is never revealed
  Bar Front = Bar::Display;                // the first of the siblings in the stacking order
  // The window's own region under the reference point, if any; another
  // window of the program under it is told by OverOtherWindow.
  std::optional<Bar> Under;
  bool OverOtherWindow = false;
};

struct RevealDecision {
  std::vector<Bar> BringToFront;  // one after another; the last ends on top
  std::optional<TabStops> Stops;  // unchanged when empty
  // The focus moves to the display panel when its control is no tab stop now.
  bool CorrectFocus = false;
};

// Point p, in the window's client coordinates, decides which bars are in
// front. The reference point of a bar (RevealSource) stands for it.
RevealDecision RevealBars(const RevealState& state, QPoint p);

// The point that stands for a bar when it is revealed on purpose (a found
// entry brings the list panel): the middle of its outer edge, or the centre of
// any other region. In the window's client coordinates.
QPoint RevealSource(const RevealState& state, Bar bar);

// A region's zone for the reference point: the list panel counts only its
// outer 50 pixels unless it is no wider.
bool InZone(const RevealState& state, Bar bar, QPoint p);

}  // namespace lorvo
