#pragma once
// Wires the history, favorites and track menus, the favorite and history
// actions and the history dialog to the window: the window's dialogs and
// questions on one side, the session's lists on the other.
#include <QObject>
#include <memory>

class QListWidget;

namespace lorvo {

class FavoriteActions;
class FavoriteCommands;
class HistoryActions;
class ListMenus;
class MainMenus;
class PlayListFile;
class PlayListSaver;
class Session;
class TPlayerForm;

class ListMenuWiring : public QObject {
  Q_OBJECT
 public:
  // A child of `form`; `listBox` gives the selected entries.
  ListMenuWiring(Session& session, MainMenus& menus, TPlayerForm& form, QListWidget& listBox);
  ~ListMenuWiring() override;

 private:
  class Dialogs;

  std::unique_ptr<Dialogs> dialogs_;
  std::unique_ptr<PlayListFile> files_;
  std::unique_ptr<PlayListSaver> saver_;
  std::unique_ptr<FavoriteCommands> favoriteCommands_;
  std::unique_ptr<ListMenus> listMenus_;
  std::unique_ptr<FavoriteActions> favoriteActions_;
  std::unique_ptr<HistoryActions> historyActions_;
};

}  // namespace lorvo
