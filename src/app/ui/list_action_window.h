#pragma once
// The window's side of the play list's actions: the window's ports for the
// dialogs, the save dialog and the extension question, the clipboard, and the
// busy cursor while the list changes, the desktop's file manager for a file's
// properties, and the list view's selection.
#include <QObject>
#include <memory>

class QAbstractItemView;
class QWidget;

namespace lorvo {

class FileManager;
class ListActionWiring;
class Session;
class ViewSelection;
class WindowPorts;

class ListActionWindow : public QObject {
  Q_OBJECT
 public:
  // A child of `form`; `listView` shows the play list's entries.
  ListActionWindow(Session& session, WindowPorts& ports, QWidget& form, QAbstractItemView& listView);
  ~ListActionWindow() override;

 private:
  std::unique_ptr<FileManager> fileManager_;
  ViewSelection* selection_;
  std::unique_ptr<ListActionWiring> wiring_;
};

}  // namespace lorvo
