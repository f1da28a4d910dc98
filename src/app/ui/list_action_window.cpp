/*
 * Assembles the window's half of the play list's actions: a file manager on the session bus, a
 * selection over the list view, and the wiring fed with the window's ports, a clipboard reader and
 * a properties callback; a busy cursor is parented to the form.
 */
#include "app/ui/list_action_window.h"

#include <QClipboard>
#include <QDBusConnection>
#include <QGuiApplication>
#include <QWidget>

#include "app/list_action_wiring.h"
#include "app/session.h"
#include "app/ui/view_selection.h"
#include "app/ui/window_ports.h"
#include "playlist/ui/list_busy_cursor.h"
#include "system/file_manager.h"

namespace lorvo {

ListActionWindow::ListActionWindow(Session& session, WindowPorts& ports, QWidget& form, QAbstractItemView& listView)
    : QObject(&form),
      fileManager_(std::make_unique<FileManager>(QDBusConnection::sessionBus())),
      selection_(new ViewSelection(listView, session.Actions())) {
  // wiring_ is declared after fileManager_, so it is destroyed first and the reference captured
  // below never outlives its object.
  FileManager& fileManager = *fileManager_;
  wiring_ = std::make_unique<ListActionWiring>(
      session, ListActionPorts{ports, ports, ports, [] { return QGuiApplication::clipboard()->text(); }, ports, ports,
                               [&fileManager](const QString& fileName, std::function<void()> otherwise) {
                                 fileManager.ShowItemProperties(fileName, std::move(otherwise));
                               },
                               *selection_});
  new ListBusyCursor(session.List(), form);
}

ListActionWindow::~ListActionWindow() = default;

}  // namespace lorvo
