// What the player does with gestures: the binding chain, the text shown while
// drawing, drags at once, unbound holds refused, the double-click undo, and
// the binding editor's bulk commands.
#include "input/gesture_reactor.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QObject>

#include "input/action_catalogue.h"

namespace lorvo {
namespace {

constexpr MouseButton L = MouseButton::Left, R = MouseButton::Right;
constexpr MouseButtons bL = ButtonBit(MouseButton::Left), bR = ButtonBit(MouseButton::Right);

class GestureReactorTest : public ::testing::Test, public GestureReactorPorts, public GesturePorts {
 protected:
  GestureReactorTest() {
    actions.SetGateOpen(true);
    actions.SetInteractive(true);
    for (const char* name : {"PlayOrPauseAction", "FullScreenAction", "VideoDragAction", "FormDragAction",
                             "ZoomDragAction", "NextHistoryAction", "NextAction", "VolumeUpAction",
                             "StandardMenuAction", "MuteChangeAction"})
      actions.SetHandler(QLatin1String(name), [this, name](QAction*) { ran << QLatin1String(name); });
    reactor.SetRecogniser(&gesture);
  }
  void ShowCursor() override { ++cursorShown; }
  void ShowProposal(const QString& text, int count) override { shown << QStringLiteral("%1 %2").arg(text).arg(count); }
  void RestoreStatus(bool clearOsd) override { restored << clearOsd; }
  void StartHoldTimer(int) override {}
  void StopHoldTimer() override {}
  void Capture(QObject* window) override { captured = window; }
  void ReleaseCapture() override { captured = nullptr; }
  void Disable(const char* name) { actions.SetEnabled(actions.Find(QLatin1String(name)), false); }

  ActionCatalogue actions;
  std::vector<MouseBinding> bindings = MouseSettings::DefaultBindings();
  GestureReactor reactor{actions, [this]() -> const std::vector<MouseBinding>& { return bindings; }, *this};
  TMouseGesture gesture{reactor, *this};
  QObject display;
  QStringList ran, shown;
  QList<bool> restored;
  int cursorShown = 0;
  QObject* captured = nullptr;
};

TEST_F(GestureReactorTest, TheFirstEnabledBindingOfAChainWins) {
  EXPECT_EQ(reactor.Lookup(QStringLiteral("R→"))->objectName(), actions.Find(u"NextHistoryAction")->objectName());
  Disable("NextHistoryAction");
  EXPECT_EQ(reactor.Lookup(QStringLiteral("R→")), actions.Find(u"NextAction"));
  Disable("NextAction");
  EXPECT_EQ(reactor.Lookup(QStringLiteral("R→")), nullptr);
  // Bound to nothing, or not bound at all.
  EXPECT_EQ(reactor.Lookup(QStringLiteral("S+X1")), nullptr);
  EXPECT_EQ(reactor.Lookup(QStringLiteral("X1X1")), nullptr);
}

TEST_F(GestureReactorTest, ADoubleClickUndoesTheClicksToggleThenRunsItsOwnAction) {
  gesture.ButtonDown(L, {}, bL, &display, true, {});
  gesture.ButtonUp(L, {}, 0, true);
  gesture.DoubleClick(L, {}, bL, &display, true);
  gesture.ButtonUp(L, {}, 0, true);
  EXPECT_EQ(ran, QStringList({"PlayOrPauseAction", "PlayOrPauseAction", "FullScreenAction"}));
  // Shown while drawn: the text with the caption, and the element count.
  EXPECT_EQ(shown.first(), "L(再生/一時停止) 1");
  EXPECT_GT(cursorShown, 0);
  EXPECT_EQ(restored, QList<bool>({false, false}));

  // A second double click has no click left to undo.
  ran.clear();
  gesture.DoubleClick(L, {}, bL, &display, true);
  EXPECT_EQ(ran, QStringList{"FullScreenAction"});
}

TEST_F(GestureReactorTest, ADragBindingRunsAtOnceAndFallsBackToTheWindowDrag) {
  gesture.ButtonDown(L, {}, bL, &display, true, {0, 0});
  ran.clear();
  Disable("VideoDragAction");  // the video fits the display
  gesture.Move({0, -20}, bL, true);
  EXPECT_EQ(ran, QStringList{"FormDragAction"});
  // The drag has the mouse now: the recogniser let go and its release does nothing.
  EXPECT_TRUE(gesture.Current().isEmpty());
  EXPECT_EQ(captured, nullptr);
  gesture.ButtonUp(L, {}, 0, true);
  EXPECT_EQ(ran, QStringList{"FormDragAction"});
}

TEST_F(GestureReactorTest, HoldsNeedABindingAndWheelGesturesRunPerNotchWithoutTheMenu) {
  gesture.ButtonDown(R, {}, bR, &display, true, {});
  gesture.HoldTimerFired();  // "R…" opens the wheel list, which has no handler here: refused
  EXPECT_EQ(GestureText(gesture.Current()), "R");
  gesture.Wheel(120, {}, bR, &display, true);
  gesture.Wheel(120, {}, bR, &display, true);
  gesture.ButtonUp(R, {}, 0, true);
  EXPECT_EQ(ran, QStringList({"VolumeUpAction", "VolumeUpAction"}));
  // Wheel steps are not shown as texts being drawn.
  EXPECT_EQ(shown, QStringList{"R(標準メニュー) 1"});

  gesture.ButtonDown(L, {}, bL, &display, true, {});
  ran.clear();
  gesture.HoldTimerFired();
  EXPECT_EQ(ran, QStringList{"ZoomDragAction"});
}

TEST_F(GestureReactorTest, WhileSuspendedEveryProposalIsRefused) {
  reactor.SetSuspended(true);
  gesture.ButtonDown(L, {}, bL, &display, true, {});
  gesture.ButtonUp(L, {}, 0, true);
  gesture.Wheel(-120, {}, 0, &display, true);
  EXPECT_TRUE(ran.isEmpty());
}

TEST(GestureBindingEditsTest, SortRemoveRepeatsAndSwapButtons) {
  const std::vector<MouseBinding> rows = {{"R", "A"}, {"L", "B"}, {"-", ""}, {"R", "C"}, {"-", ""}, {"RL", "D"}};
  EXPECT_EQ(SortedByGesture(rows), (std::vector<MouseBinding>{
                                       {"-", ""}, {"-", ""}, {"L", "B"}, {"R", "A"}, {"R", "C"}, {"RL", "D"}}));
  EXPECT_EQ(WithoutRepeats(rows),
            (std::vector<MouseBinding>{{"R", "A"}, {"L", "B"}, {"-", ""}, {"-", ""}, {"RL", "D"}}));
  EXPECT_EQ(LeftRightSwapped({{"RL", "D"}, {"S+l", "E"}, {"R↑←", "F"}, {"C+X1", "G"}}),
            (std::vector<MouseBinding>{{"LR", "D"}, {"S+R", "E"}, {"L↑←", "F"}, {"C+X1", "G"}}));
}

}  // namespace
}  // namespace lorvo
