#pragma once
// Turns a list of argument tokens into work for the player: tracks to open or
// add with their options. Used for the process's own arguments, for the
// arguments handed over by a later start, and for registration-only runs.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

#include "playlist/track_text.h"

namespace lorvo {

// The play list as the command line sees it. Tracks arrive decoded, as the
// command line read them.
class CommandTarget {
 public:
  virtual ~CommandTarget() = default;
  virtual int TrackCount() const = 0;
  // Appends what the tracks expand to; the index of the first added entry or -1.
  virtual int AddTracks(const QList<TFileInfo>& tracks) = 0;
  virtual bool PlayTrack(int index) = 0;
  virtual bool OpenTrack(const TFileInfo& track) = 0;
  virtual void OpenListAndPlay(const QList<TFileInfo>& tracks) = 0;
  // Selects entries first..last in the list view.
  virtual void SelectTracks(int first, int last) = 0;
};

// The switches for playback, positions, selections, actions and registration.
// One call: Begin(), Take() for each further switch in order, then Finish()
// once (not when opening the tracks failed).
class FurtherSwitches {
 public:
  virtual ~FurtherSwitches() = default;
  // Forgets whatever a call that ended in an error left behind.
  virtual void Begin() {}
  // Returns true when the switch consumed the token after it.
  virtual bool Take(const QString& token, const QString& next) = 0;
  // The deferred work: queued actions, then the selection, then the seek.
  virtual void Finish() = 0;
};

struct CommandLineResult {
  bool NewGiven = false;  // "/New": the saved play list is not restored
};

class CommandLineProcessor {
 public:
  // `resumeMode` is the live setting, restored after every call.
  CommandLineProcessor(CommandTarget& target, FurtherSwitches& switches, uint8_t& resumeMode,
                       std::function<bool()> forceForeground);

  // Relative names resolve against `baseFolder`: the working folder of the
  // process that was started with these arguments.
  CommandLineResult ProcessCommandLine(const QStringList& tokens, bool frontOnReplace, const QString& baseFolder);

  // A track argument made whole: disk letter case, shortcuts, absolute names.
  static TFileInfo NormaliseTrackArgument(const QString& token, const QString& baseFolder);
  // A token beginning with "/" is a track, not a switch, when it holds a second
  // "/" or names an existing file or folder.
  static bool IsSwitch(const QString& token);

 private:
  CommandTarget& target_;
  FurtherSwitches& switches_;
  uint8_t& resumeMode_;
  std::function<bool()> forceForeground_;
};

}  // namespace lorvo
