#pragma once
// Menu items made at run time: the items a feature gives for its place, and
// the copies a mirrored menu makes of another menu's items.
#include <vector>

#include "input/menu_filler.h"

class QAction;
class QMenu;

namespace lorvo {

class ActionCatalogue;

// Items owned by `into`; a sub-menu asks its filler again each time it opens.
QAction* MakeEntryItem(ActionCatalogue& catalogue, const MenuEntry& entry, QMenu* into);
// The catalogue's actions are shared, so every copy shows their state; other
// items are copied with their state, and choosing a copy chooses the original.
QAction* CopyMenuItem(const ActionCatalogue& catalogue, QAction* source, QMenu* into);
// Removes the items and frees those that belong to the menu.
void FreeMenuItems(const ActionCatalogue& catalogue, QMenu* menu, const std::vector<QAction*>& items);

}  // namespace lorvo
