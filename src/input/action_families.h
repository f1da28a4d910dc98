#pragma once
// Families of actions that share one handler. The handler tells the members
// apart by comparing the sender with each member in turn; a sender that is no
// member gives the family's no-match value.
#include <optional>
#include <span>

namespace lorvo {

// Value units: slots, filters, tracks, favorites and tools are indexes (255 is
// "nothing" where the family says so); rates and zoom are percent; aspect is
// 0 5:4, 1 4:3, 2 8:5, 3 16:9 and kAspectCustom the custom-ratio setting; volume
// 0..10000; balance -10000..10000; colour presets 0..2 and 255 the default;
// focus 0 display, 1 address box, 2 folder box, 3 list box; option pages
// 0..10 with kLastOptionPage; sort direction 0 ascending, 1 descending,
// 2 the opposite of the current one; pop-up menus, colour controls and power
// actions their position in the family.
enum class ActionFamily {
  SeekSlots, SeekSlotRecording, Rates, Zoom, Aspect, Volume, Balance, ColorPresets,
  Filters, Tracks, Favorites, Tools, PlayModes, CompletionModes, SortModes,
  SortDirection, VideoStartMode, Priority, Focus, OptionPages, PopupMenus,
  ColorControls, Power,
};

inline constexpr int kAspectCustom = 4;
inline constexpr int kLastOptionPage = -1;

struct FamilyMember {
  const char* Name;
  int Value;
};

struct FamilyInfo {
  ActionFamily Family;
  std::span<const FamilyMember> Members;
  std::optional<int> NoMatch;  // empty: nothing happens
};

std::span<const FamilyInfo> ActionFamilies();
const FamilyInfo& ActionFamilyInfo(ActionFamily family);

}  // namespace lorvo
