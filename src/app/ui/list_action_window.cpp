#include "app/ui/list_action_window.h"

#include <QClipboard>
#include <QDBusConnection>
#include <QGuiApplication>
#include <QWidget>

#include "app/list_action_wiring.h"
#include "app/session.h"
#include "app/ui/window_ports.h"
#include "playlist/ui/list_busy_cursor.h"
#include "system/file_manager.h"

namespace lorvo {

ListActionWindow::ListActionWindow(Session& session, WindowPorts& ports, QWidget& form)
    : QObject(&form), fileManager_(std::make_unique<FileManager>(QDBusConnection::sessionBus())) {
  FileManager& fileManager = *fileManager_;
  wiring_ = std::make_unique<ListActionWiring>(
      session, ListActionPorts{ports, ports, ports, [] { return QGuiApplication::clipboard()->text(); }, ports, ports,
                               [&fileManager](const QString& fileName, std::function<void()> otherwise) {
                                 fileManager.ShowItemProperties(fileName, std::move(otherwise));
                               }});
  new ListBusyCursor(session.List(), form);
}

ListActionWindow::~ListActionWindow() = default;

}  // namespace lorvo
