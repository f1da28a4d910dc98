#pragma once
// What the player needs from the play history.
#include "playlist/track_text.h"

namespace lorvo {

class PlayerHistory {
 public:
  virtual ~PlayerHistory() = default;
  // A track is being opened: its record becomes the current history entry.
  virtual void RecordPlay(const TFileInfo& record) = 0;
  // The track opened as `playText` is left: its entry keeps where and how.
  virtual void StoreLeftTrack(const QString& playText, int32_t selStart, int32_t selEnd, int32_t position,
                              uint8_t state) = 0;
  virtual bool IsEmpty() const = 0;
  // Opens the current history entry again; true when a track opened.
  virtual bool ReopenCurrent() = 0;
};

}  // namespace lorvo
