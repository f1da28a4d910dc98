/*
 * Checks the auto-hide layout and reveal rules. LayoutAutoHide turns the three modes and the bar
 * sizes into one rectangle per bar. RevealBars takes that state and a pointer position and decides
 * which bars come to the front, whether focus must move and how Tab stops are set. RevealSource
 * gives the point that stands for a bar, so a reveal asked for on purpose goes through the same
 * rules.
 */
#include "app/auto_hide_rules.h"

#include <gtest/gtest.h>

namespace lorvo {
namespace {

// An 800×600 window: a 20-pixel menu bar panel and status bar, a 60-pixel
// tool band area and a 200-pixel list panel.
BarSizes Sizes(bool coolAtBottom = false, bool listAtRight = false) {
  // Heights add up to the window: 20 + 60 + 500 + 20 = 600. Widths add up too: the 200-pixel list
  // plus a 600-pixel picture make 800.
  BarSizes s;
  s.Client = QRect(0, 0, 800, 600);
  s.MenuBarHeight = 20;
  s.StatusBarHeight = 20;
  s.CoolBarHeight = 60;
  s.CoolBarAtBottom = coolAtBottom;
  s.ListPanelWidth = 200;
  s.ListPanelAtRight = listAtRight;
  return s;
}

// The argument order follows AutoHideModes: full display, then list panel hides, then tool band
// area hides.
AutoHideModes Modes(bool full, bool list, bool cool) { return {full, list, cool}; }

// Worked numbers for "none": the picture starts at x 200, after the list, and at y 80, after 20 +
// 60 pixels of bars. Its height is 600 - 20 - 60 - 20 = 500. When a bar hides, the picture and the
// other bar take over its place.
TEST(AutoHideRulesTest, TheFiveLayoutsPlaceEveryRegion) {
  const struct {
    const char* Case;
    AutoHideModes Modes;
    BarSizes Sizes;
    QRect Display, CoolBar, ListPanel;
  } cases[] = {
      {"none", Modes(false, false, false), Sizes(), {200, 80, 600, 500}, {0, 20, 800, 60}, {0, 80, 200, 500}},
      {"none, tools below, list at right", Modes(false, false, false), Sizes(true, true), {0, 20, 600, 500},
       {0, 520, 800, 60}, {600, 20, 200, 500}},
      {"tool band area hides", Modes(false, false, true), Sizes(), {200, 20, 600, 560}, {200, 20, 600, 60},
       {0, 20, 200, 560}},
      {"list panel hides", Modes(false, true, false), Sizes(), {0, 80, 800, 500}, {0, 20, 800, 60},
       {0, 80, 200, 500}},
      {"both hide", Modes(false, true, true), Sizes(false, true), {0, 20, 800, 560}, {0, 20, 800, 60},
       {600, 20, 200, 560}},
      {"full display", Modes(true, false, false), Sizes(), {0, 0, 800, 600}, {0, 20, 800, 60}, {0, 0, 200, 600}},
      {"full display, tools below", Modes(true, true, true), Sizes(true), {0, 0, 800, 600}, {0, 520, 800, 60},
       {0, 0, 200, 600}},
  };
  // The menu bar and status bar keep the same rectangles in every layout. Only the picture, tool
  // band and list move.
  for (const auto& c : cases) {
    const BarPlaces places = LayoutAutoHide(c.Modes, c.Sizes);
    EXPECT_EQ(places[size_t(Bar::Display)], c.Display) << c.Case;
    EXPECT_EQ(places[size_t(Bar::CoolBar)], c.CoolBar) << c.Case;
    EXPECT_EQ(places[size_t(Bar::ListPanel)], c.ListPanel) << c.Case;
    EXPECT_EQ(places[size_t(Bar::MenuBar)], QRect(0, 0, 800, 20)) << c.Case;
    EXPECT_EQ(places[size_t(Bar::StatusBar)], QRect(0, 580, 800, 20)) << c.Case;
  }
  // In full display without the menu bar panel and the status bar the tool
  // band area keeps to the window's edge.
  BarSizes bare = Sizes();
  bare.MenuBarHeight = bare.StatusBarHeight = 0;
  // With zero-height bars the tool band sits at y 0. At the bottom it sits at 600 - 60 = 540.
  EXPECT_EQ(LayoutAutoHide(Modes(true, false, false), bare)[size_t(Bar::CoolBar)], QRect(0, 0, 800, 60));
  bare.CoolBarAtBottom = true;
  EXPECT_EQ(LayoutAutoHide(Modes(true, false, false), bare)[size_t(Bar::CoolBar)], QRect(0, 540, 800, 60));
}

// Starts every reveal test with all bars visible, the picture in front, and the pointer over the
// picture.
RevealState State(const AutoHideModes& modes, const BarSizes& sizes, Bar front = Bar::Display) {
  RevealState s;
  s.Modes = modes;
  s.Sizes = sizes;
  s.Places = LayoutAutoHide(modes, sizes);
  s.Visible.fill(true);
  s.Front = front;
  s.Under = Bar::Display;
  return s;
}

using Bars = std::vector<Bar>;

TEST(AutoHideRulesTest, AHiddenListComesOnlyAtTheWindowsEdgeAndGoesWhenThePointerLeaves) {
  RevealState s = State(Modes(false, true, false), Sizes());
  // x 30 lies within the outer 50 pixels of the hidden list panel, which spans x 0 to 200. So the
  // picture and then the panel are raised, and all three Tab stops are on.
  RevealDecision d = RevealBars(s, {30, 300});
  EXPECT_EQ(d.BringToFront, (Bars{Bar::Display, Bar::ListPanel}));
  EXPECT_EQ(d.Stops, (TabStops{true, true, true}));
  // Inside the panel's place but beyond its outer 50 pixels: nothing.
  d = RevealBars(s, {100, 300});
  EXPECT_TRUE(d.BringToFront.empty());
  // While the list is hidden, only the first stop stays on. The two that go with the list panel
  // are off.
  EXPECT_EQ(d.Stops, (TabStops{true, false, false}));
  // Once in front it stays while the pointer is over it...
  s.Front = Bar::ListPanel;
  s.Under = Bar::ListPanel;
  d = RevealBars(s, {150, 300});
  EXPECT_TRUE(d.BringToFront.empty());
  // A pointer over a bar already in front gives no Tab stop decision at all.
  EXPECT_FALSE(d.Stops);
  // ...and goes behind the picture when it leaves, the focus following.
  s.Under = Bar::Display;
  d = RevealBars(s, {400, 300});
  EXPECT_EQ(d.BringToFront, Bars{Bar::Display});
  EXPECT_TRUE(d.CorrectFocus);
  // Out of the window as well.
  s.Under.reset();
  d = RevealBars(s, {-10, -10});
  EXPECT_EQ(d.BringToFront, Bars{Bar::Display});
}

TEST(AutoHideRulesTest, InFullDisplayTheEdgesRevealTheirBars) {
  const struct {
    const char* Case;
    bool CoolAtBottom;
    bool StatusVisible;
    QPoint At;
    Bars Brought;
    std::optional<TabStops> Stops;
  } cases[] = {
      {"top, tools at the top", false, true, {400, 5}, {Bar::Display, Bar::CoolBar, Bar::MenuBar},
       TabStops{true, false, false}},
      {"top, tools below", true, true, {400, 5}, {Bar::Display, Bar::MenuBar}, TabStops{false, false, false}},
      {"the tools' own place", false, true, {400, 50}, {Bar::Display, Bar::CoolBar, Bar::MenuBar},
       TabStops{true, false, false}},
      {"bottom", false, true, {400, 595}, {Bar::Display, Bar::StatusBar}, TabStops{false, false, false}},
      {"bottom without a status bar", false, false, {400, 595}, {}, TabStops{false, false, false}},
      {"bottom without a status bar, tools below", true, false, {400, 595},
       {Bar::Display, Bar::CoolBar, Bar::StatusBar}, TabStops{true, false, false}},
      {"left edge", false, true, {10, 300}, {Bar::Display, Bar::ListPanel}, TabStops{false, true, true}},
      {"the middle", false, true, {400, 300}, {}, TabStops{false, false, false}},
  };
  // In full display a bar can only come forward from the window's edges. At the bottom, the tool
  // band comes too when it sits there, and nothing comes when there is neither a status bar nor
  // tools.
  for (const auto& c : cases) {
    BarSizes sizes = Sizes(c.CoolAtBottom);
    // The status bar's height and its visible flag are both set, so the layout and the reveal
    // state agree.
    if (!c.StatusVisible) sizes.StatusBarHeight = 0;
    RevealState s = State(Modes(true, false, false), sizes);
    s.Visible[size_t(Bar::StatusBar)] = c.StatusVisible;
    const RevealDecision d = RevealBars(s, c.At);
    EXPECT_EQ(d.BringToFront, c.Brought) << c.Case;
    EXPECT_EQ(d.Stops, c.Stops) << c.Case;
  }
}

TEST(AutoHideRulesTest, NothingChangesOverABarInFrontOrAnotherWindowAndOffModesMakeEveryTabStop) {
  RevealState s = State(Modes(true, false, false), Sizes(), Bar::StatusBar);
  EXPECT_TRUE(RevealBars(s, {400, 595}).BringToFront.empty()) << "the status bar is already in front";
  s.Under = Bar::StatusBar;
  EXPECT_FALSE(RevealBars(s, {400, 300}).Stops);
  s.Under.reset();
  s.OverOtherWindow = true;
  EXPECT_FALSE(RevealBars(s, {400, 300}).Stops);

  // With every mode off no bar is hidden, so even the window's edge raises nothing.
  const RevealDecision off = RevealBars(State(Modes(false, false, false), Sizes()), {10, 300});
  EXPECT_TRUE(off.BringToFront.empty());
  EXPECT_EQ(off.Stops, (TabStops{true, true, true}));
  // The tool band area hiding alone takes the address box out of Tab.
  EXPECT_EQ(RevealBars(State(Modes(false, false, true), Sizes()), {400, 300}).Stops, (TabStops{false, true, true}));
}

TEST(AutoHideRulesTest, ABarRevealedOnPurposeStandsForTheMiddleOfItsOuterEdge) {
  const RevealState left = State(Modes(false, true, false), Sizes());
  // The hidden list's place spans y 80 to 580, so the middle of its outer left edge is (0, 80 +
  // 250).
  EXPECT_EQ(RevealSource(left, Bar::ListPanel), QPoint(0, 330));
  EXPECT_EQ(RevealBars(left, RevealSource(left, Bar::ListPanel)).BringToFront, (Bars{Bar::Display, Bar::ListPanel}));
  const RevealState right = State(Modes(false, true, true), Sizes(true, true));
  // On the right, the outer edge is the last column, x 799. The middle is 20 + 560 / 2 = 300.
  EXPECT_EQ(RevealSource(right, Bar::ListPanel), QPoint(799, 300));
  EXPECT_EQ(RevealSource(right, Bar::CoolBar), QPoint(400, 579));
  // For the status bar, the point is its centre line: 580 + 20 / 2 = 590.
  EXPECT_EQ(RevealSource(left, Bar::StatusBar), QPoint(400, 590));
}

}  // namespace
}  // namespace lorvo
