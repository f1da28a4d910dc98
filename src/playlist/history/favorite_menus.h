#pragma once
// The favorites menu and the sub-menus of favorite folders and play lists.
#include "playlist/list_menu_item.h"

namespace lorvo {

class FavoriteList;
class FileTypes;
class PlayListFile;

class FavoriteMenus {
 public:
  // `settings` is read at every call.
  FavoriteMenus(const FavoriteList& favorites, const FileTypes& types, const PlayListFile& files,
                const MenuSettings& settings);

  // `currentTrack` is what FavoriteAddFileAction would add (empty without a
  // track), `listSource` the list's source.
  ListMenuItems FavoriteMenu(const QString& currentTrack, const QString& listSource) const;
  // The folder's visible sub-folders (as sub-menus) and media files.
  ListMenuItems FolderMenu(const QString& folder) const;
  // The play list's entries, and an item that appends the current track
  // when the list lacks it.
  ListMenuItems PlayListMenu(const QString& path, const QString& currentTrack) const;

 private:
  ListMenuItem FavoriteItem(const QString& favorite, int index) const;
  ListMenuItem AddItem(const QString& text, const QString& suffix) const;
  QString Caption(const QString& text, int width) const;

  const FavoriteList& favorites_;
  const FileTypes& types_;
  const PlayListFile& files_;
  const MenuSettings& settings_;
};

}  // namespace lorvo
