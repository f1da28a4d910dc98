#pragma once
// The seek bar menu's own items act at the bar position where the menu opened.
namespace lorvo {

class MainMenus;
class SeekBarControl;
class TTrackBarEx;

void WireSeekBarMenu(MainMenus& menus, TTrackBarEx& bar, SeekBarControl& control);

}  // namespace lorvo
