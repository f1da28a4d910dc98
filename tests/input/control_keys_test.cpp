/*
 * Checks two key mappers for controls. SeekBarKeyStep turns Up or Down on the seek bar into a step
 * whose size grows with the track's duration. FolderBoxKeyAction names the catalogue action for Up
 * or Down in the folder box, and gives null for any other key.
 */
#include "input/control_keys.h"

#include <gtest/gtest.h>

#include <QString>

#include "input/virtual_keys.h"

namespace lorvo {
namespace {

TEST(ControlKeys, SeekBarStepsGrowWithTheTrack) {
  struct Case {
    uint16_t Code;
    int DurationMs;
    int Direction;
    bool OneFrame;
    int Ms;
  };
  // Each duration band is tried at both of its edges. Durations under 1000 ms, including a
  // negative one, step one frame with 0 ms. From 1000 to 59999 the step is 500 ms, from 60000 to
  // 3599999 it is 15000 ms, and from 3600000 on it is 30000 ms. Down gives +1 and Up gives -1.
  const Case cases[] = {
      {vk::Down, 0, 1, true, 0},          {vk::Down, 999, 1, true, 0},
      {vk::Up, 1000, -1, false, 500},     {vk::Up, 59999, -1, false, 500},
      {vk::Down, 60000, 1, false, 15000}, {vk::Down, 3599999, 1, false, 15000},
      {vk::Up, 3600000, -1, false, 30000}, {vk::Down, -5, 1, true, 0},  // a failed track
      {vk::Left, 60000, 0, false, 0},
  };
  for (const Case& c : cases) {
    const SeekBarStep step = SeekBarKeyStep(c.Code, c.DurationMs);
    EXPECT_EQ(step.Direction, c.Direction) << c.DurationMs;
    // A key that is neither Up nor Down gives Direction 0, so its other fields are not checked.
    if (c.Direction == 0) continue;
    EXPECT_EQ(step.OneFrame, c.OneFrame) << c.DurationMs;
    EXPECT_EQ(step.Ms, c.Ms) << c.DurationMs;
  }
}

TEST(ControlKeys, FolderBoxUpAndDownMoveThroughFolders) {
  EXPECT_EQ(QLatin1String(FolderBoxKeyAction(vk::Up)), QLatin1String("PreviousDirectoryAction"));
  EXPECT_EQ(QLatin1String(FolderBoxKeyAction(vk::Down)), QLatin1String("NextDirectoryAction"));
  EXPECT_EQ(FolderBoxKeyAction(vk::Left), nullptr);
  EXPECT_EQ(FolderBoxKeyAction(0), nullptr);
}

}  // namespace
}  // namespace lorvo
