#pragma once
// The window's side of the property actions: the filters' property pages,
// the file manager over the session bus, the properties dialog, and the
// filter menu's place in the menus.
#include <QObject>
#include <memory>

class QWidget;

namespace lorvo {

class FileManager;
class MainMenus;
class PropertyActions;
class Session;

class PropertyWindow : public QObject {
  Q_OBJECT

 public:
  PropertyWindow(QWidget& form, Session& session, MainMenus& menus, QObject* parent);
  ~PropertyWindow() override;

 private:
  std::unique_ptr<FileManager> fileManager_;
  std::unique_ptr<PropertyActions> actions_;
};

}  // namespace lorvo
