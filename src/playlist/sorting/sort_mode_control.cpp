/*
 * Applies sort-mode and direction changes to the shared settings, and reports each real change to
 * the notices when there are any.
 */
#include "playlist/sorting/sort_mode_control.h"

namespace lorvo {

bool SortModeControl::SetSortMode(uint8_t mode) {
  if (mode >= kSortModeCount || mode == settings_.SortMode) return false;
  settings_.SortMode = mode;
  if (notices_) notices_->ShowSortMode(mode, settings_.Reversed());
  return true;
}

bool SortModeControl::SetSortReversed(bool reversed) {
  const bool before = settings_.Reversed();
  const uint8_t mode = settings_.SortMode;
  // The direction is stored per mode and forced off for none and shuffle. The change is judged by
  // comparing Reversed() before and after.
  if (mode < kSortModeCount) settings_.SortReversed[mode] = mode >= kSortPath && reversed;
  if (settings_.Reversed() == before) return false;
  if (notices_) notices_->ShowSortDirection(settings_.Reversed());
  return true;
}

uint8_t SortModeControl::NextSortMode(uint8_t mode) {
  // Indexed by the current mode: none goes to path, time to shuffle, and shuffle back to none.
  constexpr uint8_t kNext[kSortModeCount] = {kSortPath, kSortNone, kSortName, kSortType,
                                             kSortSize, kSortTime, kSortShuffle};
  return mode < kSortModeCount ? kNext[mode] : uint8_t(kSortNone);
}

uint8_t SortModeControl::ChosenSortMode(uint8_t requested, bool startupDone) const {
  // Before start-up the requested mode is taken as read.
  if (!startupDone || requested != settings_.SortMode) return requested;
  return settings_.SortMode == kSortNone ? uint8_t(kSortPath) : uint8_t(kSortNone);
}

bool SortModeControl::SetDirection(bool descending) {
  // Returns true even when the flag cannot be stored, as in none and shuffle.
  if (descending == settings_.Reversed()) return false;
  SetSortReversed(descending);
  return true;
}

}  // namespace lorvo
