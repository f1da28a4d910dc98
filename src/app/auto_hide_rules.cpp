/*
 * Places the menu bar, status bar, tool band area, list panel and picture in a window for each mix
 * of hiding modes, then decides from the pointer position which hiding bars to bring in front of
 * the picture. Bars that hide overlap the picture's edges instead of taking room from it.
 * LayoutAutoHide fills the BarPlaces that RevealBars later reads through a RevealState, and InZone
 * tests the pointer against those places.
 */
#include "app/auto_hide_rules.h"

namespace lorvo {
namespace {

// The list panel reacts to the pointer only in a strip this wide at its outer edge, however wide
// the panel is.
constexpr int kListZoneWidth = 50;

// r limited to width w at its left or right edge.
QRect LimitWidth(const QRect& r, int w, bool right) {
  // Uses x + width - w rather than right(), whose value is one less than the edge: r (0,0,800,600)
  // with w 200 at the right gives x 600.
  return right ? QRect(r.x() + r.width() - w, r.y(), w, r.height()) : QRect(r.x(), r.y(), w, r.height());
}
// r limited to height h at its top or bottom edge.
QRect LimitHeight(const QRect& r, int h, bool bottom) {
  return bottom ? QRect(r.x(), r.y() + r.height() - h, r.width(), h) : QRect(r.x(), r.y(), r.width(), h);
}
// A bar aligned to its side of `space`, which loses the bar's room.
QRect AlignWidth(QRect& space, int w, bool right) {
  // Space (0,50,800,530) with w 200 at the right gives the bar (600,50,200,530) and leaves space
  // (0,50,600,530), so the two never overlap.
  const QRect bar = LimitWidth(space, w, right);
  if (right)
    space.setRight(space.right() - w);
  else
    space.setLeft(space.left() + w);
  return bar;
}
QRect AlignHeight(QRect& space, int h, bool bottom) {
  const QRect bar = LimitHeight(space, h, bottom);
  if (bottom)
    space.setBottom(space.bottom() - h);
  else
    space.setTop(space.top() + h);
  return bar;
}

// Indexes by the enum's value, so every Bar must fit inside BarPlaces.
QRect& At(BarPlaces& places, Bar bar) { return places[size_t(bar)]; }
const QRect& At(const BarPlaces& places, Bar bar) { return places[size_t(bar)]; }

}  // namespace

BarPlaces LayoutAutoHide(const AutoHideModes& modes, const BarSizes& s) {
  BarPlaces places;
  const QRect& client = s.Client;
  QRect inner = client;
  // The menu and status bars always take room first: client (0,0,800,600) with both heights 20
  // leaves inner (0,20,800,560).
  At(places, Bar::MenuBar) = AlignHeight(inner, s.MenuBarHeight, false);
  At(places, Bar::StatusBar) = AlignHeight(inner, s.StatusBarHeight, true);
  QRect& display = At(places, Bar::Display);
  QRect& list = At(places, Bar::ListPanel);
  QRect& cool = At(places, Bar::CoolBar);
  // Bars that hide are laid over the picture with LimitWidth or LimitHeight, while bars that stay
  // take room with AlignWidth or AlignHeight; in the last branch the tool band area takes the full
  // width before the list panel takes its side.
  if (modes.FullDisplay) {
    // The picture takes the whole window; the tool band area keeps to the
    // menu bar panel or the status bar where they show.
    display = client;
    list = LimitWidth(client, s.ListPanelWidth, s.ListPanelAtRight);
    const int top = s.MenuBarHeight > 0 ? inner.top() : client.top();
    // end is one past the last row above the status bar: with the status bar at 580..599 and a
    // tool band 30 high at the bottom, the band starts at 550.
    const int end = s.StatusBarHeight > 0 ? inner.bottom() + 1 : client.bottom() + 1;
    cool = QRect(client.x(), s.CoolBarAtBottom ? end - s.CoolBarHeight : top, client.width(), s.CoolBarHeight);
  } else if (modes.ListPanelHide && modes.CoolBarHide) {
    display = inner;
    list = LimitWidth(display, s.ListPanelWidth, s.ListPanelAtRight);
    cool = LimitHeight(display, s.CoolBarHeight, s.CoolBarAtBottom);
  } else if (modes.ListPanelHide) {
    cool = AlignHeight(inner, s.CoolBarHeight, s.CoolBarAtBottom);
    display = inner;
    list = LimitWidth(display, s.ListPanelWidth, s.ListPanelAtRight);
  } else if (modes.CoolBarHide) {
    list = AlignWidth(inner, s.ListPanelWidth, s.ListPanelAtRight);
    display = inner;
    cool = LimitHeight(display, s.CoolBarHeight, s.CoolBarAtBottom);
  } else {
    cool = AlignHeight(inner, s.CoolBarHeight, s.CoolBarAtBottom);
    list = AlignWidth(inner, s.ListPanelWidth, s.ListPanelAtRight);
    display = inner;
  }
  return places;
}

bool InZone(const RevealState& state, Bar bar, QPoint p) {
  if (!state.Visible[size_t(bar)]) return false;
  QRect zone = At(state.Places, bar);
  // A 200-wide panel at x 600..799 on the right narrows to 750..799.
  if (bar == Bar::ListPanel && zone.width() > kListZoneWidth)
    zone = LimitWidth(zone, kListZoneWidth, state.Sizes.ListPanelAtRight);
  return zone.contains(p);
}

QPoint RevealSource(const RevealState& state, Bar bar) {
  const QRect& r = At(state.Places, bar);
  switch (bar) {
    // The middle of the outer edge for the list panel and the tool band area, and the centre for
    // any other bar.
    case Bar::ListPanel: return {state.Sizes.ListPanelAtRight ? r.right() : r.left(), r.top() + r.height() / 2};
    case Bar::CoolBar: return {r.left() + r.width() / 2, state.Sizes.CoolBarAtBottom ? r.bottom() : r.top()};
    default: return {r.left() + r.width() / 2, r.top() + r.height() / 2};
  }
}

RevealDecision RevealBars(const RevealState& state, QPoint p) {
  const AutoHideModes& m = state.Modes;
  if (!m.Active()) return {{}, TabStops{}, false};
  // Over a bar already in front, or over another window of the program.
  if (state.OverOtherWindow || (state.Under && *state.Under != Bar::Display)) return {};
  const bool coolAtBottom = state.Sizes.CoolBarAtBottom;

  // The tool band area is tested first, so where it crosses the list panel's strip the band wins;
  // the bar on its side comes with it unless that bar is already in front.
  if ((m.FullDisplay || m.CoolBarHide) && InZone(state, Bar::CoolBar, p)) {
    const Bar edge = coolAtBottom ? Bar::StatusBar : Bar::MenuBar;
    if (state.Front == edge) return {};
    const bool listsToo = !m.FullDisplay && !m.ListPanelHide;
    return {{Bar::Display, Bar::CoolBar, edge}, TabStops{true, listsToo, listsToo}, false};
  }

  std::optional<Bar> edge;
  if (m.FullDisplay && InZone(state, Bar::MenuBar, p))
    edge = Bar::MenuBar;
  else if (m.FullDisplay && InZone(state, Bar::StatusBar, p))
    edge = Bar::StatusBar;
  if (edge) {
    if (state.Front == *edge) return {};
    // The tool band area on the same side comes with the bar.
    if ((*edge == Bar::StatusBar) == coolAtBottom)
      return {{Bar::Display, Bar::CoolBar, *edge}, TabStops{true, false, false}, false};
    return {{Bar::Display, *edge}, TabStops{false, false, false}, false};
  }

  if ((m.FullDisplay || m.ListPanelHide) && InZone(state, Bar::ListPanel, p)) {
    if (state.Front == Bar::ListPanel) return {};
    return {{Bar::Display, Bar::ListPanel}, TabStops{!m.FullDisplay && !m.CoolBarHide, true, true}, false};
  }

  // Over no hidden bar: every hiding bar goes behind the picture.
  TabStops stops;
  if (m.FullDisplay || (m.CoolBarHide && m.ListPanelHide))
    stops = {false, false, false};
  else if (m.CoolBarHide)
    stops = {false, true, true};
  else
    stops = {true, false, false};
  // When the picture is already in front, only the flags are returned; otherwise the picture comes
  // forward and the last value is true.
  if (state.Front == Bar::Display) return {{}, stops, false};
  return {{Bar::Display}, stops, true};
}

}  // namespace lorvo
