#pragma once
// Random play's choice of the next entry: a uniform draw over the entries
// other than the current one, moved on to the next entry never opened.
#include "playlist/file_list.h"
#include "playlist/random_track.h"

namespace lorvo {

// Entries that played or failed (Duration not 0) are passed over until every
// entry has one; `draw` gives uniform indexes.
int ChooseRandomEntry(const TFileList& entries, int playIndex, RandomTrack& draw);

// Uniform draws from the system's random source.
class SystemRandomTrack : public RandomTrack {
 public:
  int RandomIndex(int trackCount) override;
};

}  // namespace lorvo
