#pragma once
// The player: one state byte over the media engine. It opens the entry the
// play list hands it, runs, pauses and stops it, watches the position every
// 100 ms, and hands the end of a track to the play order.
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <optional>

#include "playback/player_state.h"
#include "playlist/playing_list.h"
#include "playlist/track_player.h"

namespace lorvo {

class FileTypes;
class PlayerHistory;
class TFilterGraph;
class TSeekControl;
class TrackEnd;

// The settings the player reads ("General" keys).
struct PlayerSettings {
  int32_t ImageDuration = 0;  // ms a still image plays; below 1 it never ends by itself
  bool AutoAddType = true;
  bool ResetSound = false;
  bool ResetRate = false;
  bool ResetColor = false;
  bool SelectRepeat = true;
  uint8_t VideoMode = 2;
  bool AutoSizeForm = false;
  bool AutoRestore = true;
  bool AutoStayOnTop = false;
  bool AudioInfo = true;
};

// Families of actions whose enabled state follows the player; each family's
// members belong to the feature that owns it.
enum class PlayerActions {
  Play, Pause, Stop, Position, Skip, Automatic, Selection, Stream, Filter, Property, Clipboard, Image,
  TrackFile, VideoPosition,
};

class Player : public QObject, public TrackPlayer {
  Q_OBJECT
 public:
  Player(TFilterGraph& engine, PlayingList& list, const FileTypes& types, PlayerHistory& history, TrackEnd& trackEnd,
         QObject* parent = nullptr);
  ~Player() override;

  PlayerSettings& Settings() { return settings_; }
  // Ends automatic seeking; set by whoever owns the repeating action.
  void SetStopRepeating(std::function<void()> stop) { stopRepeating_ = std::move(stop); }
  void SetRepeating(std::function<bool()> repeating) { repeating_ = std::move(repeating); }
  // Once set, positions are read, sought and paused through the seek
  // controller, so a seek burst in flight is seen and never resumes a pause.
  void SetSeekControl(TSeekControl* seek) { seek_ = seek; }

  uint8_t State() const { return state_; }
  uint8_t PreviousState() const { return previousState_; }
  int32_t PlayLength() const { return playLength_; }
  uint8_t Kind() const { return kind_; }
  int32_t Position() const;
  int32_t SelStart() const { return selStart_; }
  int32_t SelEnd() const { return selEnd_; }
  bool HasSelection() const { return selEnd_ > 0 && selEnd_ > selStart_; }

  void SetPlayerState(uint8_t state);
  // Has the play list open its current entry with its saved state.
  bool OpenCurrent();
  // Closes and opens the current track again, keeping where and how it played.
  bool ReloadCurrent();
  // True while ReloadCurrent closes and opens the track again.
  bool Reloading() const { return reloading_; }
  // Closes the track; the play list keeps or forgets its current entry.
  void CloseCurrent();
  // The open track's entry takes where and how it is now, as when it is left.
  void StoreLiveState();
  // Opens the current track again: resumed from its entry when it has one,
  // else the list's current entry plays.
  void ReopenCurrent();
  bool RunPlayback();
  bool Pause();
  bool StopPlayback(bool rewind);
  void SetSelection(int32_t start, int32_t end);
  void SeekTo(int32_t ms);

  // The actions of the same names.
  void PlayAction();
  void PauseAction();
  void StopAction();
  void PlayOrPauseAction();

  // The end-of-track step; unforced calls wait while the seek bar is dragged
  // and while a repeated selection loops. True when it acted.
  bool EndOfTrack(bool forced);
  void SetSeekBarDragging(bool dragging) { dragging_ = dragging; }
  bool SeekBarDragging() const { return dragging_; }
  // One refresh, as PlayTimer runs it every 100 ms while playing.
  void RefreshTick();

  // TrackPlayer: the play list has made the entry current and applies the
  // saved state itself after a successful open.
  bool OpenTrack(const ListEntry& entry, OpenMode mode) override;
  void CloseTrack() override { CloseCurrent(); }
  bool IsMediaLoaded() const override { return IsMediaOpen(state_); }
  void ApplySavedState(uint8_t state, int32_t position, int32_t selEnd, int32_t selStart) override;
  bool ReopenTrack(const ListEntry& entry) override;
  QString PositionText() const override;

 signals:
  void StateChanged(uint8_t state, uint8_t previous);
  void PositionChanged(int32_t ms);
  // The position jumped to ms: a seek, a skip, a step back, not playing on.
  void Seeked(int32_t ms);
  void LengthChanged(int32_t ms);  // the seek bar's range; 0 disables it
  // Both 0: none. The seek bar draws it.
  void SelectionChanged(int32_t startMs, int32_t endMs);
  void ActionsEnabled(lorvo::PlayerActions family, bool enabled);
  void PauseShown(bool pausePicture);  // PlayOrPauseAction's picture
  void BusyChanged(bool busy);
  void TitleChanged();
  void StayOnTopWhilePlaying(bool on);
  void RestoreWindowRequested();
  void DisplayImageRequested(bool show);
  void AudioInfoRequested(const QString& fileName);
  void ResetColorRequested();
  void VideoLayoutRequested(uint8_t videoMode, bool autoSizeForm);
  void UnknownTypePlayed(const QString& fileName, lorvo::MediaKind kind);
  // The track failed while it played and has ended; the failure's result.
  // A failed open shows its text as the error state's.
  void ErrorShown(int32_t result);

 private:
  void EnterIdle();
  void EnterOpening();
  void EnterReady();
  void EnterError();
  void EnterRunState(uint8_t state);
  void EnablePositionActions(bool enabled);
  void BringSavedState(uint8_t state, int32_t position, int32_t selEnd, int32_t selStart);
  // The settings the current opening goes by (see OpenMode).
  PlayerSettings OpeningSettings() const;

  TFilterGraph& engine_;
  PlayingList& list_;
  const FileTypes& types_;
  PlayerHistory& history_;
  TrackEnd& trackEnd_;
  TSeekControl* seek_ = nullptr;
  PlayerSettings settings_;
  std::function<void()> stopRepeating_;
  std::function<bool()> repeating_;

  uint8_t state_ = psIdle;
  uint8_t previousState_ = psIdle;
  int32_t playLength_ = 0;
  uint8_t kind_ = mkVideo;
  int32_t selStart_ = 0;
  int32_t selEnd_ = 0;
  int32_t shownPosition_ = -1;
  bool dragging_ = false;
  bool reloading_ = false;
  // The entry the open track was opened as: the play list names the next
  // track before this one is left.
  ListEntry opened_;
  // Restore from the opening until its saved state is applied.
  OpenMode openMode_ = OpenMode::Normal;
  QTimer playTimer_;

  // Saved state handed over while an address still opens; applied once it is ready.
  struct SavedState {
    uint8_t state;
    int32_t position, selEnd, selStart;
  };
  std::optional<SavedState> savedWhileOpening_;
};

}  // namespace lorvo
