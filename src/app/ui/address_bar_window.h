#pragma once
// The window's address bar (the address image and the address box, a tool
// band) and the folder box over the list, wired to the session's list,
// history, search and player.
#include <QObject>
#include <functional>
#include <memory>

class QMainWindow;

namespace lorvo {

class AddressBox;
class AddressBoxControl;
class FileManager;
class FolderNavigator;
class ListPanel;
class ListSearch;
class SearchActions;
class MainMenus;
class Session;
class ShortcutKeyFilter;
class SubBox;
class SubBoxControl;
class ToolBandArea;
class WindowPorts;
struct Message;

class AddressBarWindow : public QObject {
  Q_OBJECT
 public:
  // A child of `form`; the address bar becomes a band of `bands`, the
  // folder box goes into `listPanel`.
  AddressBarWindow(Session& session, WindowPorts& ports, MainMenus& menus, ShortcutKeyFilter& keys,
                   ListSearch& search, SearchActions& searchActions, std::function<void(const Message&)> showMessage,
                   ToolBandArea& bands, ListPanel& listPanel, QMainWindow& form);
  ~AddressBarWindow() override;

 private:
  void WireSession(Session& session);

  AddressBox* address_ = nullptr;
  SubBox* subBox_ = nullptr;
  std::unique_ptr<FileManager> fileManager_;
  std::unique_ptr<FolderNavigator> navigator_;
  AddressBoxControl* addressControl_ = nullptr;
  std::unique_ptr<SubBoxControl> subControl_;
};

}  // namespace lorvo
