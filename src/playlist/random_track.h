#pragma once
// The random play order's choice of the first track of a new list.

namespace lorvo {

class RandomTrack {
 public:
  virtual ~RandomTrack() = default;
  // An index in 0..trackCount-1 (trackCount > 0).
  virtual int RandomIndex(int trackCount) = 0;
};

}  // namespace lorvo
