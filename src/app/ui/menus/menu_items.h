#pragma once
// Menu items made at run time: the items a feature gives for its place, and
// the copies a mirrored menu makes of another menu's items.
#include <vector>

#include "input/menu_filler.h"

class QAction;
class QMenu;

namespace lorvo {

class ActionCatalogue;

// Inserts the items before `before` (nullptr: at the end); they belong to
// `into`, and a sub-menu asks its filler again each time it opens.
void InsertEntryItems(ActionCatalogue& catalogue, const std::vector<MenuEntry>& entries, QMenu* into,
                      QAction* before);
// The catalogue's actions are shared, so every copy shows their state; other
// items are copied with their state, and choosing a copy chooses the original.
QAction* CopyMenuItem(const ActionCatalogue& catalogue, QAction* source, QMenu* into);
// Removes the items and frees those that belong to the menu.
void FreeMenuItems(const ActionCatalogue& catalogue, QMenu* menu, const std::vector<QAction*>& items);

}  // namespace lorvo
