/*
 * Turns a left press on an empty spot of a watched bar into a window-manager move of the main
 * window, and a left double click there into ResizeFormAction. Watch installs this object as the
 * bar's event filter. The two callbacks are asked again at each such click, so their answers may
 * change from one click to the next.
 */
#include "app/ui/bar_drag.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QWindow>

#include "input/action_catalogue.h"

namespace lorvo {

BarDrag::BarDrag(QMainWindow& form, ActionCatalogue& actions, std::function<bool()> allowed,
                 std::function<bool()> controlForm)
    : QObject(&form), form_(form), actions_(actions), allowed_(std::move(allowed)),
      controlForm_(std::move(controlForm)) {}

void BarDrag::Watch(QWidget* bar) { bar->installEventFilter(this); }

// A menu bar's titles are actions, not child widgets, so a menu bar is tested with actionAt; any
// other bar counts as empty only where no child widget lies.
bool BarDrag::EmptyAt(const QWidget* bar, const QPoint& position) {
  if (const auto* menuBar = qobject_cast<const QMenuBar*>(bar)) return !menuBar->actionAt(position);
  return !bar->childAt(position);
}

bool BarDrag::eventFilter(QObject* watched, QEvent* event) {
  const auto type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick)
    return QObject::eventFilter(watched, event);
  const auto* mouse = static_cast<QMouseEvent*>(event);
  const auto* bar = static_cast<QWidget*>(watched);
  if (mouse->button() != Qt::LeftButton || !EmptyAt(bar, mouse->position().toPoint()))
    return QObject::eventFilter(watched, event);
  if (type == QEvent::MouseButtonDblClick) {
    if (!controlForm_()) return false;
    actions_.Execute(QStringLiteral("ResizeFormAction"));
    return true;
  }
  const bool normal = !(form_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
  if (!allowed_() || !normal || !form_.windowHandle()) return false;
  // The window manager moves the window; it knows the screens' edges.
  return form_.windowHandle()->startSystemMove();
}

}  // namespace lorvo
