/*
 * Picks the next language from a snapshot of the streams: a target within the first disabled
 * stream's group, then one stream per other group in the target's locale, enabled before the
 * target.
 */
#include "playback/stream_change.h"

#include <algorithm>

namespace lorvo {

StreamSwitches NextLanguage(std::span<const StreamState> streams) {
  StreamSwitches change;
  const auto firstDisabled =
      std::find_if(streams.begin(), streams.end(), [](const StreamState& s) { return !s.Enabled; });
  if (firstDisabled == streams.end()) {
    for (size_t i = 0; i < streams.size(); ++i) change.Switches.push_back({int(i), false});
    return change;
  }
  const int group = firstDisabled->Group;
  int target = -1, firstOfGroup = -1;
  bool afterEnabled = false;
  // Example: in one group with stream 0 enabled and streams 1 and 2 disabled, stream 1 becomes the
  // target and the loop stops. With 0 and 1 disabled and 2 enabled, no disabled stream follows the
  // enabled one, so the target is firstOfGroup, 0.
  for (size_t i = 0; i < streams.size() && target < 0; ++i) {
    if (streams[i].Group != group) continue;
    if (streams[i].Enabled) {
      afterEnabled = true;
    } else {
      if (firstOfGroup < 0) firstOfGroup = int(i);
      if (afterEnabled) target = int(i);
    }
  }
  if (target < 0) target = firstOfGroup;
  const int locale = streams[size_t(target)].Locale;
  int lastGroup = -1;
  for (size_t j = 0; j < streams.size(); ++j) {
    if (streams[j].Locale != locale || streams[j].Group == group || streams[j].Group == lastGroup) continue;
    change.Switches.push_back({int(j), true});
    lastGroup = streams[j].Group;
  }
  change.Switches.push_back({target, true});
  change.Announced = target;
  return change;
}

}  // namespace lorvo
