#pragma once
// The next language: which streams StreamChangeAction enables or disables,
// decided from the streams as they are before it acts.
#include <span>
#include <vector>

namespace lorvo {

struct StreamState {
  int Group = -1;
  int Locale = 0;
  bool Enabled = false;
};

struct StreamSwitch {
  int Index = 0;
  bool Enable = false;
  friend bool operator==(const StreamSwitch&, const StreamSwitch&) = default;
};

struct StreamSwitches {
  std::vector<StreamSwitch> Switches;  // in this order
  int Announced = -1;                   // the stream whose name is announced; -1 none
  friend bool operator==(const StreamSwitches&, const StreamSwitches&) = default;
};

// With every stream enabled, all of them go off. Otherwise the group of the
// first disabled stream moves on to its next disabled stream (after the
// enabled one, else its first), and the streams of other groups in that
// stream's locale follow it: the subtitles take the language of the audio.
StreamSwitches NextLanguage(std::span<const StreamState> streams);

}  // namespace lorvo
