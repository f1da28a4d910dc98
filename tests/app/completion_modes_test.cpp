// What happens once when the track ends: the chosen mode is checked, shown on
// the mode pictures and announced; the end of the track stops playback and
// runs the mode's action once, and the mode is back to none.
#include "app/completion_modes.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QPixmap>

#include "input/action_catalogue.h"
#include "support/quiet_session_ui.h"

namespace lorvo {
namespace {

class CompletionModesTest : public ::testing::Test {
 protected:
  // The gate is opened and interactive mode set so Execute runs handlers. Each end action's
  // handler only records its name.
  CompletionModesTest() {
    actions.SetGateOpen(true);
    actions.SetInteractive(true);
    for (const char* name : {"ExitAction", "StandbyAction", "HibernateAction", "ShutdownAction", "LogoffAction"})
      actions.SetHandler(QLatin1String(name), [this](QAction* sender) { ran << sender->objectName(); });
  }
  bool Checked(const char* name) const { return actions.Find(QLatin1String(name))->isChecked(); }
  qint64 Picture(const char* name) const { return actions.Find(QLatin1String(name))->icon().cacheKey(); }

  ActionCatalogue actions;
  test::QuietSessionUi ui;
  int stops = 0;
  // The callback counts the stops that the end of a track asks for.
  CompletionModes modes{actions, ui, [this] { ++stops; }};
  QStringList ran;
};

TEST_F(CompletionModesTest, TheEndOfTheTrackStopsAndRunsTheModesActionOnce) {
  struct Case {
    const char* Choose;
    const char* Runs;
  };
  const Case cases[] = {{"CompModeExitAction", "ExitAction"},       {"CompModeStandbyAction", "StandbyAction"},
                        {"CompModeHibernateAction", "HibernateAction"}, {"CompModeShutdownAction", "ShutdownAction"},
                        {"CompModeLogoffAction", "LogoffAction"}};
  for (const Case& c : cases) {
    ran.clear();
    stops = 0;
    // ASSERT ends the test if an action name is not found or does not run.
    ASSERT_TRUE(actions.Execute(QLatin1String(c.Choose)));
    EXPECT_TRUE(Checked(c.Choose));
    // True means a mode was set and its action ran.
    EXPECT_TRUE(modes.CompleteTrack());
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(ran, QStringList{QLatin1String(c.Runs)});
    EXPECT_EQ(modes.Mode(), 0);
    EXPECT_TRUE(Checked("CompModeNoneAction"));
    // Once only: the next end goes to the play mode.
    EXPECT_FALSE(modes.CompleteTrack());
    EXPECT_EQ(ran.size(), 1);
  }
}

TEST_F(CompletionModesTest, TheChangeActionCyclesAndEachModeIsAnnounced) {
  std::vector<int> seen;
  // From none, CompletionModes::kCount presses visit modes 1 to 5 and wrap back to 0. Each press
  // shows the chosen mode action's tool tip as a message.
  for (int i = 0; i < CompletionModes::kCount; ++i) {
    actions.Execute(u"CompModeChangeAction");
    seen.push_back(modes.Mode());
  }
  EXPECT_EQ(seen, (std::vector{1, 2, 3, 4, 5, 0}));
  ASSERT_EQ(ui.messages.size(), 6);
  EXPECT_EQ(ui.messages[0], actions.Find(u"CompModeExitAction")->toolTip());
  EXPECT_EQ(ui.messages[5], actions.Find(u"CompModeNoneAction")->toolTip());
}

TEST_F(CompletionModesTest, ChoosingTheCurrentModeAgainSelectsNoneAndResettingForgetsIt) {
  actions.Execute(u"CompModeShutdownAction");
  // Choosing the checked mode a second time turns it off, back to none.
  actions.Execute(u"CompModeShutdownAction");
  EXPECT_EQ(modes.Mode(), 0);
  actions.Execute(u"CompModeLogoffAction");
  // Resetting forgets the chosen Logoff mode, so a later track end runs nothing.
  modes.ResetCompletionMode();
  EXPECT_EQ(modes.Mode(), 0);
  EXPECT_FALSE(modes.CompleteTrack());
  EXPECT_TRUE(ran.isEmpty());
}

TEST_F(CompletionModesTest, TheModePicturesFollowTheModeAndTheCombinedMenuShowsThePlayModeAtNone) {
  QPixmap red(8, 8), blue(8, 8), green(8, 8);
  red.fill(Qt::red);
  blue.fill(Qt::blue);
  green.fill(Qt::green);
  actions.Find(u"CompModeStandbyAction")->setIcon(QIcon(red));
  actions.Find(u"CompModeNoneAction")->setIcon(QIcon(blue));
  actions.Find(u"PlayModeMenuAction")->setIcon(QIcon(green));
  actions.Execute(u"CompModeStandbyAction");
  // Pictures are compared by icon cache key, so matching keys mean the same icon is shown.
  for (const char* name : {"CompModeChangeAction", "CompModeMenuAction", "PlayCompMenuAction"})
    EXPECT_EQ(Picture(name), Picture("CompModeStandbyAction")) << name;
  actions.Execute(u"CompModeNoneAction");
  EXPECT_EQ(Picture("CompModeChangeAction"), Picture("CompModeNoneAction"));
  // At none, the combined menu shows the play mode's picture instead of the none picture.
  EXPECT_EQ(Picture("PlayCompMenuAction"), Picture("PlayModeMenuAction"));
}

}  // namespace
}  // namespace lorvo
