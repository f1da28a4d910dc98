#pragma once
// The user's sort mode, its direction flags and name comparison, and the
// rules of the sort actions that change them.
#include <array>
#include <cstdint>

namespace lorvo {

enum SortMode : uint8_t {
  kSortNone = 0,     // the order the list was built in
  kSortShuffle = 1,
  kSortPath = 2,
  kSortName = 3,     // by caption
  kSortType = 4,
  kSortSize = 5,
  kSortTime = 6,
};
inline constexpr uint8_t kSortModeCount = 7;

// The settings values (General: SortMode, SortReversedFilePath ... FileTime, SortCompare).
struct SortSettings {
  uint8_t SortMode = kSortNone;
  std::array<bool, kSortModeCount> SortReversed{};  // by mode; none and shuffle have no direction
  uint8_t SortCompare = 1;

  // The play list's direction: the flag of the current mode.
  bool Reversed() const { return SortMode >= kSortPath && SortMode < kSortModeCount && SortReversed[SortMode]; }
};

// Where the sort texts go: a new mode, and a new direction of the list.
class SortNotices {
 public:
  virtual ~SortNotices() = default;
  virtual void ShowSortMode(uint8_t mode, bool reversed) = 0;
  virtual void ShowSortDirection(bool reversed) = 0;
};

class SortModeControl {
 public:
  // Without notices the changes are silent (reading the settings).
  explicit SortModeControl(SortSettings& settings, SortNotices* notices = nullptr)
      : settings_(settings), notices_(notices) {}

  // Stores a new mode and shows its text; true when it changed (the caller
  // updates the chosen action). Unknown modes are ignored.
  bool SetSortMode(uint8_t mode);
  // Stores the current mode's direction flag (always off for none and
  // shuffle); true when the list's direction changed, which is shown.
  bool SetSortReversed(bool reversed);

  // The sort-change action's cycle: none, path, name, type, size, time, shuffle.
  static uint8_t NextSortMode(uint8_t mode);
  // A sort-mode action chose `requested`: after start-up, choosing the active
  // mode again means none, or path when the active mode is none.
  uint8_t ChosenSortMode(uint8_t requested, bool startupDone) const;
  // The up, down and reverse actions ask for a direction; true when the list
  // must be reversed. In none and shuffle the flag stays off, so asking for
  // descending reverses the list every time.
  bool SetDirection(bool descending);

 private:
  SortSettings& settings_;
  SortNotices* notices_;
};

}  // namespace lorvo
