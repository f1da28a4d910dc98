// The gesture recogniser over scripted event sequences: what each sequence
// proposes and executes, with the owner accepting everything unless told.
#include "input/mouse_gesture.h"

#include <gtest/gtest.h>

#include <QObject>
#include <vector>

namespace lorvo {
namespace {

constexpr MouseButton L = MouseButton::Left, R = MouseButton::Right, M = MouseButton::Middle,
                      X1 = MouseButton::X1;
constexpr GestureModifiers kNone{}, kShift{true, false}, kCtrl{false, true}, kBoth{true, true};

class Recorder : public GestureOwner, public GesturePorts {
 public:
  bool Propose(const Gesture& proposed, QObject*) override {
    const QString text = GestureText(proposed);
    proposals << text;
    return !refused.contains(text) && !refuseAll;
  }
  void Execute(const Gesture& gesture, QObject*) override { executed << GestureText(gesture); }
  void StartHoldTimer(int ms) override { timer = ms; }
  void StopHoldTimer() override { timer = 0; }
  void Capture(QObject* window) override { captured = window; }
  void ReleaseCapture() override { captured = nullptr; }

  QStringList proposals, executed, refused;
  bool refuseAll = false;
  int timer = 0;
  QObject* captured = nullptr;
};

// One step of a script.
struct Step {
  enum Kind { Down, Up, Double, Move, Wheel, Hold } kind;
  MouseButton button = MouseButton::Left;
  GestureModifiers modifiers{};
  MouseButtons held = 0;  // after the event
  QPoint at{};
  int delta = 0;
};

Step Down(MouseButton b, MouseButtons held, GestureModifiers m = {}) { return {Step::Down, b, m, held}; }
Step Up(MouseButton b, MouseButtons held = 0, GestureModifiers m = {}) { return {Step::Up, b, m, held}; }
Step Dbl(MouseButton b, MouseButtons held, GestureModifiers m = {}) { return {Step::Double, b, m, held}; }
Step MoveTo(int x, int y, MouseButtons held) { return {Step::Move, L, {}, held, {x, y}}; }
Step Notch(int delta, MouseButtons held = 0, GestureModifiers m = {}) { return {Step::Wheel, L, m, held, {}, delta}; }
Step HoldFires() { return {Step::Hold}; }

constexpr MouseButtons bL = ButtonBit(MouseButton::Left), bR = ButtonBit(MouseButton::Right);

class MouseGestureTest : public ::testing::Test {
 protected:
  void Play(const std::vector<Step>& steps) {
    for (const Step& s : steps) {
      switch (s.kind) {
        case Step::Down: gesture.ButtonDown(s.button, s.modifiers, s.held, &display, true, s.at); break;
        case Step::Up: gesture.ButtonUp(s.button, s.modifiers, s.held, true); break;
        case Step::Double: gesture.DoubleClick(s.button, s.modifiers, s.held, &display, true); break;
        case Step::Move: gesture.Move(s.at, s.held, true); break;
        case Step::Wheel: gesture.Wheel(s.delta, s.modifiers, s.held, &display, true); break;
        case Step::Hold: gesture.HoldTimerFired(); break;
      }
    }
  }
  QObject display;
  Recorder owner;
  TMouseGesture gesture{owner, owner};
};

TEST_F(MouseGestureTest, EachSequenceExecutesItsGestureText) {
  const struct {
    const char* name;
    std::vector<Step> steps;
    QStringList executed;
  } cases[] = {
      {"click", {Down(L, bL), Up(L)}, {"L"}},
      {"shift right", {Down(R, bR, kShift), Up(R, 0, kShift)}, {"S+R"}},
      {"ctrl middle", {Down(M, ButtonBit(M), kCtrl), Up(M, 0, kCtrl)}, {"C+M"}},
      {"shift ctrl x1", {Down(X1, ButtonBit(X1), kBoth), Up(X1, 0, kBoth)}, {"S+C+X1"}},
      // The second press of a double click arrives as the double click; its release adds nothing.
      {"double click", {Down(L, bL), Up(L), Dbl(L, bL), Up(L)}, {"L", "LL"}},
      // As Qt delivers it: the second press first, then the double click in its place.
      {"press then double", {Down(L, bL), Up(L), Down(L, bL), Dbl(L, bL), Up(L)}, {"L", "LL"}},
      {"rocker press then double", {Down(R, bR), Down(L, bR | bL), Up(L, bR), Down(L, bR | bL), Dbl(L, bR | bL), Up(L, bR), Up(R)},
       {"RL", "RLL"}},
      {"shift double", {Down(R, bR, kShift), Up(R, 0, kShift), Dbl(R, bR, kShift), Up(R, 0, kShift)}, {"S+R", "S+RR"}},
      {"wheel", {Notch(120), Notch(-120)}, {"W↑", "W↓"}},
      {"ctrl wheel", {Notch(-120, 0, kCtrl)}, {"C+W↓"}},
      // Rocker: the right button held, the left clicked twice; R itself never runs.
      {"rocker", {Down(R, bR), Down(L, bR | bL), Up(L, bR), Down(L, bR | bL), Up(L, bR), Up(R)}, {"RL", "RL"}},
      {"rocker wheel", {Down(R, bR), Notch(120, bR), Notch(-120, bR), Up(R)}, {"RW↑", "RW↓"}},
      {"rocker double", {Down(R, bR), Dbl(L, bR | bL), Up(L, bR), Up(R)}, {"RLL"}},
      {"strokes", {Down(L, bL), MoveTo(0, -20, bL), MoveTo(20, -20, bL), MoveTo(20, -40, bL), Up(L)}, {"L↑→↑"}},
      // Going on in one direction adds it once.
      {"one direction", {Down(R, bR), MoveTo(0, 10, bR), MoveTo(0, 20, bR), MoveTo(0, 30, bR), Up(R)}, {"R↓"}},
      {"there and back", {Down(R, bR), MoveTo(10, 0, bR), MoveTo(-10, 0, bR), Up(R)}, {"R→←"}},
      // The hold runs at once, with the button still down; the release adds nothing.
      {"hold", {Down(L, bL), HoldFires(), Up(L)}, {"L…"}},
      // A release with other modifiers than the press does not end the gesture.
      {"modifier changed", {Down(L, bL), Up(L, 0, kShift)}, {}},
  };
  for (const auto& c : cases) {
    owner.executed.clear();
    gesture.Cancel();
    Play(c.steps);
    EXPECT_EQ(owner.executed, c.executed) << c.name;
  }
}

TEST_F(MouseGestureTest, AStrokeMustBeLongerThanTheMarginAndAnExactDiagonalIsHorizontal) {
  const struct {
    int margin;
    QPoint to;
    const char* executed;
  } cases[] = {
      {5, {0, 5}, "R"},      // exactly the margin: no stroke
      {5, {0, 6}, "R↓"},     // one more
      {5, {-6, 0}, "R←"},
      {5, {10, 10}, "R→"},   // dx == dy
      {5, {10, 11}, "R↓"},
      {0, {0, 50}, "R"},     // strokes off
  };
  for (const auto& c : cases) {
    owner.executed.clear();
    gesture.SetMargin(c.margin);
    Play({Down(R, bR), MoveTo(c.to.x(), c.to.y(), bR), Up(R)});
    EXPECT_EQ(owner.executed, QStringList{QString::fromUtf8(c.executed)}) << c.margin << " " << c.to.x() << "," << c.to.y();
  }
}

TEST_F(MouseGestureTest, TheHoldTimerRunsOnlyWithAWaitTimeAndOnlyAfterAPress) {
  Play({Down(L, bL)});
  EXPECT_EQ(owner.timer, 500);
  EXPECT_EQ(owner.captured, &display);
  Play({MoveTo(0, 20, bL)});
  EXPECT_EQ(owner.timer, 0);  // a stroke stops it
  Play({HoldFires(), Up(L)});
  EXPECT_EQ(owner.executed, QStringList{"L↓"});
  EXPECT_EQ(owner.captured, nullptr);

  gesture.SetWaitTime(0);
  Play({Down(L, bL)});
  EXPECT_EQ(owner.timer, 0);
}

TEST_F(MouseGestureTest, ARefusedStepLeavesTheGestureAsItWasButTheStrokeIsRemembered) {
  owner.refused = {"L…", "L↑"};
  Play({Down(L, bL), HoldFires()});
  EXPECT_EQ(GestureText(gesture.Current()), "L");
  EXPECT_TRUE(owner.executed.isEmpty());
  Play({MoveTo(0, -20, bL), MoveTo(20, -20, bL)});
  // The refused "↑" stays in the path, so the next stroke proposes both.
  EXPECT_EQ(owner.proposals.last(), "L↑→");
  Play({Up(L)});
  EXPECT_EQ(owner.executed, QStringList{"L↑→"});

  // A refused first press starts nothing: its release does nothing either.
  owner.executed.clear();
  owner.refuseAll = true;
  Play({Down(L, bL), Up(L)});
  EXPECT_TRUE(owner.executed.isEmpty());
  EXPECT_EQ(owner.captured, nullptr);
}

TEST_F(MouseGestureTest, EventsOutsideTheTargetOrHandledElsewhereStartNothing) {
  gesture.ButtonDown(L, kNone, bL, &display, false, {});
  gesture.ButtonUp(L, kNone, 0, true);
  gesture.Wheel(120, kNone, 0, &display, true, true);
  gesture.ButtonDown(L, kNone, bL, &display, true, {});
  gesture.ButtonUp(L, kNone, 0, false);  // the main window is not active
  EXPECT_TRUE(owner.executed.isEmpty());
}

}  // namespace
}  // namespace lorvo
