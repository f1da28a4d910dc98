#pragma once
// Which track plays next: at the end of a track by the play mode, on next,
// previous, random and the numbered track actions, and walking back and
// forth through the play history.
#include <QObject>
#include <cstdint>
#include <functional>

#include "playlist/track_player.h"

namespace lorvo {

class CompletionMode;
class PlayHistory;
class PlayList;
class PlaybackControl;
class RandomTrack;
class TrackPlayer;

// The codes of PlayMode.
enum PlayModeCode : uint8_t {
  kPlayModeTrack = 0,
  kPlayModeTrackRepeat = 1,
  kPlayModeTrackExit = 2,
  kPlayModeList = 3,
  kPlayModeListRepeat = 4,
  kPlayModeListExit = 5,
  kPlayModeRandom = 6,
};
inline constexpr int kPlayModeCount = 7;
// Next, previous and random try this many entries before giving up.
inline constexpr int kStepAttempts = 10;

class PlayOrder : public QObject {
  Q_OBJECT

 public:
  // `quit` closes the program through the normal close and save (the quit
  // timer). PlayMode, ResumeMode and ForcePlay are the play list's settings.
  PlayOrder(PlayList& list, PlayHistory& history, TrackPlayer& player, PlaybackControl& control,
            CompletionMode& completion, RandomTrack& draw, std::function<void()> quit, QObject* parent = nullptr);

  uint8_t PlayMode() const;
  // Stores a mode (codes outside 0..6 are ignored) and sets the completion
  // mode back to none.
  void SetPlayMode(int code);
  // PlayModeChangeAction: the next code, after 6 back to 0.
  void PlayModeChange();

  // The end of the track; `force` moves on whatever the track's state.
  // True when handled.
  bool EndOfTrack(bool force);
  // True when a track opened.
  bool StepNext(int attempts, bool wrap);
  bool StepPrevious(int attempts, bool wrap);
  bool StepRandom(int attempts);
  // The entry random play would open next.
  int RandomEntry();

  void HistoryBack(bool restore, bool forcePlay);
  void HistoryForward(bool restore, bool forcePlay);
  void OpenHistoryEntry(int index, bool restore, bool forcePlay, OpenMode mode = OpenMode::Normal);

  // The actions.
  void Next();
  void Previous();
  void Random();
  // The first track of a list nothing has played from yet: a random one
  // under random play.
  void PlayFirst();
  // Track0Action ... Track9Action, and items of the track menu.
  bool PlayTrackAction(int index);
  void PreviousHistory();
  void NextHistory();
  // A history menu item: opens the entry, restoring it unless ResumeMode is 0.
  void OpenHistoryMenuEntry(int index);
  // A track menu item: the current entry plays or pauses, any other plays.
  void TrackMenuClick(int index);

  // The player reports the next track open: moving on by itself is over.
  void TrackOpened();

 signals:
  // Refresh which play mode action is chosen and show the mode.
  void PlayModeChanged(int code);

 private:
  struct ModeStep;
  static const ModeStep kModeSteps[kPlayModeCount];

  // Up to `steps` entries in `direction` (+1 or -1), stopping at the first that opens.
  bool Walk(int steps, bool wrap, int direction);
  void StopTrack();
  void StopAndQuit();
  void RepeatTrack();
  void NextInList();
  void NextInListThenQuit();
  void NextWrapping();
  void NextRandom();
  void AutoAdvance();

  PlayList& list_;
  PlayHistory& history_;
  TrackPlayer& player_;
  PlaybackControl& control_;
  CompletionMode& completion_;
  RandomTrack& draw_;
  std::function<void()> quit_;
};

}  // namespace lorvo
