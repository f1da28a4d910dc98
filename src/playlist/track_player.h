#pragma once
// What the play list needs from the player: opening an entry, closing the
// track, and handing over a saved selection, position and state.
#include <QString>
#include <cstdint>

namespace lorvo {

class TrackPlayer {
 public:
  virtual ~TrackPlayer() = default;

  // Opens the play list entry at `index` (the play list has already made it
  // the current entry); false when it did not open.
  virtual bool OpenTrack(int index) = 0;
  virtual void CloseTrack() = 0;
  virtual bool IsMediaLoaded() const = 0;

  // Selection selStart..selEnd, seek to position, then bring the player into
  // `state` (4 stopped, 5 paused, anything else playing).
  virtual void ApplySavedState(uint8_t state, int32_t position, int32_t selEnd, int32_t selStart) = 0;

  // Around re-reading the list: RememberState keeps the loaded track's
  // position, selection, state and seek marks and suspends the resets done on
  // every opening (window size, colour, rate, volume, stay on top, forced
  // play); RestoreState puts them back on the reopened track when `reopened`,
  // and always lifts the suspension.
  virtual void RememberState() = 0;
  virtual void RestoreState(bool reopened) = 0;

  // The loaded track's file with its selection, or else its position, as a
  // track text.
  virtual QString PositionText() const = 0;
};

}  // namespace lorvo
