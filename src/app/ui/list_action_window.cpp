#include "app/ui/list_action_window.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QWidget>

#include "app/list_action_wiring.h"
#include "app/session.h"
#include "app/ui/window_ports.h"
#include "playlist/ui/list_busy_cursor.h"

namespace lorvo {

ListActionWindow::ListActionWindow(Session& session, WindowPorts& ports, QWidget& form) : QObject(&form) {
  wiring_ = std::make_unique<ListActionWiring>(
      session, ListActionPorts{ports, ports, ports, [] { return QGuiApplication::clipboard()->text(); }});
  new ListBusyCursor(session.List(), form);
}

ListActionWindow::~ListActionWindow() = default;

}  // namespace lorvo
