/*
 * Keeps the favorites as a string list and tracks whether it differs from what the favorites file
 * held when last read or written. Every edit goes through SetEntries, which replaces the whole
 * list, emits FavoritesChanged and shows the change message. LoadFile sets both the live and saved
 * copies and emits without a message. SaveFile writes only when Changed reports a difference after
 * a read that did not fail.
 */
#include "playlist/history/favorite_list.h"

#include "playlist/list_messages.h"
#include "playlist/track_caption.h"

namespace lorvo {
namespace {

const QString kUnsetCaption = QStringLiteral("お気に入り");

}  // namespace

FavoriteList::FavoriteList(const StoredListSettings& settings, ListMessages& messages, QObject* parent)
    : QObject(parent), settings_(settings), messages_(messages) {}

void FavoriteList::SetEntries(const QStringList& entries) {
  entries_ = entries;
  emit FavoritesChanged();
  messages_.ShowFavoritesChanged();
}

void FavoriteList::AddFavorite(const QString& text) {
  if (!text.isEmpty()) SetEntries(entries_ + QStringList{text});
}

void FavoriteList::AddFavorites(const QStringList& texts) {
  if (!texts.isEmpty() && !texts.first().isEmpty()) SetEntries(entries_ + texts);
}

void FavoriteList::ClearFavorites() { SetEntries({}); }

FavoriteActionState FavoriteList::ActionState(int index, bool showExt) const {
  const QString favorite = Favorite(index);
  // A separator opens nothing.
  if (!favorite.isEmpty() && !IsSeparator(favorite)) {
    const QString caption = MakeTrackCaption(favorite, showExt, ExtensionMode::AlwaysDrop);
    return {caption, caption, true};
  }
  // With no usable favorite the caption is kUnsetCaption plus the one-based number, and the action
  // is disabled; e.g. index 9 gives hint number 10 and accelerator &0, since (9 + 1) % 10 is 0.
  const QString hint = kUnsetCaption + QString::number(index + 1);
  return {hint + QStringLiteral("(&") + QString::number((index + 1) % 10) + u')', hint, false};
}

StoredListRead::Status FavoriteList::LoadFile(const QString& path) {
  const StoredListRead read = StoredListFile::Read(StoredList::Favorites, path);
  if (read.status == StoredListRead::Status::Failed) return read.status;
  // Any status but Failed marks the list as loaded, so later saves are allowed to write.
  loaded_ = true;
  saved_ = read.lines;
  entries_ = read.lines;
  emit FavoritesChanged();
  return read.status;
}

bool FavoriteList::SaveFile(const QString& path) {
  if (!Changed()) return true;
  if (!StoredListFile::Write(StoredList::Favorites, path, entries_, settings_.RelativePath)) return false;
  // Remembering what was written keeps an unchanged list from being written again at the next
  // save.
  saved_ = entries_;
  return true;
}

}  // namespace lorvo
