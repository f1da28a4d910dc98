#pragma once
// The seek bar menu's own items act at the bar position where the menu
// opened: seek there, or put the selection's start or end there.
#include <cstdint>
#include <functional>

namespace lorvo {

class MainMenus;
class SeekBarControl;
class SelectionControl;
class TTrackBarEx;

void WireSeekBarMenu(MainMenus& menus, TTrackBarEx& bar, SeekBarControl& control, SelectionControl& selection,
                     std::function<int32_t()> lengthMs);

}  // namespace lorvo
