/*
 * Drives one track through Idle, Opening, Ready, Error and the run states, with SetPlayerState as
 * the one place where a state is entered; each Enter method emits family enable states, lengths,
 * positions and window requests. Opening asks the engine to render, and an address still
 * prerolling finishes later through RenderComplete. Reopening saves the run state, position and
 * selection and applies them after the open, or keeps them in savedWhileOpening_ until
 * RenderComplete. While playing, a 100 ms timer publishes the position and enforces the selection
 * and a still image's length.
 */
#include "playback/player.h"

#include <QScopedValueRollback>
#include <algorithm>
#include <limits>
#include <utility>

#include "core/path_rules.h"
#include "engine/filter_graph.h"
#include "engine/seek_control.h"
#include "playback/player_history.h"
#include "playback/track_end.h"
#include "playlist/file_types.h"

namespace lorvo {
namespace {

constexpr int kPlayTimerMs = 100;
// 10,000 engine units make 1 ms, so one second is 10,000,000 units.
constexpr int64_t kUnitsPerMs = 10000;

// Negative times become 0, and very long ones are capped at the int32 maximum: 25,000,000 units
// gives 2500 ms.
int32_t ToMs(EngineTime t) {
  if (t <= 0) return 0;
  return static_cast<int32_t>(std::min<int64_t>(t / kUnitsPerMs, std::numeric_limits<int32_t>::max()));
}

// The families that only mean something while media is open.
constexpr PlayerActions kMediaFamilies[] = {
    PlayerActions::Position, PlayerActions::Selection, PlayerActions::Clipboard, PlayerActions::Stream,
    PlayerActions::Filter,   PlayerActions::Property,  PlayerActions::TrackFile,
};

// Enabled states of the three run actions in each run state.
struct RunActions {
  uint8_t state;
  bool play, pause, stop, pausePicture;
};
// EnterRunState looks up the row for the state entered; pausePicture is true only while playing.
constexpr RunActions kRunActions[] = {
    {psStopped, true, true, false, false},
    {psPaused, true, false, true, false},
    {psPlaying, false, true, true, true},
};

}  // namespace

Player::Player(TFilterGraph& engine, PlayingList& list, const FileTypes& types, PlayerHistory& history,
               TrackEnd& trackEnd, QObject* parent)
    : QObject(parent), engine_(engine), list_(list), types_(types), history_(history), trackEnd_(trackEnd) {
  playTimer_.setInterval(kPlayTimerMs);
  connect(&playTimer_, &QTimer::timeout, this, &Player::RefreshTick);
  connect(&engine_, &TFilterGraph::Complete, this, [this] { EndOfTrack(false); });
  connect(&engine_, &TFilterGraph::LengthChange, this, [this] {
    int32_t length = ToMs(engine_.GetDuration());
    // A still image with no engine length takes the configured image duration, if that is at least
    // 1.
    if (kind_ == mkImage && length <= 0 && settings_.ImageDuration >= 1) length = settings_.ImageDuration;
    // Ignored while nothing is open or when unchanged, so the list and listeners hear of each new
    // length once.
    if (!IsMediaOpen(state_) || length == playLength_) return;
    playLength_ = length;
    list_.ReportLength(playLength_);
    emit LengthChanged(playLength_);
  });
  connect(&engine_, &TFilterGraph::StepComplete, this, &Player::RefreshTick);
  // An address has prerolled (or failed) while the window went on.
  connect(&engine_, &TFilterGraph::RenderComplete, this, [this](bool rendered) {
    if (state_ != psOpening) return;
    // Taken out and cleared first, so a saved state is applied at most once.
    const std::optional<SavedState> saved = std::exchange(savedWhileOpening_, std::nullopt);
    SetPlayerState(rendered ? psReady : psError);
    // Applied only once the state is Ready, because ApplySavedState would store it again while
    // Opening.
    if (rendered && saved) ApplySavedState(saved->state, saved->position, saved->selEnd, saved->selStart);
  });
  // A file found broken while it plays ends like a finished one, so the list
  // moves on instead of showing a frozen picture as playing.
  connect(&engine_, &TFilterGraph::ErrorAbort, this, [this](int32_t result) {
    if (!IsMediaOpen(state_)) return;
    list_.ReportFailed();
    // The forced end skips EndOfTrack's guards; when the track end does not move on, playback
    // stops without rewinding.
    if (!EndOfTrack(true)) StopPlayback(false);
    // Told once the track has ended, so the state that follows does not hide it.
    emit ErrorShown(result);
  });
}

Player::~Player() = default;

// During a seek, the seek control's position is reported instead of the engine's.
int32_t Player::Position() const { return ToMs(seek_ ? seek_->GetPosition() : engine_.GetCurrentPosition()); }

void Player::SetPlayerState(uint8_t state) {
  // Entering the state already held does nothing and emits nothing, so previousState_ keeps the
  // last real change.
  if (state == state_) return;
  previousState_ = state_;
  state_ = state;
  switch (state) {
    case psIdle: EnterIdle(); break;
    case psOpening: EnterOpening(); break;
    case psReady: EnterReady(); break;
    case psError: EnterError(); break;
    default: EnterRunState(state); break;
  }
  emit StateChanged(state_, previousState_);
}

bool Player::OpenCurrent() { return list_.PlayCurrentEntry(); }

void Player::StoreLiveState() {
  if (IsMediaOpen(state_)) history_.StoreLeftTrack(opened_.Text, selStart_, selEnd_, Position(), state_);
}

void Player::ReopenCurrent() {
  // The list's current entry is opened only when the history is empty or cannot reopen.
  if ((history_.IsEmpty() || !history_.ReopenCurrent()) && list_.HasCurrentEntry()) OpenCurrent();
}

bool Player::OpenTrack(const ListEntry& entry, OpenMode mode) {
  const QString& fileName = entry.Record.FileName;
  // An empty file name sets the mode back to Normal and returns false before any state changes.
  openMode_ = fileName.isEmpty() ? OpenMode::Normal : mode;
  if (fileName.isEmpty()) return false;
  // The loaded graph is reused only for the same local file with a graph built; an internet
  // address is always rendered again.
  const bool loaded =
      SameFileName(engine_.FileName(), fileName) && !IsInternetAddress(fileName) && engine_.HasGraph();
  // Idle comes first so the previous track is stored and cleared while opened_ still holds it;
  // Opening then records the new entry in history.
  SetPlayerState(psIdle);
  opened_ = entry;
  emit TitleChanged();
  SetPlayerState(psOpening);
  if (loaded) {
    // The same media is open already: no new graph.
    SetPlayerState(psReady);
    return true;
  }
  engine_.SetFileName(fileName);
  bool rendered = false;
  try {
    rendered = engine_.Render();
  } catch (...) {
    SetPlayerState(rendered ? psReady : psError);
    throw;
  }
  // An address goes on opening; the engine tells when it is ready.
  if (rendered && engine_.Prerolling()) return true;
  SetPlayerState(rendered ? psReady : psError);
  return rendered;
}

bool Player::ReloadCurrent() {
  if (!IsMediaOpen(state_)) return false;
  // reloading_ is true only during the reopen and is put back when this returns, even on an
  // exception.
  const QScopedValueRollback<bool> reloading(reloading_, true);
  return ReopenTrack(ListEntry(opened_));
}

bool Player::ReopenTrack(const ListEntry& entry) {
  // Captured before closing, since entering Idle clears the selection and the length.
  const SavedState left{state_, Position(), selEnd_, selStart_};
  // Closing is part of bringing the track back: it keeps the window as it is.
  openMode_ = OpenMode::Restore;
  CloseCurrent();
  const bool reopened = OpenTrack(entry, OpenMode::Restore);
  if (reopened) ApplySavedState(left.state, left.position, left.selEnd, left.selStart);
  return reopened;
}

void Player::CloseCurrent() {
  SetPlayerState(psIdle);
  engine_.Close();
}

bool Player::RunPlayback() {
  if (!engine_.Run()) return false;
  SetPlayerState(psPlaying);
  return true;
}

bool Player::Pause() {
  if (!(seek_ ? seek_->Pause() : engine_.Pause())) return false;
  SetPlayerState(psPaused);
  return true;
}

bool Player::StopPlayback(bool rewind) {
  if (!engine_.Stop()) return false;
  // Rewinds to the selection's start when there is a selection, else to 0.
  if (rewind) SeekTo(HasSelection() ? selStart_ : 0);
  engine_.StopWhenReady();
  SetPlayerState(psStopped);
  return true;
}

void Player::SetSelection(int32_t start, int32_t end) {
  // An empty or inverted range clears the selection.
  if (end <= 0 || end <= start) start = end = 0;
  start = std::max(start, 0);
  if (start == selStart_ && end == selEnd_) return;
  selStart_ = start;
  selEnd_ = end;
  emit SelectionChanged(selStart_, selEnd_);
}

void Player::SeekTo(int32_t ms) {
  // Negative milliseconds seek to 0; 1500 ms becomes 15,000,000 units.
  const EngineTime target = static_cast<EngineTime>(std::max(ms, 0)) * kUnitsPerMs;
  if (seek_)
    seek_->Seek(target);
  else
    engine_.SetCurrentPosition(target);
  // The position read back after the seek is what gets announced, both as the shown position and
  // as a seek.
  shownPosition_ = Position();
  emit PositionChanged(shownPosition_);
  emit Seeked(shownPosition_);
}

void Player::ApplySavedState(uint8_t state, int32_t position, int32_t selEnd, int32_t selStart) {
  // While Opening, the values wait for RenderComplete, which calls this again once the state is
  // Ready.
  if (state_ == psOpening) {
    savedWhileOpening_ = SavedState{state, position, selEnd, selStart};
    return;
  }
  BringSavedState(state, position, selEnd, selStart);
  // The opening ends here: from now on the track is played as any other.
  openMode_ = OpenMode::Normal;
}

void Player::BringSavedState(uint8_t state, int32_t position, int32_t selEnd, int32_t selStart) {
  // On a Ready track, zero values are skipped; in any other state they are applied, clearing the
  // selection and seeking to 0.
  if (selStart > 0 || selEnd > 0 || state_ != psReady) SetSelection(selStart, selEnd);
  if (position > 0 || state_ != psReady) SeekTo(position);
  if (state == state_) return;
  // Any saved state other than Stopped or Paused ends in RunPlayback.
  if (state == psStopped)
    StopPlayback(false);
  else if (state == psPaused)
    Pause();
  else
    RunPlayback();
}

PlayerSettings Player::OpeningSettings() const {
  PlayerSettings settings = settings_;
  // A track brought back must not reset what the user set up for it.
  if (openMode_ == OpenMode::Restore) {
    // A restore turns off every automatic reset and window adjustment and uses mode 0.
    settings.AutoRestore = settings.AutoStayOnTop = settings.AutoSizeForm = false;
    settings.ResetColor = settings.ResetSound = settings.ResetRate = false;
    settings.VideoMode = 0;
  }
  return settings;
}

QString Player::PositionText() const {
  if (!IsMediaOpen(state_)) return {};
  TFileInfo info;
  info.FileName = opened_.Record.FileName;
  // The text holds either the selection or the current position, never both.
  if (HasSelection()) {
    info.SelStart = selStart_;
    info.SelEnd = selEnd_;
  } else {
    info.Position = Position();
  }
  return EncodeTrack(info);
}

void Player::PlayAction() {
  // Each run action first stops any button repetition in progress.
  if (stopRepeating_) stopRepeating_();
  RunPlayback();
}

void Player::PauseAction() {
  if (stopRepeating_) stopRepeating_();
  Pause();
}

void Player::StopAction() {
  if (stopRepeating_) stopRepeating_();
  // Stopping an address that has not answered yet gives it up.
  if (state_ == psOpening)
    CloseCurrent();
  else
    StopPlayback(true);
}

void Player::PlayOrPauseAction() {
  if (state_ == psOpening) return;  // an address still answering plays by itself
  // Unless both the state and the previous state are Idle, a press toggles or resumes; a first
  // press with nothing opened falls through to the opening code below.
  if (state_ != psIdle || previousState_ != psIdle) {
    // A running repetition comes first: the press only stops it.
    if (repeating_ && repeating_()) {
      if (stopRepeating_) stopRepeating_();
    } else if (state_ == psPlaying) {
      Pause();
    } else if (IsMediaOpen(state_)) {
      RunPlayback();
    } else if (list_.TrackCount() == 0) {
      // With an empty list, the history is tried before asking for an address.
      if (history_.IsEmpty() || !history_.ReopenCurrent()) trackEnd_.AskForAddress();
    } else {
      trackEnd_.PlayNext();
    }
    return;
  }
  if (!history_.IsEmpty())
    history_.ReopenCurrent();
  else if (list_.TrackCount() == 0)
    trackEnd_.AskForAddress();
  else if (list_.HasCurrentEntry())
    OpenCurrent();
  else
    trackEnd_.PlayFirst();
}

bool Player::EndOfTrack(bool forced) {
  // A forced end skips these guards; a natural end is ignored when the length is unknown, during a
  // drag, or while a selection repeats.
  if (!forced && (playLength_ < 1 || dragging_ || (HasSelection() && settings_.SelectRepeat))) return false;
  return trackEnd_.EndOfTrack();
}

void Player::RefreshTick() {
  if (dragging_ || !IsMediaOpen(state_)) return;
  const int32_t position = Position();
  if (position != shownPosition_) {
    shownPosition_ = position;
    emit PositionChanged(position);
  }
  if (HasSelection()) {
    // At or past the selection's end, playback either loops back or, while playing, ends the
    // track; before the selection's start it jumps to the start.
    if (position >= selEnd_) {
      if (settings_.SelectRepeat)
        SeekTo(selStart_);
      else if (state_ == psPlaying)
        EndOfTrack(false);
    } else if (position < selStart_) {
      SeekTo(selStart_);
    }
  } else if (kind_ == mkImage && playLength_ > 0 && position >= playLength_) {
    EndOfTrack(false);
  }
  if (IsMediaOpen(state_)) emit TitleChanged();
}

void Player::EnablePositionActions(bool enabled) {
  for (PlayerActions family : kMediaFamilies) emit ActionsEnabled(family, enabled);
}

void Player::EnterIdle() {
  // Leaving an open that did not finish: nothing is applied to the next track.
  savedWhileOpening_.reset();
  if (previousState_ == psOpening) emit BusyChanged(false);
  // Stores the track just left, using previousState_ because state_ is already Idle.
  if (IsMediaOpen(previousState_)) history_.StoreLeftTrack(opened_.Text, selStart_, selEnd_, Position(), previousState_);
  if (OpeningSettings().AutoStayOnTop) emit StayOnTopWhilePlaying(false);
  if (!list_.HasCurrentEntry()) emit DisplayImageRequested(true);
  playLength_ = 0;
  shownPosition_ = -1;
  playTimer_.stop();
  if (stopRepeating_) stopRepeating_();
  if (seek_) seek_->EndSeek();
  SetSelection(0, 0);
  emit LengthChanged(0);
  emit PositionChanged(0);
  // With no current entry, the families that depend on a track are disabled and the title is
  // refreshed.
  if (!list_.HasCurrentEntry()) {
    EnablePositionActions(false);
    for (PlayerActions family : {PlayerActions::Skip, PlayerActions::Image, PlayerActions::VideoPosition})
      emit ActionsEnabled(family, false);
    emit TitleChanged();
  }
}

void Player::EnterOpening() {
  emit BusyChanged(true);
  TFileInfo record;
  record.FileName = opened_.Text;
  record.ListName = opened_.ListFileName;
  history_.RecordPlay(record);
  if (OpeningSettings().ResetColor) emit ResetColorRequested();
  emit TitleChanged();
}

void Player::EnterReady() {
  emit BusyChanged(false);
  const PlayerSettings opening = OpeningSettings();
  // Uses the opening settings, so a track brought back gets mode 0 without window fitting.
  emit VideoLayoutRequested(opening.VideoMode, opening.AutoSizeForm);
  if (opening.ResetSound) {
    engine_.SetMute(false);
    engine_.SetBalance(0);
  }
  if (opening.ResetRate) engine_.SetRate(1.0);

  const QString fileName = opened_.Record.FileName;
  const EngineTime duration = engine_.GetDuration();
  // A picture is a still image by its type; a video whose length is not known
  // yet stays a video, and its length arrives as a length change.
  if (engine_.VideoSize().width() <= 0)
    kind_ = mkAudio;
  else
    kind_ = types_.IsImageFile(fileName) ? mkImage : mkVideo;
  // Reported only for a local file whose type is not known, and only when AutoAddType is set.
  if (settings_.AutoAddType && !IsInternetAddress(fileName) && !types_.IsKnownType(fileName))
    emit UnknownTypePlayed(fileName, static_cast<MediaKind>(kind_));
  // A still image with no engine length takes ImageDuration: a setting of 5000 gives a length of
  // 5000 ms.
  playLength_ = (kind_ == mkImage && settings_.ImageDuration >= 1 && duration <= 0) ? settings_.ImageDuration
                                                                                       : ToMs(duration);
  list_.ReportLength(playLength_);
  emit LengthChanged(playLength_);
  emit PositionChanged(0);

  EnablePositionActions(true);
  emit ActionsEnabled(PlayerActions::Skip, true);
  emit ActionsEnabled(PlayerActions::Automatic, true);
  // All three run families are enabled here; the first run state then narrows them through
  // kRunActions.
  for (PlayerActions family : {PlayerActions::Play, PlayerActions::Pause, PlayerActions::Stop})
    emit ActionsEnabled(family, true);
  emit ActionsEnabled(PlayerActions::Image, kind_ != mkAudio);
  // Allowed; the picture's controls enable them where the picture is larger than the panel.
  emit ActionsEnabled(PlayerActions::VideoPosition, true);
  if (opening.AutoRestore) emit RestoreWindowRequested();
}

void Player::EnterError() {
  emit BusyChanged(false);
  // Error disables what the track offered, but leaves Position and TrackFile as they were.
  for (PlayerActions family : {PlayerActions::Play, PlayerActions::Pause, PlayerActions::Stop, PlayerActions::Skip,
                               PlayerActions::Automatic, PlayerActions::Image, PlayerActions::VideoPosition})
    emit ActionsEnabled(family, false);
  for (PlayerActions family : {PlayerActions::Selection, PlayerActions::Clipboard, PlayerActions::Stream,
                               PlayerActions::Filter, PlayerActions::Property})
    emit ActionsEnabled(family, false);
  list_.ReportFailed();
  // A failed opening is over; the next one decides its own mode.
  openMode_ = OpenMode::Normal;
  emit LengthChanged(0);
  emit DisplayImageRequested(true);
}

void Player::EnterRunState(uint8_t state) {
  if (state == psPlaying)
    playTimer_.start();
  else
    playTimer_.stop();
  for (const RunActions& r : kRunActions) {
    if (r.state != state) continue;
    emit ActionsEnabled(PlayerActions::Play, r.play);
    emit ActionsEnabled(PlayerActions::Pause, r.pause);
    emit ActionsEnabled(PlayerActions::Stop, r.stop);
    emit PauseShown(r.pausePicture);
  }
  // Paused leaves stay-on-top unchanged; playing turns it on and stopping turns it off.
  if (OpeningSettings().AutoStayOnTop && state != psPaused) emit StayOnTopWhilePlaying(state == psPlaying);
  // Coming from Ready happens once per opening, so the album art or the picture is requested only
  // in the track's first run state.
  if (previousState_ == psReady) {
    // The first state of a track: album art for audio, the picture for video.
    if (kind_ == mkAudio && settings_.AudioInfo)
      emit AudioInfoRequested(opened_.Record.FileName);
    else
      emit DisplayImageRequested(kind_ == mkAudio);
  }
}

}  // namespace lorvo
