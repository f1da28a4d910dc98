#pragma once
// The history menus: the entries older and newer than the current one (the
// back and forward buttons' drop-downs) and the lists tracks were played from.
#include "playlist/list_menu_item.h"

namespace lorvo {

class PlayHistory;

// The accelerator of the n-th item: "&1".."&9", "&0", "&A".."&Z", then none.
QString HistoryAccelerator(int n);
// A path cut to `width`: leading folders give way to "..." first, then the
// end is cut.
QString ShortenPath(const QString& path, int width, const TextMeasure& measure);

// Up to 20 entries from the one older than the current (from the current one
// when no track is open), newest first.
ListMenuItems PreviousHistoryMenu(const PlayHistory& history, bool trackOpen, const MenuSettings& settings);
// Up to 20 entries newer than the current one, nearest first.
ListMenuItems NextHistoryMenu(const PlayHistory& history, const MenuSettings& settings);
// The distinct list names of the history in its order, at most 20.
ListMenuItems HistoryListMenu(const PlayHistory& history, const MenuSettings& settings);

}  // namespace lorvo
