// What the tray's events run: the slot of each click, double click and wheel
// turn, the toggles' double-click undo, nothing while a dialog is open, the
// pairing of the panel's bare activations into a double click, and the tip's
// announcement that holds off state texts for its time.
#include "system/tray_slots.h"

#include <gtest/gtest.h>

#include <QAction>
#include <array>

#include "input/action_catalogue.h"
#include "system/tray_tip.h"

namespace lorvo {
namespace {

using K = TrayEvent::Kind;
using B = TrayButton;

class TraySlotsTest : public ::testing::Test {
 protected:
  TraySlotsTest() {
    actions.SetGateOpen(true);
    actions.SetInteractive(true);
    for (const char* name : {"PlayOrPauseAction", "NotifyIconMenuAction", "NextAction", "PreviousHistoryAction",
                             "NextHistoryAction", "RestoreAction", "BackwardAction", "ForwardAction",
                             "MuteChangeAction", "StopAction"})
      actions.SetHandler(QLatin1String(name), [this, name](QAction*) { ran << QLatin1String(name); });
  }

  ActionCatalogue actions;
  // The stored defaults of the twelve slots.
  std::array<QString, 12> items{"PlayOrPauseAction", "NotifyIconMenuAction", "NextAction", "PreviousHistoryAction",
                                "NextHistoryAction", "RestoreAction", "", "", "", "", "BackwardAction",
                                "ForwardAction"};
  TraySlotDispatcher dispatcher{actions, [this](int slot) { return items[size_t(slot)]; }};
  QStringList ran;
};

TEST_F(TraySlotsTest, EachEventRunsItsSlot) {
  const struct {
    TrayEvent Event;
    int Slot;
    const char* Runs;  // empty: nothing runs
  } cases[] = {
      {{K::Click, B::Left}, 0, "PlayOrPauseAction"},      {{K::Click, B::Right}, 1, "NotifyIconMenuAction"},
      {{K::Click, B::Middle}, 2, "NextAction"},           {{K::Click, B::X1}, 3, "PreviousHistoryAction"},
      {{K::Click, B::X2}, 4, "NextHistoryAction"},        {{K::DoubleClick, B::Left}, 5, "RestoreAction"},
      {{K::DoubleClick, B::Right}, 6, ""},                {{K::DoubleClick, B::Middle}, 7, ""},
      {{K::DoubleClick, B::X1}, 8, ""},                   {{K::DoubleClick, B::X2}, 9, ""},
      {{K::WheelUp, B::Left}, 10, "BackwardAction"},      {{K::WheelDown, B::Left}, 11, "ForwardAction"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Slot);
    EXPECT_EQ(TraySlot(c.Event), c.Slot);
    ran.clear();
    EXPECT_EQ(dispatcher.Dispatch(c.Event), *c.Runs != 0);
    EXPECT_EQ(ran, *c.Runs ? QStringList{QLatin1String(c.Runs)} : QStringList());
  }
}

TEST_F(TraySlotsTest, ADoubleClickUndoesTheTogglesClickUnlessItRunsTheSameToggle) {
  const struct {
    const char* Name;
    std::vector<TrayEvent> Events;
    QStringList Runs;
  } cases[] = {
      {"toggle, then restore",
       {{K::Click, B::Left}, {K::DoubleClick, B::Left}},
       {"PlayOrPauseAction", "PlayOrPauseAction", "RestoreAction"}},
      // An unbound double click still undoes the click's toggle.
      {"toggle, then nothing",
       {{K::Click, B::Right}, {K::Click, B::Left}, {K::DoubleClick, B::Right}},
       {"NotifyIconMenuAction", "PlayOrPauseAction", "PlayOrPauseAction"}},
      // Something else between forgets the toggle.
      {"forgotten",
       {{K::Click, B::Left}, {K::Click, B::Middle}, {K::DoubleClick, B::Left}},
       {"PlayOrPauseAction", "NextAction", "RestoreAction"}},
      // A wheel turn between leaves the toggle remembered.
      {"wheel between",
       {{K::Click, B::Left}, {K::WheelUp, B::Left}, {K::DoubleClick, B::Left}},
       {"PlayOrPauseAction", "BackwardAction", "PlayOrPauseAction", "RestoreAction"}},
      // The same toggle on both: it runs twice, as bound, with no undo.
      {"same toggle",
       {{K::Click, B::Middle}, {K::DoubleClick, B::Middle}},
       {"MuteChangeAction", "MuteChangeAction"}},
      // A second double click has no click left to undo.
      {"twice",
       {{K::Click, B::Left}, {K::DoubleClick, B::Left}, {K::DoubleClick, B::Left}},
       {"PlayOrPauseAction", "PlayOrPauseAction", "RestoreAction", "RestoreAction"}},
      // An ordinary action is never undone.
      {"ordinary click",
       {{K::Click, B::X1}, {K::DoubleClick, B::Left}},
       {"PreviousHistoryAction", "RestoreAction"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // The middle click and the middle double click both toggle the mute in one case.
    const bool sameToggle = QLatin1String(c.Name) == "same toggle";
    items[2] = sameToggle ? "MuteChangeAction" : "NextAction";
    items[7] = sameToggle ? "MuteChangeAction" : "";
    TraySlotDispatcher fresh{actions, [this](int slot) { return items[size_t(slot)]; }};
    ran.clear();
    for (const TrayEvent& event : c.Events) fresh.Dispatch(event);
    EXPECT_EQ(ran, c.Runs);
  }
}

TEST_F(TraySlotsTest, NothingRunsWhileADialogIsOpenAndDisabledActionsDoNotRun) {
  actions.Modal().Enter();
  EXPECT_FALSE(dispatcher.Dispatch({K::Click, B::Left}));
  EXPECT_FALSE(dispatcher.Dispatch({K::WheelDown, B::Left}));
  actions.Modal().Leave();
  EXPECT_TRUE(ran.isEmpty());

  actions.SetEnabled(actions.Find(u"ForwardAction"), false);
  EXPECT_FALSE(dispatcher.Dispatch({K::WheelDown, B::Left}));
  // A name the catalogue does not know is no action.
  items[0] = "NoSuchAction";
  EXPECT_FALSE(dispatcher.Dispatch({K::Click, B::Left}));
  EXPECT_TRUE(ran.isEmpty());
  EXPECT_TRUE(dispatcher.Bound(0));
  EXPECT_FALSE(dispatcher.Bound(6));
}

// The panel sends one activation per click: the second within the interval
// is the double click, and is not also a click (play/pause would toggle three
// times); a third starts over.
TEST(ActivationPairingTest, TheSecondActivationWithinTheIntervalIsADoubleClickOnly) {
  const struct {
    qint64 At;
    K Is;
  } steps[] = {
      {1000, K::Click}, {1400, K::DoubleClick}, {1500, K::Click},  // the third starts a new pair
      {2100, K::Click},                                            // 600 ms later: too late to pair
      {2600, K::DoubleClick},                                      // exactly at the interval
  };
  ActivationPairing pairing;
  for (const auto& step : steps) {
    SCOPED_TRACE(step.At);
    const TrayEvent event = pairing.Activate(step.At, 500);
    EXPECT_EQ(event.What, step.Is);
    EXPECT_EQ(event.Button, TrayButton::Left);
  }
  // Another event between two activations breaks the pair.
  EXPECT_EQ(pairing.Activate(5000, 500).What, K::Click);
  pairing.Reset();
  EXPECT_EQ(pairing.Activate(5100, 500).What, K::Click);
}

TEST_F(TraySlotsTest, WithTheDispatcherTheTogglesClickIsUndoneOnceAcrossAPairedDoubleClick) {
  ActivationPairing pairing;
  for (const qint64 at : {1000, 1200}) dispatcher.Dispatch(pairing.Activate(at, 400));
  EXPECT_EQ(ran, QStringList({"PlayOrPauseAction", "PlayOrPauseAction", "RestoreAction"}));
}

TEST(TrayTipTest, AnAnnouncementHoldsOffStateTextsForItsTimeThenTheLatestComesBack) {
  QStringList pushed;
  TrayTip tip([&pushed](const QString& text) { pushed << text; });
  tip.SetTip("state 1");
  tip.SetTip("announced", TrayTip::kAnnouncementMs);
  EXPECT_TRUE(tip.NotifyIconTimer().isActive());
  EXPECT_EQ(tip.NotifyIconTimer().interval(), 1000);
  tip.SetTip("state 2");
  tip.SetTip("state 3");
  EXPECT_EQ(pushed, QStringList({"state 1", "announced"}));
  // A second announcement replaces the first and starts its time again.
  tip.SetTip("announced again", TrayTip::kAnnouncementMs);
  tip.NotifyIconTimerTimer();
  EXPECT_FALSE(tip.NotifyIconTimer().isActive());
  EXPECT_EQ(pushed, QStringList({"state 1", "announced", "announced again", "state 3"}));
  tip.SetTip("state 4");
  EXPECT_EQ(pushed.last(), "state 4");
}

}  // namespace
}  // namespace lorvo
