#pragma once
// The track menu: up to 15 entries of the play list around the current one.
#include "playlist/list_menu_item.h"

namespace lorvo {

class PlayList;

// The first entry of the window of `count` entries around `playIndex`.
int TrackMenuStart(int playIndex, int trackCount);
ListMenuItems TrackMenu(const PlayList& list, const MenuSettings& settings);

}  // namespace lorvo
