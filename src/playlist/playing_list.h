#pragma once
// What the player asks of the play list and reports back to it about the
// entry it plays.
#include <cstdint>

namespace lorvo {

class PlayingList {
 public:
  virtual ~PlayingList() = default;
  virtual int TrackCount() const = 0;
  virtual bool HasCurrentEntry() const = 0;
  // Opens the current entry again, with its saved state.
  virtual bool PlayCurrentEntry() = 0;
  // The current entry's length in ms, shown beside it and saved with it.
  virtual void ReportLength(int32_t ms) = 0;
  // The current entry failed to open or broke while it played.
  virtual void ReportFailed() = 0;
};

}  // namespace lorvo
