/*
 * Carries out the favorite commands against the open play list. These cover opening one favorite
 * or all of them; adding the playing track, its folder, the list's source or its list file; and
 * clearing the favorites. Saving goes through PlayListSaver. OpenPlayListEntry and AddToPlayList
 * work on single entries of another list file.
 */
#include "playlist/history/favorite_commands.h"

#include <QFile>
#include <QFileInfo>

#include "core/message_table.h"
#include "core/path_rules.h"
#include "playlist/history/favorite_list.h"
#include "playlist/file_types.h"
#include "playlist/play_list.h"
#include "playlist/formats/play_list_file.h"
#include "playlist/formats/play_list_saver.h"
#include "playlist/playback_control.h"
#include "playlist/history/stored_list_file.h"
#include "playlist/track_player.h"
#include "playlist/track_text.h"

namespace lorvo {

FavoriteCommands::FavoriteCommands(FavoriteList& favorites, PlayList& list, TrackPlayer& player,
                                   PlaybackControl& control, PlayListSaver& saver, const PlayListFile& files,
                                   const FileTypes& types, const StoredListSettings& settings, ListQuestions& questions)
    : favorites_(favorites),
      list_(list),
      player_(player),
      control_(control),
      saver_(saver),
      files_(files),
      types_(types),
      settings_(settings),
      questions_(questions) {}

bool FavoriteCommands::OpenFavorite(int index) {
  const QString favorite = favorites_.Favorite(index);
  // A separator is no name: opening it would replace the list with a missing file.
  if (favorite.isEmpty() || FavoriteList::IsSeparator(favorite)) return false;
  return list_.OpenTrackText(favorite);
}

QString FavoriteCommands::CurrentTrackText() const {
  // With no media loaded or no playing name, the result is empty text.
  if (!player_.IsMediaLoaded() || list_.PlayFileName().isEmpty()) return {};
  const PlayerSnapshot snapshot = control_.Snapshot();
  TFileInfo info;
  info.FileName = list_.PlayFileName();
  // Only positive selection bounds are copied; otherwise the TFileInfo defaults stay in place.
  if (snapshot.SelStart > 0) info.SelStart = snapshot.SelStart;
  if (snapshot.SelEnd > 0) info.SelEnd = snapshot.SelEnd;
  return EncodeTrack(info);
}

void FavoriteCommands::AddFile() { favorites_.AddFavorite(CurrentTrackText()); }

void FavoriteCommands::AddDirectory() {
  if (!list_.PlayFileName().isEmpty()) favorites_.AddFavorite(FolderOf(list_.PlayFileName()));
}

void FavoriteCommands::AddSource() { favorites_.AddFavorite(list_.ListSource()); }

void FavoriteCommands::AddList() {
  // A list that already has its own play list file is added as it is, without saving.
  if (types_.IsPlayListFile(list_.ListFileName())) {
    favorites_.AddFavorite(list_.ListFileName());
    return;
  }
  // Otherwise the list is saved under a name the user picks, and the list takes that file as its
  // own.
  const QString saved = saver_.SaveListAs(list_.ListSource(), list_.Entries(), settings_.RelativePath);
  if (saved.isEmpty()) return;
  list_.SetListFileName(saved);
  favorites_.AddFavorite(saved);
}

void FavoriteCommands::AddNewList() {
  // The name comes first: a cancelled dialog leaves the current list alone.
  const QString saved = saver_.SaveListAs(list_.ListSource(), {}, settings_.RelativePath);
  if (saved.isEmpty()) return;
  // The list is closed only after the empty file was written, which then becomes the list's file.
  list_.CloseList();
  list_.SetListFileName(saved);
  favorites_.AddFavorite(saved);
}

bool FavoriteCommands::OpenAll() {
  QStringList items;
  for (const QString& favorite : favorites_.Entries())
    if (!FavoriteList::IsSeparator(favorite) && QFileInfo::exists(TrackFileName(favorite))) items << favorite;
  if (items.isEmpty()) return false;
  // A single survivor opens as a track; several become a new list that starts playing.
  return items.size() == 1 ? list_.OpenTrackText(items.first()) : list_.OpenListAndPlay(items);
}

void FavoriteCommands::Clear() {
  // The question shows the number of favorites that would be removed.
  if (questions_.Confirm(WordingText(Wording::ClearFavoritesQuestion).arg(favorites_.Count())))
    favorites_.ClearFavorites();
}

void FavoriteCommands::AddSelected(const QList<int>& indexes) {
  QStringList texts;
  // Indexes outside the list are skipped silently.
  for (const int index : indexes)
    if (index >= 0 && index < list_.TrackCount()) texts << list_.TrackText(index);
  favorites_.AddFavorites(texts);
}

bool FavoriteCommands::OpenPlayListEntry(const QString& entry, const QString& playListFile) {
  TFileInfo info;
  info.FileName = entry;
  info.ListName = playListFile;
  return list_.OpenTrackText(EncodeTrack(info));
}

bool FavoriteCommands::AddToPlayList(const QString& playListFile, const QString& track) {
  if (track.isEmpty()) return false;
  // A file that exists but cannot be read is not replaced by the one track.
  QFile probe(playListFile);
  if (probe.exists() && !probe.open(QIODevice::ReadOnly)) return false;
  probe.close();
  // A list file with no entries yet (a new favorite list) reads as nothing.
  TFileList entries = files_.ReadPlayListFile(playListFile).value_or(TFileList{});
  // The new track is appended with length 0, and the whole list is written back.
  entries.append({track, 0});
  return files_.WritePlayListFile(playListFile, entries, settings_.RelativePath);
}

}  // namespace lorvo
