#pragma once
// What the play order and the favorites need from the player besides
// opening and closing tracks (TrackPlayer).
#include <cstdint>

#include "playlist/track_text.h"

namespace lorvo {

// Where the open track stands: position, selection and player state.
struct PlayerSnapshot {
  int32_t Position = 0;
  int32_t SelStart = 0;
  int32_t SelEnd = 0;
  uint8_t PlayState = kDefaultPlayState;
};

class PlaybackControl {
 public:
  virtual ~PlaybackControl() = default;

  // Length of the open track in milliseconds; 0 or less when unknown.
  virtual int32_t PlayLength() const = 0;
  virtual bool SeekBarDragging() const = 0;
  // A selection exists and is repeated at its end instead of ending the track.
  virtual bool RepeatsSelection() const = 0;
  // Stops and rewinds to the selection start (0 without a selection).
  virtual void StopAtSelectionStart() = 0;
  // Seeks to the selection start and keeps playing.
  virtual void SeekToSelectionStart() = 0;
  virtual PlayerSnapshot Snapshot() const = 0;
  // The player state codes: 4 stopped, 5 paused, 6 playing, others not playable.
  virtual uint8_t PlayerState() const = 0;
  virtual void Play() = 0;
  virtual void Pause() = 0;
};

}  // namespace lorvo
