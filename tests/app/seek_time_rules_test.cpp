#include "app/seek_time_rules.h"

#include <gtest/gtest.h>

namespace lorvo {
namespace {

TEST(SeekTimeRulesTest, TheWheelStepsTheShownModesRoundAndLeavesTheOthers) {
  struct Case {
    uint8_t mode;
    int notches;
    uint8_t expected;
  };
  const Case cases[] = {
      {2, 1, 3}, {4, 1, 1}, {1, -1, 4}, {3, -1, 2},  // one notch each way, round at both ends
      {1, 6, 3}, {2, -9, 1},                         // a burst of notches
      {2, 0, 2},                                     // nothing turned
      {0, 1, 0}, {0, -1, 0},                         // a hidden panel takes no wheel
      {7, 1, 7},                                     // an unknown mode is left as read
  };
  for (const Case& c : cases)
    EXPECT_EQ(WheeledTimeMode(c.mode, c.notches), c.expected) << int(c.mode) << " by " << c.notches;
}

TEST(SeekTimeRulesTest, TicksFollowTheStyleAndTheSelection) {
  struct Case {
    uint8_t style;
    bool selection;
    bool shown;
  };
  const Case cases[] = {{0, false, false}, {0, true, false}, {1, false, true}, {1, true, true},
                        {2, false, false}, {2, true, true},  {3, true, false}};
  for (const Case& c : cases)
    EXPECT_EQ(SeekTicksShown(c.style, c.selection), c.shown) << int(c.style) << " " << c.selection;
}

}  // namespace
}  // namespace lorvo
