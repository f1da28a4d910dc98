#pragma once
// The menu places filled from the play list, the history and the favorites:
// each time a menu opens, its place asks for the plain description of its
// items, and a chosen item comes back here to do what it stands for.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "input/menu_filler.h"
#include "input/menu_table.h"
#include "playlist/list_menu_item.h"

namespace lorvo {

class ActionCatalogue;
class FavoriteCommands;
class FavoriteList;
class FavoriteMenus;
class FileTypes;
class PlayHistory;
class PlayList;
class PlayListFile;
class PlayOrder;
class TrackPlayer;

// What the menus are built from and what their items act on.
struct ListMenuParts {
  ActionCatalogue& Actions;
  PlayList& List;
  PlayHistory& History;
  PlayOrder& Order;
  const TrackPlayer& Player;
  const FavoriteList& Favorites;
  FavoriteCommands& Commands;  // what the favorites menu's items do
  const FileTypes& Types;
  const PlayListFile& Files;
};

class ListMenus {
 public:
  // `settings` gives how captions are shown, asked at every fill.
  ListMenus(const ListMenuParts& parts, std::function<MenuSettings()> settings);
  ~ListMenus();

  // The filler of History, NewerHistory, OlderHistory, Tracks or Favorites;
  // nullptr for any other place.
  MenuFiller* Filler(MenuPlace place);

  // The items as a menu shows them: choosing one runs Choose, a sub-menu asks
  // SubMenuItems when it opens.
  std::vector<MenuEntry> Entries(const ListMenuItems& items);
  void Choose(const ListMenuItem& item);
  ListMenuItems SubMenuItems(const ListMenuItem& item) const;

 private:
  class ItemsFiller;

  ListMenuParts parts_;
  std::function<MenuSettings()> currentSettings_;
  MenuSettings settings_;
  std::unique_ptr<FavoriteMenus> favoriteMenus_;
  std::array<std::unique_ptr<ItemsFiller>, kMenuPlaceCount> fillers_;
};

}  // namespace lorvo
