#pragma once
// What the play list needs from the player: opening an entry, closing the
// track, and handing over a saved selection, position and state.
#include <QString>
#include <cstdint>

#include "playlist/track_text.h"

namespace lorvo {

// How a track is opened: as new, with the resets and window changes every
// opening makes (colour, rate, sound, video mode, window size and restore,
// stay on top), or brought back as it was left, without them.
enum class OpenMode { Normal, Restore };

// The entry the play list opens: the text it holds (the history keeps it as
// written), the record decoded from that text, and the list it belongs to.
struct ListEntry {
  QString Text;
  TFileInfo Record;
  QString ListFileName;
};

class TrackPlayer {
 public:
  virtual ~TrackPlayer() = default;

  // Opens `entry` (the play list has already made it the current entry);
  // false when it did not open.
  virtual bool OpenTrack(const ListEntry& entry, OpenMode mode) = 0;
  virtual void CloseTrack() = 0;
  virtual bool IsMediaLoaded() const = 0;

  // Selection selStart..selEnd, seek to position, then bring the player into
  // `state` (4 stopped, 5 paused, anything else playing).
  virtual void ApplySavedState(uint8_t state, int32_t position, int32_t selEnd, int32_t selStart) = 0;

  // After re-reading the list: closes the loaded track and opens `entry` in
  // its place as it was left (position, selection, state), in
  // OpenMode::Restore. An entry without a file only closes. True when reopened.
  virtual bool ReopenTrack(const ListEntry& entry) = 0;

  // The loaded track's file with its selection, or else its position, as a
  // track text.
  virtual QString PositionText() const = 0;
};

}  // namespace lorvo
