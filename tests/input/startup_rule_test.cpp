/*
 * Tests the pure rules that decide what a triggered toggle or radio action selects. Each rule
 * depends on whether the trigger is interactive or part of start-up, which is interactive false.
 * ToggleState returns the new checked state. RadioSelection returns the value to select and, for
 * some families, the name of another action to execute instead. Each table row pins one case of a
 * family's rule.
 */
#include "input/startup_rule.h"

#include <gtest/gtest.h>

namespace lorvo {
namespace {

using enum ActionFamily;

// Full screen and the status bar are switched on during start-up whatever their current state.
// Zoom stretch and the two align actions invert in every case shown.
TEST(StartupRule, TogglesSwitchOnDuringStartUpAndInvertAfterwards) {
  struct Case {
    const char* name;
    bool interactive;
    bool current;
    bool expected;
  };
  const Case cases[] = {
      {"FullScreenAction", false, true, true},  // a restored full screen stays on
      {"FullScreenAction", false, false, true},
      {"FullScreenAction", true, true, false},  // a forwarded command toggles
      {"FullScreenAction", true, false, true},
      {"StatusBarAction", false, true, true},
      {"ZoomStretchAction", false, true, false},  // these always invert
      {"AlignListPanelAction", false, false, true},
      {"AlignCoolBarAction", false, true, false},
      {"AlignCoolBarAction", true, true, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ToggleState(QString::fromLatin1(c.name), c.interactive, c.current), c.expected)
        << c.name << " interactive " << c.interactive << " current " << c.current;
}

TEST(StartupRule, RadioFallbacks) {
  struct Case {
    ActionFamily family;
    bool interactive;
    int value;
    int current;
    int expected;
    const char* executeInstead;
  };
  // Selecting a value that is already current falls back to a family-specific value. For
  // PlayModes, 0 goes to 1, 1 and 2 go to 0, 3 and 6 go to 4, and 4 and 5 go to 3. A value that is
  // not current is selected as given. Zoom and Aspect name another action to run instead of
  // changing value.
  const Case cases[] = {
      {PlayModes, false, 3, 3, 3, nullptr},  // start-up selects its own value
      {PlayModes, true, 0, 0, 1, nullptr},
      {PlayModes, true, 1, 1, 0, nullptr},
      {PlayModes, true, 2, 2, 0, nullptr},
      {PlayModes, true, 3, 3, 4, nullptr},
      {PlayModes, true, 6, 6, 4, nullptr},
      {PlayModes, true, 4, 4, 3, nullptr},
      {PlayModes, true, 5, 5, 3, nullptr},
      {PlayModes, true, 4, 0, 4, nullptr},  // not current: its own value
      {CompletionModes, true, 4, 4, 0, nullptr},
      {CompletionModes, true, 0, 0, 0, nullptr},
      {SortModes, true, 0, 0, 2, nullptr},
      {SortModes, true, 3, 3, 0, nullptr},
      {SortModes, false, 2, 2, 2, nullptr},
      {Rates, true, 150, 150, 100, nullptr},
      {Rates, true, 100, 100, 100, nullptr},
      {Rates, true, 150, 100, 150, nullptr},
      {Rates, false, 150, 150, 150, nullptr},
      {Zoom, true, 200, 200, 200, "ZoomStretchAction"},
      {Zoom, false, 200, 200, 200, nullptr},
      {Aspect, true, 1, 1, 1, "AspectVideoAction"},
      {Aspect, true, 1, 2, 1, nullptr},
      {Balance, true, 10000, 10000, 0, nullptr},
      {ColorPresets, true, 1, 1, 255, nullptr},
      {Priority, true, 5, 5, 2, nullptr},
      {Focus, true, 2, 2, 0, nullptr},
      {VideoStartMode, false, 2, 2, 0, nullptr},  // even during start-up
      {VideoStartMode, true, 1, 1, 0, nullptr},
      {VideoStartMode, true, 1, 2, 1, nullptr},
      {Volume, true, 5000, 5000, 5000, nullptr},  // no fallback
  };
  for (const Case& c : cases) {
    const RadioChoice choice = RadioSelection(c.family, c.interactive, c.value, c.current);
    // The trace labels every failure with the row's inputs, because the table has no row names.
    SCOPED_TRACE(testing::Message() << "family " << static_cast<int>(c.family) << " interactive " << c.interactive
                                    << " value " << c.value << " current " << c.current);
    EXPECT_EQ(choice.Value, c.expected);
    // EXPECT_STREQ treats two null pointers as equal, so rows with no action to execute instead
    // pass.
    EXPECT_STREQ(choice.ExecuteInstead, c.executeInstead);
  }
}

}  // namespace
}  // namespace lorvo
