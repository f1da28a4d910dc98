/*
 * Tests the catalogue's ActionRepeater, which runs a skip action repeatedly from its action timer
 * while an automatic-seeking action is on. Executing an Auto action toggles repetition of its
 * paired skip, checks it in radio group 100 and switches continuous seek on in the RepeatTarget.
 * Each tick runs the skip through the catalogue with FromTimer set. A tick stops at the start, at
 * the selection start or, without a selection end, at the duration. A manual skip ends the
 * repetition, and another Auto action replaces it.
 */
#include "input/action_repeater.h"

#include <gtest/gtest.h>

#include <QAction>
#include <stdexcept>

#include "input/action_catalogue.h"
#include "input/repeat_target.h"
#include "support/wait_for.h"

namespace lorvo {
namespace {

// A RepeatTarget that answers from public fields, which tests set before a tick and read
// afterwards: continuous keeps the last SetContinuousSeek, and stateRefreshes counts refresh
// calls.
class FakePlayer : public RepeatTarget {
 public:
  int PositionMs() const override { return position; }
  int SelectionStartMs() const override { return selectionStart; }
  bool HasSelectionEnd() const override { return hasSelectionEnd; }
  int DurationMs() const override { return duration; }
  bool Playing() const override { return playing; }
  void SetContinuousSeek(bool on) override { continuous = on; }
  void RefreshStateDisplay() override { ++stateRefreshes; }

  // The defaults are a playing medium of 10000 ms, positioned halfway, with no selection.
  int position = 5000;
  int selectionStart = 0;
  bool hasSelectionEnd = false;
  int duration = 10000;
  bool playing = true;
  bool continuous = false;
  int stateRefreshes = 0;
};

// The player's skip handlers: each counts its runs and whether the timer ran it.
class ActionRepeaterTest : public testing::Test {
 protected:
  // Opens the gate so Execute runs, points the repeater at the fake player and gives all ten skips
  // a handler. That handler is also what enables each skip's Auto partner.
  void SetUp() override {
    catalogue_.SetGateOpen(true);
    catalogue_.Repeater().SetTarget(&player_);
    for (const char* skip : {"ForwardAction", "BackwardAction", "FrameForwardAction", "FrameBackwardAction",
                             "SlowForwardAction", "SlowBackwardAction", "MediumForwardAction",
                             "MediumBackwardAction", "FastForwardAction", "FastBackwardAction"})
      catalogue_.SetHandler(QLatin1String(skip), [this](QAction* sender) {
        runs_.append(sender->objectName());
        // FromTimer is read inside the handler, because it is true only while a tick is running
        // the skip.
        fromTimer_.append(repeater().FromTimer());
      });
  }
  ActionRepeater& repeater() { return catalogue_.Repeater(); }
  QAction* Action(const char* name) { return catalogue_.Find(QLatin1String(name)); }
  // Lists the checked members of radio group 100, which holds the Auto actions.
  QStringList CheckedAutoActions() {
    QStringList checked;
    for (int i = 0; i < catalogue_.Count(); ++i)
      if (catalogue_.Info(i).GroupIndex == 100 && catalogue_.At(i)->isChecked())
        checked.append(catalogue_.At(i)->objectName());
    return checked;
  }

  ActionCatalogue catalogue_;
  FakePlayer player_;
  QStringList runs_;
  QList<bool> fromTimer_;
};

// Executing an Auto action starts repeating its skip at 100 ms without running it yet. Executing
// it again stops the timer, turns continuous seek off, unchecks the action and refreshes the state
// display once.
TEST_F(ActionRepeaterTest, AutomaticSeekingIsAToggle) {
  EXPECT_TRUE(catalogue_.Execute(u"AutoMediumForwardAction"));
  EXPECT_EQ(repeater().RepeatingAction(), Action("MediumForwardAction"));
  EXPECT_TRUE(repeater().ActionTimer().isActive());
  EXPECT_EQ(repeater().ActionTimer().interval(), 100);
  EXPECT_TRUE(player_.continuous);
  EXPECT_EQ(CheckedAutoActions(), QStringList{"AutoMediumForwardAction"});
  EXPECT_TRUE(runs_.isEmpty());

  EXPECT_TRUE(catalogue_.Execute(u"AutoMediumForwardAction"));
  EXPECT_EQ(repeater().RepeatingAction(), nullptr);
  EXPECT_FALSE(repeater().ActionTimer().isActive());
  EXPECT_FALSE(player_.continuous);
  EXPECT_TRUE(CheckedAutoActions().isEmpty());
  EXPECT_EQ(player_.stateRefreshes, 1);
}

TEST_F(ActionRepeaterTest, AnotherAutomaticSeekingTakesOver) {
  catalogue_.Execute(u"AutoMediumForwardAction");
  catalogue_.Execute(u"AutoFastBackwardAction");
  EXPECT_EQ(repeater().RepeatingAction(), Action("FastBackwardAction"));
  EXPECT_EQ(CheckedAutoActions(), QStringList{"AutoFastBackwardAction"});
  EXPECT_TRUE(repeater().ActionTimer().isActive());
}

// The interval depends on the skip and on Playing(). AutoMediumBackward and AutoFastForward give
// 100 ms when stopped; AutoFrameForward and AutoSlowBackward give 200 ms when playing; AutoForward
// gives 100 ms playing; AutoBackward gives 200 ms stopped. Each case executes twice so the next
// starts with nothing repeating.
TEST_F(ActionRepeaterTest, IntervalsByPair) {
  struct Case {
    const char* autoAction;
    bool playing;
    int interval;
  };
  const Case cases[] = {
      {"AutoMediumBackwardAction", false, 100}, {"AutoFastForwardAction", false, 100},
      {"AutoFrameForwardAction", true, 200},    {"AutoSlowBackwardAction", true, 200},
      {"AutoForwardAction", true, 100},         {"AutoBackwardAction", false, 200},
  };
  for (const Case& c : cases) {
    player_.playing = c.playing;
    catalogue_.Execute(QLatin1String(c.autoAction));
    EXPECT_EQ(repeater().ActionTimer().interval(), c.interval) << c.autoAction;
    catalogue_.Execute(QLatin1String(c.autoAction));
  }
}

// ActionTimerTimer is the tick: calling it directly runs the skip with FromTimer true and clears
// the flag afterwards. A skip run by hand sees FromTimer false, ends the repetition and unchecks
// the Auto action.
TEST_F(ActionRepeaterTest, TicksRunTheSkipFromTheTimerAndAManualSkipStopsIt) {
  catalogue_.Execute(u"AutoMediumForwardAction");
  repeater().ActionTimerTimer();
  repeater().ActionTimerTimer();
  EXPECT_EQ(runs_, (QStringList{"MediumForwardAction", "MediumForwardAction"}));
  EXPECT_EQ(fromTimer_, (QList<bool>{true, true}));
  EXPECT_FALSE(repeater().FromTimer());
  EXPECT_EQ(repeater().RepeatingAction(), Action("MediumForwardAction"));

  EXPECT_TRUE(catalogue_.Execute(u"MediumForwardAction"));  // by hand
  EXPECT_EQ(fromTimer_.last(), false);
  EXPECT_EQ(repeater().RepeatingAction(), nullptr);
  EXPECT_FALSE(repeater().ActionTimer().isActive());
  EXPECT_TRUE(CheckedAutoActions().isEmpty());
}

// The real timer fires ticks once control reaches the event loop inside WaitFor.
TEST_F(ActionRepeaterTest, ActionTimerDrivesTheTicks) {
  catalogue_.Execute(u"AutoMediumForwardAction");
  EXPECT_TRUE(test::WaitFor([&] { return runs_.size() >= 2; }));
  EXPECT_EQ(fromTimer_.first(), true);
}

// A tick checks the end before running the skip. A backward skip stops at or before the selection
// start, for example 2000 or 1500 against 2000, or at 0, but 2001 goes on. A forward skip stops at
// 10000 unless a selection end exists. A stop runs no skip and refreshes once, and
// SetRepeatingAction(nullptr) resets between cases.
TEST_F(ActionRepeaterTest, EndConditions) {
  struct Case {
    const char* autoAction;
    int position;
    int selectionStart;
    bool hasSelectionEnd;
    bool stops;
  };
  const Case cases[] = {
      {"AutoMediumBackwardAction", 0, 0, false, true},
      {"AutoMediumBackwardAction", 1, 0, false, false},
      {"AutoSlowBackwardAction", 2000, 2000, false, true},  // at the selection start
      {"AutoSlowBackwardAction", 1500, 2000, false, true},
      {"AutoFrameBackwardAction", 2001, 2000, false, false},
      {"AutoMediumForwardAction", 10000, 0, false, true},  // reached the duration
      {"AutoMediumForwardAction", 9999, 0, false, false},
      {"AutoFastForwardAction", 10000, 0, true, false},  // the selection end takes over
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.autoAction);
    runs_.clear();
    player_.position = c.position;
    player_.selectionStart = c.selectionStart;
    player_.hasSelectionEnd = c.hasSelectionEnd;
    const int refreshes = player_.stateRefreshes;
    catalogue_.Execute(QLatin1String(c.autoAction));
    repeater().ActionTimerTimer();
    EXPECT_EQ(repeater().RepeatingAction() == nullptr, c.stops) << c.position;
    EXPECT_EQ(runs_.isEmpty(), c.stops);
    EXPECT_EQ(player_.stateRefreshes - refreshes, c.stops ? 1 : 0);
    repeater().SetRepeatingAction(nullptr);
  }
}

// A throwing skip handler lets the exception leave the tick, yet FromTimer is still reset, so a
// later manual run is not taken for a tick.
TEST_F(ActionRepeaterTest, FromTimerFlagIsClearedWhenTheHandlerFails) {
  catalogue_.SetHandler(u"FastForwardAction", [](QAction*) { throw std::runtime_error("failed"); });
  catalogue_.Execute(u"AutoFastForwardAction");
  EXPECT_THROW(repeater().ActionTimerTimer(), std::runtime_error);
  EXPECT_FALSE(repeater().FromTimer());
}

// Setting the action that is already repeating keeps the first 300 ms interval. Switching to
// PlayAction, which is not a Repeat skip, leaves continuous seek off and no Auto action checked,
// and the interval stays at 300.
TEST_F(ActionRepeaterTest, SettingTheSameActionAgainChangesNothing) {
  QAction* skip = Action("SlowForwardAction");
  repeater().SetRepeatingAction(skip, 300);
  repeater().SetRepeatingAction(skip, 50);
  EXPECT_EQ(repeater().ActionTimer().interval(), 300);
  repeater().SetRepeatingAction(Action("PlayAction"));  // not a skip: no continuous seeking
  EXPECT_FALSE(player_.continuous);
  EXPECT_TRUE(CheckedAutoActions().isEmpty());
  EXPECT_EQ(repeater().ActionTimer().interval(), 300);
}

}  // namespace
}  // namespace lorvo
