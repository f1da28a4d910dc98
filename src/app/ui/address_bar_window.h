#pragma once
// The window's address bar: the address image, the address box and the
// folder box in one tool bar row, wired to the session's list, history,
// search and player.
#include <QObject>
#include <functional>
#include <memory>

class QMainWindow;

namespace lorvo {

class AddressBox;
class AddressBoxControl;
class FileManager;
class FolderNavigator;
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
  // A child of `form`; its row goes under the tool bars already there.
  AddressBarWindow(Session& session, WindowPorts& ports, MainMenus& menus, ShortcutKeyFilter& keys,
                   ListSearch& search, SearchActions& searchActions, std::function<void(const Message&)> showMessage,
                   ToolBandArea& bands, QMainWindow& form);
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
