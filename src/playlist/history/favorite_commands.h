#pragma once
// What the favorite actions and the favorites menu's items do.
#include <QList>
#include <QString>

#include "playlist/list_questions.h"

namespace lorvo {

class FavoriteList;
class FileTypes;
class PlayList;
class PlayListFile;
class PlayListSaver;
class PlaybackControl;
class TrackPlayer;
struct StoredListSettings;

class FavoriteCommands {
 public:
  FavoriteCommands(FavoriteList& favorites, PlayList& list, TrackPlayer& player, PlaybackControl& control,
                   PlayListSaver& saver, const PlayListFile& files, const FileTypes& types,
                   const StoredListSettings& settings, ListQuestions& questions);

  // Favorite0Action ... Favorite9Action: opens favorite `index`; a separator
  // or a missing favorite opens nothing.
  bool OpenFavorite(int index);
  // The loaded track with its selection, as FavoriteAddFileAction adds it;
  // empty without a track.
  QString CurrentTrackText() const;

  void AddFile();       // FavoriteAddFileAction
  void AddDirectory();  // FavoriteAddDirectoryAction
  void AddSource();     // FavoriteAddSrcAction
  void AddList();       // FavoriteAddListAction
  void AddNewList();    // FavoriteAddNewListAction
  bool OpenAll();       // FavoriteOpenAction
  void Clear();         // FavoriteClearAction
  // ListBoxAddFavoriteAction: the selected entries, in ascending order.
  void AddSelected(const QList<int>& indexes);

  // Items of a play list sub-menu: open the list at an entry, or append a
  // track to that list file alone.
  bool OpenPlayListEntry(const QString& entry, const QString& playListFile);
  bool AddToPlayList(const QString& playListFile, const QString& track);

 private:
  FavoriteList& favorites_;
  PlayList& list_;
  TrackPlayer& player_;
  PlaybackControl& control_;
  PlayListSaver& saver_;
  const PlayListFile& files_;
  const FileTypes& types_;
  const StoredListSettings& settings_;
  ListQuestions& questions_;
};

}  // namespace lorvo
