/*
 * Tests the action catalogue, which builds one QAction per table entry and routes every trigger
 * through Execute. Execute runs an action only when the gate is open, the action is enabled and a
 * handler is set. Setting a handler enables its action, and SetEnabled can still switch it off.
 * Handlers are set either per name or per family, and a family handler also receives the sender's
 * value. Checked state is left to handlers, while radio groups stay exclusive; ToggleState and
 * RadioSelection answer differently once SetInteractive(true) is called, and ExitAction closes
 * through a one-millisecond quit timer.
 */
#include "input/action_catalogue.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include <QAction>

#include "support/wait_for.h"

namespace lorvo {
namespace {

// Action records a failure naming the missing action with EXPECT rather than ASSERT, because
// gtest's ASSERT macros can only be used in functions returning void.
class ActionCatalogueTest : public testing::Test {
 protected:
  QAction* Action(const char* name) {
    QAction* action = catalogue_.Find(QLatin1String(name));
    EXPECT_NE(action, nullptr) << name;
    return action;
  }

  ActionCatalogue catalogue_;
};

// Entry i of the table becomes At(i), taking its object name, caption, hint and checkability from
// that entry, and IndexOf is the inverse. An action is checkable if its kind is Check or it sits
// in a radio group (nonzero GroupIndex). That is why FocusListBoxAction, a group-600 member whose
// kind is not Check, is still checkable.
TEST_F(ActionCatalogueTest, OneQActionPerEntryInCatalogueOrder) {
  ASSERT_EQ(catalogue_.Count(), 386);
  for (int i = 0; i < catalogue_.Count(); ++i) {
    const ActionInfo& info = catalogue_.Info(i);
    QAction* action = catalogue_.At(i);
    EXPECT_EQ(action->objectName(), QLatin1String(info.Name));
    EXPECT_EQ(action->text(), ActionCaption(info));
    EXPECT_EQ(action->statusTip(), ActionHint(info));
    EXPECT_EQ(action->isCheckable(), info.Tag == ActionKind::Check || info.GroupIndex != 0) << info.Name;
    EXPECT_EQ(catalogue_.IndexOf(action), i);
  }
  // At checks both bounds, so -1 and Count() give null instead of reading outside the list.
  EXPECT_EQ(catalogue_.At(-1), nullptr);
  EXPECT_EQ(catalogue_.At(386), nullptr);
  EXPECT_TRUE(Action("FocusListBoxAction")->isCheckable());
  EXPECT_FALSE(Action("PlayOrPauseAction")->isCheckable());
}

// Find folds case but needs the whole name, suffix included; 31 is PlayOrPauseAction's index. Only
// the table's own spelling PriorityAboveNomalAction is found, the spelling with an r is not, and
// an empty name finds nothing.
TEST_F(ActionCatalogueTest, FindIgnoresCase) {
  EXPECT_EQ(catalogue_.Find(u"playorpauseaction"), catalogue_.At(31));
  EXPECT_EQ(catalogue_.Find(u"PLAYORPAUSEACTION"), catalogue_.At(31));
  EXPECT_EQ(catalogue_.Find(u"priorityABOVEnomalaction")->objectName(), QLatin1String("PriorityAboveNomalAction"));
  EXPECT_EQ(catalogue_.Find(u"PriorityAboveNormalAction"), nullptr);
  EXPECT_EQ(catalogue_.Find(u"PlayOrPause"), nullptr);
  EXPECT_EQ(catalogue_.Find(u""), nullptr);
}

// Execute needs an open gate, an enabled action and a handler together. It accepts a name as well
// as an action, and returns false for a name that is no action or for a null action.
TEST_F(ActionCatalogueTest, ExecuteRunsOnlyEnabledActionsThroughTheOpenGate) {
  QAction* play = Action("PlayOrPauseAction");
  // No handler: disabled, never a silent no-op.
  catalogue_.SetGateOpen(true);
  EXPECT_FALSE(play->isEnabled());
  EXPECT_FALSE(catalogue_.Execute(play));

  QList<QAction*> senders;
  // Handler names fold case like Find does, so the lower-case name binds to PlayOrPauseAction; the
  // handler receives the triggering action as sender.
  catalogue_.SetHandler(u"playorpauseaction", [&](QAction* sender) { senders.append(sender); });
  EXPECT_TRUE(play->isEnabled());
  catalogue_.SetGateOpen(false);
  EXPECT_FALSE(catalogue_.Execute(play));
  EXPECT_TRUE(senders.isEmpty());

  catalogue_.SetGateOpen(true);
  EXPECT_TRUE(catalogue_.Execute(u"PlayOrPauseAction"));
  EXPECT_EQ(senders, QList<QAction*>{play});

  catalogue_.SetEnabled(play, false);
  EXPECT_FALSE(catalogue_.Execute(play));
  catalogue_.SetEnabled(play, true);
  EXPECT_TRUE(catalogue_.Execute(play));
  EXPECT_EQ(senders.size(), 2);

  EXPECT_FALSE(catalogue_.Execute(u"NoSuchAction"));
  EXPECT_FALSE(catalogue_.Execute(static_cast<QAction*>(nullptr)));

  // An empty handler makes Execute fail again without running the old one, so the count stays at
  // 2.
  catalogue_.SetHandler(u"PlayOrPauseAction", {});
  EXPECT_FALSE(catalogue_.Execute(play));
  EXPECT_EQ(senders.size(), 2);
}

// A handler under a misspelt name would leave its action disabled without a
// word: the catalogue refuses it, and the action keeps what it had.
TEST_F(ActionCatalogueTest, AHandlerForANameThatIsNoActionIsRefused) {
  int runs = 0;
  catalogue_.SetHandler(u"PlayOrPauseAction", [&](QAction*) { ++runs; });
  // Near misses, a name without the Action suffix, an unknown name and the empty name all throw
  // std::invalid_argument, for a real handler and for an empty one alike; the handler set before
  // them still runs afterwards.
  for (const char* name : {"PlayOrPauseActoin", "PlayOrPause", "NoSuchAction", ""}) {
    EXPECT_THROW(catalogue_.SetHandler(QLatin1String(name), [](QAction*) {}), std::invalid_argument) << name;
    EXPECT_THROW(catalogue_.SetHandler(QLatin1String(name), {}), std::invalid_argument) << name;
  }
  catalogue_.SetGateOpen(true);
  EXPECT_TRUE(catalogue_.Execute(u"PlayOrPauseAction"));
  EXPECT_EQ(runs, 1);
}

// A QAction's trigger is wired to Execute, so a closed gate swallows it. The catalogue never flips
// the check by itself: after the first handler runs, FullScreenAction stays unchecked.
TEST_F(ActionCatalogueTest, MenuTriggersGoThroughExecuteAndLeaveTheCheckToTheHandler) {
  QAction* fullScreen = Action("FullScreenAction");
  int runs = 0;
  catalogue_.SetHandler(u"FullScreenAction", [&](QAction*) { ++runs; });
  fullScreen->trigger();  // gate closed: swallowed
  EXPECT_EQ(runs, 0);
  catalogue_.SetGateOpen(true);
  fullScreen->trigger();
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(fullScreen->isChecked());

  // ToggleState(sender, current) gives the state to set. Before SetInteractive(true) it gives true
  // whatever the current state, so repeated start-up triggers leave the action on; once
  // interactive it gives the inverse.
  catalogue_.SetHandler(u"FullScreenAction", [&](QAction* sender) {
    catalogue_.SetChecked(sender, catalogue_.ToggleState(sender, sender->isChecked()));
  });
  fullScreen->trigger();
  EXPECT_TRUE(fullScreen->isChecked());  // start-up: switches on
  fullScreen->trigger();
  EXPECT_TRUE(fullScreen->isChecked());
  catalogue_.SetInteractive(true);
  fullScreen->trigger();
  EXPECT_FALSE(fullScreen->isChecked());  // afterwards: inverts
}

// Checking a member unchecks only the others with the same GroupIndex. Rate150 and Rate100 share
// group 200, while StayOnTopAction, a Check action in no group, keeps its check. Unchecking the
// checked member leaves the group with none checked.
TEST_F(ActionCatalogueTest, RadioGroupsAreExclusive) {
  catalogue_.SetChecked(Action("Rate150Action"), true);
  catalogue_.SetChecked(Action("StayOnTopAction"), true);
  catalogue_.SetChecked(Action("Rate100Action"), true);
  EXPECT_FALSE(Action("Rate150Action")->isChecked());
  EXPECT_TRUE(Action("Rate100Action")->isChecked());
  EXPECT_TRUE(Action("StayOnTopAction")->isChecked());
  catalogue_.SetChecked(Action("Rate100Action"), false);
  EXPECT_FALSE(Action("Rate100Action")->isChecked());
}

// A family handler gets the sender and that sender's value in the family: CompModeStandby gives 2,
// CompModeShutdown 4 and SortShuffle 1. Rate150Action fails because no Rates handler is set here.
TEST_F(ActionCatalogueTest, FamilyHandlersGetTheSendersValue) {
  catalogue_.SetGateOpen(true);
  QList<std::optional<int>> values;
  catalogue_.SetHandler(ActionFamily::CompletionModes,
                        [&](QAction*, std::optional<int> value) { values.append(value); });
  catalogue_.SetHandler(ActionFamily::SortModes, [&](QAction*, std::optional<int> value) { values.append(value); });
  EXPECT_TRUE(catalogue_.Execute(u"CompModeStandbyAction"));
  EXPECT_TRUE(catalogue_.Execute(u"CompModeShutdownAction"));
  EXPECT_TRUE(catalogue_.Execute(u"SortShuffleAction"));
  EXPECT_FALSE(catalogue_.Execute(u"Rate150Action"));  // its family has no handler
  EXPECT_EQ(values, (QList<std::optional<int>>{2, 4, 1}));

  // An action outside a family gets that family's fallback: 100 for Rates, kAspectCustom for
  // Aspect and 255 for SeekSlots. Volume has no fallback and gives nullopt, while a real member
  // such as Volume70Action gives its own value, 7000.
  QAction* stranger = Action("PlayAction");
  EXPECT_EQ(catalogue_.FamilyValue(ActionFamily::Rates, stranger), 100);
  EXPECT_EQ(catalogue_.FamilyValue(ActionFamily::Aspect, stranger), kAspectCustom);
  EXPECT_EQ(catalogue_.FamilyValue(ActionFamily::SeekSlots, stranger), 255);
  EXPECT_EQ(catalogue_.FamilyValue(ActionFamily::Volume, stranger), std::nullopt);
  EXPECT_EQ(catalogue_.FamilyValue(ActionFamily::Volume, Action("Volume70Action")), 7000);
  EXPECT_EQ(catalogue_.FamilyValue(ActionFamily::OptionPages, Action("OptionAction")), kLastOptionPage);
  EXPECT_EQ(catalogue_.FamilyValue(ActionFamily::Priority, Action("PriorityAboveNomalAction")), 3);
}

// During start-up, RadioSelection passes the given value through (150 stays 150). Once
// interactive, Rate150 with 150 gives 100, and Zoom200 gives a selection whose ExecuteInstead
// names ZoomStretchAction.
TEST_F(ActionCatalogueTest, RadioSelectionFollowsTheInteractiveFlag) {
  QAction* rate = Action("Rate150Action");
  EXPECT_EQ(catalogue_.RadioSelection(ActionFamily::Rates, rate, 150).Value, 150);
  catalogue_.SetInteractive(true);
  EXPECT_EQ(catalogue_.RadioSelection(ActionFamily::Rates, rate, 150).Value, 100);
  EXPECT_EQ(catalogue_.RadioSelection(ActionFamily::Rates, Action("Rate100Action"), 100).Value, 100);
  EXPECT_STREQ(catalogue_.RadioSelection(ActionFamily::Zoom, Action("Zoom200Action"), 200).ExecuteInstead,
               "ZoomStretchAction");
}

// ExitAction is enabled only once a close function is set. Execute starts the one-millisecond quit
// timer instead of calling the close function, and a second Execute restarts that same timer, so
// the function runs once after control reaches the event loop.
TEST_F(ActionCatalogueTest, ExitClosesThroughQuitTimerAfterTheCallerReturns) {
  QAction* exit = Action("ExitAction");
  catalogue_.SetGateOpen(true);
  EXPECT_FALSE(exit->isEnabled());  // nothing to close yet
  EXPECT_FALSE(catalogue_.Execute(exit));

  int closes = 0;
  catalogue_.SetCloseFunction([&] { ++closes; });
  EXPECT_TRUE(exit->isEnabled());
  EXPECT_TRUE(catalogue_.Execute(exit));
  EXPECT_TRUE(catalogue_.Execute(exit));  // restarts the same timer
  EXPECT_EQ(closes, 0);
  EXPECT_TRUE(catalogue_.QuitTimer().isActive());
  EXPECT_EQ(catalogue_.QuitTimer().interval(), 1);
  EXPECT_TRUE(test::WaitFor([&] { return closes > 0; }));
  EXPECT_FALSE(catalogue_.QuitTimer().isActive());
  // A wait on a condition that never holds lets further events run, and the count still stays 1.
  test::WaitFor([] { return false; }, 20);
  EXPECT_EQ(closes, 1);
}

// An Auto action is enabled only once its paired skip has a handler. AutoMediumForwardAction turns
// on with MediumForwardAction's handler, while AutoFastForwardAction stays off because
// FastForwardAction has none.
TEST_F(ActionCatalogueTest, AutomaticSeekingIsOfferedOnceItsSkipCanRun) {
  QAction* autoForward = Action("AutoMediumForwardAction");
  EXPECT_FALSE(autoForward->isEnabled());
  catalogue_.SetHandler(u"MediumForwardAction", [](QAction*) {});
  EXPECT_TRUE(autoForward->isEnabled());
  EXPECT_FALSE(Action("AutoFastForwardAction")->isEnabled());
}

}  // namespace
}  // namespace lorvo
