#pragma once
// The favorite actions of the catalogue: their handlers, and the captions and
// enabled states that follow the favorites.
#include <QList>
#include <QMetaObject>
#include <functional>

namespace lorvo {

class ActionCatalogue;
class FavoriteCommands;
class FavoriteList;

class FavoriteActions {
 public:
  // `selection` gives the list view's selected entries; `showExt` is read at
  // every refresh.
  FavoriteActions(ActionCatalogue& actions, FavoriteList& favorites, FavoriteCommands& commands,
                  std::function<QList<int>()> selection, std::function<bool()> showExt);
  ~FavoriteActions();
  FavoriteActions(const FavoriteActions&) = delete;
  FavoriteActions& operator=(const FavoriteActions&) = delete;

  // Favorite0Action ... Favorite9Action show their favorite, or stand empty
  // and disabled; opening all needs two favorites, clearing one.
  void Refresh();

 private:
  ActionCatalogue& actions_;
  FavoriteList& favorites_;
  std::function<bool()> showExt_;
  QMetaObject::Connection changed_;
};

}  // namespace lorvo
