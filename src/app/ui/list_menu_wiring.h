#pragma once
// Wires the history, favorites and track menus and the favorite and history
// actions to the window: the window's ports on one side, the session's lists
// on the other.
#include <QObject>
#include <memory>

namespace lorvo {

class FavoriteActions;
class FavoriteCommands;
class HistoryActions;
class ListMenus;
class MainMenus;
class PlayListFile;
class PlayListView;
class PlayListSaver;
class Session;
class WindowPorts;

class ListMenuWiring : public QObject {
  Q_OBJECT
 public:
  // A child of `form`; the window's ports show the dialogs and questions,
  // `listBox` gives the selected entries.
  ListMenuWiring(Session& session, MainMenus& menus, WindowPorts& ports, QObject& form, PlayListView& listBox);
  ~ListMenuWiring() override;

 private:
  std::unique_ptr<PlayListFile> files_;
  std::unique_ptr<PlayListSaver> saver_;
  std::unique_ptr<FavoriteCommands> favoriteCommands_;
  std::unique_ptr<ListMenus> listMenus_;
  std::unique_ptr<FavoriteActions> favoriteActions_;
  std::unique_ptr<HistoryActions> historyActions_;
};

}  // namespace lorvo
