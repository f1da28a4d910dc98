/*
 * Checks MediaCommandAction and MediaCommandOfKey. MediaCommandAction maps a media command number
 * and the MultiMediaKeyMode setting to a catalogue action name or null. MediaCommandOfKey maps Qt
 * key codes to those command numbers, with 0 for any other key.
 */
#include "input/media_keys.h"

#include <gtest/gtest.h>

#include <QString>

#include "input/action_catalogue.h"

namespace lorvo {
namespace {

// A null result becomes an empty string, so "" in the table means no action.
QString ActionOf(int command, MultiMediaKeyMode mode) { return QLatin1String(MediaCommandAction(command, mode)); }

TEST(MediaKeys, TheSettingDecidesWhichCommandsAreHandled) {
  using enum MultiMediaKeyMode;
  struct Case {
    int Command;
    const char* All;           // MultiMediaKey 1
    const char* AllButVolume;  // MultiMediaKey 2
  };
  // Under AllButVolume only commands 8, 9 and 10 lose their action; every other command matches
  // All. Commands 0 and 53 have no action in either mode.
  const Case cases[] = {
      {1, "PreviousHistoryAction", "PreviousHistoryAction"},
      {7, "Track0Action", "Track0Action"},
      {8, "MuteChangeAction", ""},
      {9, "VolumeDownAction", ""},
      {10, "VolumeUpAction", ""},
      {14, "PlayOrPauseAction", "PlayOrPauseAction"},
      {31, "ExitAction", "ExitAction"},
      {46, "PlayAction", "PlayAction"},
      {47, "PauseAction", "PauseAction"},
      {52, "NextDirectoryAction", "NextDirectoryAction"},
      {4, "", ""},  // browser stop is not in the table
      {0, "", ""},
      {53, "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ActionOf(c.Command, All), QLatin1String(c.All)) << c.Command;
    EXPECT_EQ(ActionOf(c.Command, AllButVolume), QLatin1String(c.AllButVolume)) << c.Command;
    // Mode None yields null for every command, including those that All handles.
    EXPECT_EQ(MediaCommandAction(c.Command, None), nullptr) << c.Command;
  }
}

TEST(MediaKeys, EveryCommandNamesAnActionOfTheCatalogue) {
  ActionCatalogue catalogue;
  int handled = 0;
  // Scans commands 0 to 63 and requires every non-null name to exist in the catalogue. Fixing the
  // count at 27 makes any added or dropped mapping fail.
  for (int command = 0; command < 64; ++command)
    if (const char* action = MediaCommandAction(command, MultiMediaKeyMode::All)) {
      EXPECT_NE(catalogue.Find(QLatin1String(action)), nullptr) << action;
      ++handled;
    }
  EXPECT_EQ(handled, 27);
}

TEST(MediaKeys, QtKeysToCommands) {
  EXPECT_EQ(MediaCommandOfKey(Qt::Key_MediaTogglePlayPause), 14);
  EXPECT_EQ(MediaCommandOfKey(Qt::Key_MediaPlay), 14);  // the Linux play key toggles
  EXPECT_EQ(MediaCommandOfKey(Qt::Key_MediaPause), 47);
  EXPECT_EQ(MediaCommandOfKey(Qt::Key_VolumeUp), 10);
  EXPECT_EQ(MediaCommandOfKey(Qt::Key_Back), 1);
  EXPECT_EQ(MediaCommandOfKey(Qt::Key_AudioForward), 49);
  EXPECT_EQ(MediaCommandOfKey(Qt::Key_ChannelDown), 52);
  // A key that is no media key gives command 0, which MediaCommandAction maps to no action.
  EXPECT_EQ(MediaCommandOfKey(Qt::Key_Space), 0);
}

}  // namespace
}  // namespace lorvo
