#include "playlist/random_choice.h"

#include <QRandomGenerator>
#include <algorithm>

namespace lorvo {

int ChooseRandomEntry(const TFileList& entries, int playIndex, RandomTrack& draw) {
  const int count = static_cast<int>(entries.size());
  if (count <= 1) return 0;
  // One draw over the other entries instead of drawing until the current one
  // is missed: the same distribution, and no endless loop on a poor source.
  const bool current = playIndex >= 0 && playIndex < count;
  const int range = current ? count - 1 : count;
  int drawn = std::clamp(draw.RandomIndex(range), 0, range - 1);
  if (current && drawn >= playIndex) ++drawn;
  for (int i = 0; i < count; ++i) {
    const int index = (drawn + i) % count;
    if (entries[index].Duration == 0) return index;
  }
  return drawn;
}

int SystemRandomTrack::RandomIndex(int trackCount) {
  return trackCount > 0 ? static_cast<int>(QRandomGenerator::global()->bounded(trackCount)) : 0;
}

}  // namespace lorvo
