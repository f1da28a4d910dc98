#pragma once
// The window's side of the external tools: what the tools work on (the
// focused list's selection, the focused box, else the playing track), the
// dialogs they ask for, the file manager, and the tool menus of the list, the
// folder box and the address box.
#include <QObject>
#include <memory>

class QMainWindow;

namespace lorvo {

class FileManager;
class MainMenus;
class PlayListView;
class Session;
class ToolActions;
class ToolMenu;
class ToolStarter;
class WindowPorts;
struct ToolValues;

class ToolWindow : public QObject {
  Q_OBJECT

 public:
  ToolWindow(QMainWindow& form, Session& session, WindowPorts& ports, MainMenus& menus, PlayListView& listBox,
             QObject* parent = nullptr);
  ~ToolWindow() override;

  // The list was read or replaced: the numbered actions follow it.
  void Refresh();

 private:
  ToolValues Values() const;
  bool ShowFilterProperties(const QString& name);

  QMainWindow& form_;
  Session& session_;
  PlayListView& listBox_;
  FileManager* fileManager_;
  ToolStarter* starter_;
  ToolActions* actions_;
  std::unique_ptr<ToolMenu> listTools_;
  std::unique_ptr<ToolMenu> addressTools_;
};

}  // namespace lorvo
