#pragma once
// The window's address bar: the address image, the address box and the
// folder box in one tool bar row, wired to the session's list, history,
// search and player.
#include <QObject>
#include <functional>
#include <memory>

class QMainWindow;
class QToolBar;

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
class WindowPorts;
struct Message;

class AddressBarWindow : public QObject {
  Q_OBJECT
 public:
  // A child of `form`; its row goes under the tool bars already there.
  AddressBarWindow(Session& session, WindowPorts& ports, MainMenus& menus, ShortcutKeyFilter& keys,
                   ListSearch& search, SearchActions& searchActions, std::function<void(const Message&)> showMessage, QMainWindow& form);
  ~AddressBarWindow() override;

  AddressBox& Address() const { return *address_; }
  SubBox& Folder() const { return *subBox_; }
  AddressBoxControl& AddressControl() const { return *addressControl_; }

 private:
  void WireSession(Session& session);

  QToolBar* bar_ = nullptr;
  AddressBox* address_ = nullptr;
  SubBox* subBox_ = nullptr;
  std::unique_ptr<FileManager> fileManager_;
  std::unique_ptr<FolderNavigator> navigator_;
  AddressBoxControl* addressControl_ = nullptr;
  std::unique_ptr<SubBoxControl> subControl_;
};

}  // namespace lorvo
