/*
 * Decides what plays when a track ends and on the navigation actions, working through the
 * PlayList, PlayHistory, player and control interfaces. EndOfTrack picks a step from a table
 * indexed by play mode, and uses a single-track variant when the list has at most one entry. Next,
 * previous and random try up to kStepAttempts entries, stopping at the first PlayTrack that
 * succeeds. History navigation opens an entry with list settings overridden for that open and
 * recording suspended, then moves the history index.
 */
#include "playlist/play_order.h"

#include <QScopedValueRollback>
#include <algorithm>

#include "core/path_rules.h"
#include "playlist/completion_mode.h"
#include "playlist/history/play_history.h"
#include "playlist/play_list.h"
#include "playlist/playback_control.h"
#include "playlist/random_choice.h"
#include "playlist/track_player.h"

namespace lorvo {

// For example, list repeat (4) on a one-entry list runs as track repeat (1).
struct PlayOrder::ModeStep {
  uint8_t singleEntryMode;  // the mode that stands in when the list has at most one entry
  void (PlayOrder::*run)();
};

// Rows must follow the PlayModeCode values, since EndOfTrack indexes the table by code.
const PlayOrder::ModeStep PlayOrder::kModeSteps[kPlayModeCount] = {
    {kPlayModeTrack, &PlayOrder::StopTrack},
    {kPlayModeTrackRepeat, &PlayOrder::RepeatTrack},
    {kPlayModeTrackExit, &PlayOrder::StopAndQuit},
    {kPlayModeTrack, &PlayOrder::NextInList},
    {kPlayModeTrackRepeat, &PlayOrder::NextWrapping},
    {kPlayModeTrackExit, &PlayOrder::NextInListThenQuit},
    {kPlayModeTrack, &PlayOrder::NextRandom},
};

PlayOrder::PlayOrder(PlayList& list, PlayHistory& history, TrackPlayer& player, PlaybackControl& control,
                     CompletionMode& completion, RandomTrack& draw, std::function<void()> quit, QObject* parent)
    : QObject(parent),
      list_(list),
      history_(history),
      player_(player),
      control_(control),
      completion_(completion),
      draw_(draw),
      quit_(std::move(quit)) {}

uint8_t PlayOrder::PlayMode() const { return list_.Settings().PlayMode; }

void PlayOrder::SetPlayMode(int code) {
  // The current code is ignored too, so neither the completion reset nor the signal happens.
  if (code < 0 || code >= kPlayModeCount || code == PlayMode()) return;
  list_.Settings().PlayMode = static_cast<uint8_t>(code);
  completion_.ResetCompletionMode();
  emit PlayModeChanged(code);
}

// From 6 the next code is 0.
void PlayOrder::PlayModeChange() { SetPlayMode((PlayMode() + 1) % kPlayModeCount); }

bool PlayOrder::EndOfTrack(bool force) {
  // Without force, an unknown length, a dragged seek bar or a repeating selection leaves the end
  // unhandled.
  if (!force && (control_.PlayLength() <= 0 || control_.SeekBarDragging() || control_.RepeatsSelection())) return false;
  // A pending completion mode takes precedence over the play mode.
  if (completion_.CompleteTrack()) return true;
  // A stored mode outside the table plays as the default, the list.
  const int mode = PlayMode() < kPlayModeCount ? int{PlayMode()} : int{kPlayModeList};
  // For example, mode 5 on a one-entry list runs StopAndQuit, the step of mode 2.
  const ModeStep& step = kModeSteps[list_.TrackCount() <= 1 ? kModeSteps[mode].singleEntryMode : mode];
  (this->*step.run)();
  return true;
}

void PlayOrder::StopTrack() { control_.StopAtSelectionStart(); }

void PlayOrder::StopAndQuit() {
  control_.StopAtSelectionStart();
  quit_();
}

void PlayOrder::RepeatTrack() { control_.SeekToSelectionStart(); }

void PlayOrder::AutoAdvance() { history_.SetAutoAdvanced(true); }

void PlayOrder::NextInList() {
  AutoAdvance();
  StepNext(kStepAttempts, false);
}

void PlayOrder::NextInListThenQuit() {
  NextInList();
  // The quit happens only when the walk left nothing current and nothing loaded.
  if (list_.PlayIndex() == -1 && !player_.IsMediaLoaded()) quit_();
}

void PlayOrder::NextWrapping() {
  AutoAdvance();
  StepNext(kStepAttempts, true);
}

void PlayOrder::NextRandom() {
  AutoAdvance();
  StepRandom(kStepAttempts);
}

bool PlayOrder::Walk(int steps, bool wrap, int direction) {
  const int count = list_.TrackCount();
  for (int i = 0; i < steps; ++i) {
    const int current = list_.PlayIndex();
    // Without wrap the walk ends at the end of the list: nothing is current.
    if (!wrap && (direction > 0 ? current >= count - 1 : current <= 0)) {
      list_.CloseTrack();
      return false;
    }
    int index = current + direction;
    // With wrap, stepping back from 0 goes to count-1 and stepping forward from count-1 goes to 0.
    if (index < 0) index = count - 1;
    if (index >= count) index = 0;
    if (list_.PlayTrack(index)) return true;
  }
  return false;
}

bool PlayOrder::StepNext(int attempts, bool wrap) {
  const int count = list_.TrackCount();
  // With wrap, at most count-1 other entries are tried. Example without wrap: count 5 at PlayIndex
  // 3 allows 2 steps, trying entry 4 and then closing at the end.
  return Walk(std::min(wrap ? count - 1 : count - list_.PlayIndex(), attempts), wrap, +1);
}

bool PlayOrder::StepPrevious(int attempts, bool wrap) {
  const int count = list_.TrackCount();
  // Without wrap, going back never takes more steps than the current index.
  return Walk(std::min(wrap ? count - 1 : list_.PlayIndex(), attempts), wrap, -1);
}

bool PlayOrder::StepRandom(int attempts) {
  // A list with one entry gives 0 steps, so nothing opens.
  const int steps = std::min(list_.TrackCount() - 1, attempts);
  for (int i = 0; i < steps; ++i)
    if (list_.PlayTrack(RandomEntry())) return true;
  return false;
}

int PlayOrder::RandomEntry() { return ChooseRandomEntry(list_.Entries(), list_.PlayIndex(), draw_); }

void PlayOrder::HistoryBack(bool restore, bool forcePlay) {
  const int index = history_.HistoryIndex();
  // With nothing loaded, the current history entry itself is reopened rather than an older one.
  if (!player_.IsMediaLoaded())
    OpenHistoryEntry(index, restore, forcePlay);
  else if (index + 1 < history_.Count())
    OpenHistoryEntry(index + 1, restore, forcePlay);
}

void PlayOrder::HistoryForward(bool restore, bool forcePlay) {
  const int index = history_.HistoryIndex();
  if (index > 0) OpenHistoryEntry(index - 1, restore, forcePlay);
}

void PlayOrder::OpenHistoryEntry(int index, bool restore, bool forcePlay, OpenMode mode) {
  if (history_.Count() == 0) return;
  // The track being left is recorded with its snapshot before another entry opens.
  if (player_.IsMediaLoaded()) history_.LeaveTrack(list_.PlayText(), control_.Snapshot());
  index = std::clamp(index, 0, history_.Count() - 1);
  // With restore the whole record, with its position and state; otherwise
  // only the text that was played, with its own options.
  const QString text = restore ? history_.HistoryList().at(index) : history_.Entry(index).FileName;
  {
    PlayListSettings& settings = list_.Settings();
    // The rollbacks, and the suspension below, end with this block, so the overrides apply only to
    // this one open.
    QScopedValueRollback resumeMode(settings.ResumeMode, uint8_t{0});
    QScopedValueRollback force(settings.ForcePlay, forcePlay);
    QScopedValueRollback navigation(settings.HistoryNavigation, true);
    RecordingSuspension suspension(history_);
    list_.OpenTrackText(text, mode);
  }
  // The index moves whatever OpenTrackText returned.
  history_.SetHistoryIndex(index);
}

void PlayOrder::Next() {
  if (PlayMode() == kPlayModeRandom)
    StepRandom(kStepAttempts);
  else
    StepNext(kStepAttempts, true);
}

void PlayOrder::Previous() {
  if (PlayMode() != kPlayModeRandom) {
    StepPrevious(kStepAttempts, true);
    return;
  }
  // Random play goes back the way it came, within the same list.
  const int older = history_.HistoryIndex() + 1;
  if (older >= 0 && older < history_.Count() && SameFileName(history_.Entry(older).ListName, list_.ListFileName()))
    HistoryBack(false, list_.Settings().ForcePlay);
}

void PlayOrder::Random() { StepRandom(kStepAttempts); }

void PlayOrder::PlayFirst() {
  if (PlayMode() == kPlayModeRandom)
    Random();
  else
    list_.PlayTrack(0);
}

bool PlayOrder::PlayTrackAction(int index) { return list_.PlayTrack(index); }

// History entries are restored fully unless ResumeMode is 0.
void PlayOrder::PreviousHistory() { HistoryBack(list_.Settings().ResumeMode != 0, list_.Settings().ForcePlay); }

void PlayOrder::NextHistory() { HistoryForward(list_.Settings().ResumeMode != 0, list_.Settings().ForcePlay); }

void PlayOrder::OpenHistoryMenuEntry(int index) {
  OpenHistoryEntry(index, list_.Settings().ResumeMode != 0, list_.Settings().ForcePlay);
}

void PlayOrder::TrackMenuClick(int index) {
  // These codes follow the PlayerState codes of PlaybackControl.
  constexpr uint8_t kStopped = 4, kPaused = 5, kPlaying = 6;
  if (index == list_.PlayIndex() && player_.IsMediaLoaded()) {
    const uint8_t state = control_.PlayerState();
    if (state == kStopped || state == kPaused) {
      control_.Play();
      return;
    }
    if (state == kPlaying) {
      control_.Pause();
      return;
    }
  }
  // Any other entry, an unloaded player or another state plays the entry from the start.
  list_.PlayTrack(index);
}

// Clears the flag AutoAdvance set.
void PlayOrder::TrackOpened() { history_.SetAutoAdvanced(false); }

}  // namespace lorvo
