#pragma once
// The window's side of the play list's actions: the window's ports for the
// dialogs, the save dialog and the extension question, the clipboard, and the
// busy cursor while the list changes, and the desktop's file manager for a
// file's properties.
#include <QObject>
#include <memory>

class QWidget;

namespace lorvo {

class FileManager;
class ListActionWiring;
class Session;
class WindowPorts;

class ListActionWindow : public QObject {
  Q_OBJECT
 public:
  // A child of `form`.
  ListActionWindow(Session& session, WindowPorts& ports, QWidget& form);
  ~ListActionWindow() override;

 private:
  std::unique_ptr<FileManager> fileManager_;
  std::unique_ptr<ListActionWiring> wiring_;
};

}  // namespace lorvo
