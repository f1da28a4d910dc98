#pragma once
// What the play list needs from the play history.
#include "playlist/track_text.h"

namespace lorvo {

class TrackHistory {
 public:
  virtual ~TrackHistory() = default;

  // Completes a record with the times and state of its newest history entry.
  // plainOnly: records that carry options are returned unchanged; withLists:
  // a folder or play list continues with the track last played from it.
  virtual TFileInfo ResumeLookup(const TFileInfo& record, bool plainOnly, bool withLists) const = 0;

  // While suspended, opened tracks are not recorded.
  virtual bool RecordingSuspended() const = 0;
  virtual void SetRecordingSuspended(bool suspended) = 0;
};

// Suspends recording for its lifetime and then restores the former state.
class RecordingSuspension {
 public:
  explicit RecordingSuspension(TrackHistory& history) : history_(history), former_(history.RecordingSuspended()) {
    history_.SetRecordingSuspended(true);
  }
  ~RecordingSuspension() { history_.SetRecordingSuspended(former_); }
  RecordingSuspension(const RecordingSuspension&) = delete;
  RecordingSuspension& operator=(const RecordingSuspension&) = delete;

 private:
  TrackHistory& history_;
  bool former_;
};

}  // namespace lorvo
