#pragma once
// The favorites: track texts in the user's order; "-" is a separator.
#include <QObject>
#include <QString>
#include <QStringList>

#include "playlist/history/stored_list_file.h"

namespace lorvo {

class ListMessages;

// Caption, hint and enabled state of Favorite0Action ... Favorite9Action.
struct FavoriteActionState {
  QString Caption;
  QString Hint;
  bool Enabled = false;
  bool operator==(const FavoriteActionState&) const = default;
};

class FavoriteList : public QObject {
  Q_OBJECT

 public:
  static constexpr int kActionCount = 10;

  // `settings` is read at every call.
  FavoriteList(const StoredListSettings& settings, ListMessages& messages, QObject* parent = nullptr);

  const QStringList& Entries() const { return entries_; }
  int Count() const { return static_cast<int>(entries_.size()); }
  // The favorite at `index`, or empty.
  QString Favorite(int index) const { return entries_.value(index); }
  bool Contains(const QString& text) const { return entries_.contains(text); }
  static bool IsSeparator(const QString& text) { return text == kFavoriteSeparator; }

  // An empty text is ignored.
  void AddFavorite(const QString& text);
  // Appends the texts when the first is not empty.
  void AddFavorites(const QStringList& texts);
  void ClearFavorites();

  FavoriteActionState ActionState(int index, bool showExt) const;
  bool ClearEnabled() const { return Count() >= 1; }
  bool OpenEnabled() const { return Count() >= 2; }

  // "Favorite.bmk": a missing file gives no favorites.
  StoredListRead::Status LoadFile(const QString& path);
  // Writes only when the favorites changed since they were read, so another
  // instance's additions survive this one's exit; never after a failed read
  // or without a read. True when nothing needed writing.
  bool SaveFile(const QString& path);
  bool Changed() const { return loaded_ && entries_ != saved_; }

 signals:
  // Refresh the favorite actions and menus.
  void FavoritesChanged();

 private:
  void SetEntries(const QStringList& entries);

  const StoredListSettings& settings_;
  ListMessages& messages_;
  QStringList entries_;
  // The favorites as the file holds them.
  QStringList saved_;
  bool loaded_ = false;
};

}  // namespace lorvo
