#pragma once
// The favorites menu and the sub-menus of favorite folders and play lists.
#include "playlist/menu_entry.h"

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
  MenuEntries FavoriteMenu(const QString& currentTrack, const QString& listSource) const;
  // The folder's visible sub-folders (as sub-menus) and media files.
  MenuEntries FolderMenu(const QString& folder) const;
  // The play list's entries, and an item that appends the current track
  // when the list lacks it.
  MenuEntries PlayListMenu(const QString& path, const QString& currentTrack) const;

 private:
  MenuEntry FavoriteItem(const QString& favorite, int index) const;
  MenuEntry AddItem(const QString& text, const QString& suffix) const;
  QString Caption(const QString& text, int width) const;

  const FavoriteList& favorites_;
  const FileTypes& types_;
  const PlayListFile& files_;
  const MenuSettings& settings_;
};

}  // namespace lorvo
