/*
 * Runs the drags that start from the display's catalogue actions. Start ends any drag in progress,
 * begins the one asked for, and grabs the mouse on the display with a cursor to match. The event
 * filter then turns each move with a button held into MoveTo, and a button release ends the drag.
 * kind_ is the state these steps share: None means no drag runs, and End does nothing then.
 */
#include "app/ui/picture_drags.h"

#include <QAction>
#include <QCursor>
#include <QDrag>
#include <QMainWindow>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <QWindow>

#include "input/action_catalogue.h"
#include "playback/picture_controls.h"

namespace lorvo {

// The window is the parent, so this object is deleted with the window.
PictureDrags::PictureDrags(Parts parts) : QObject(&parts.Form), parts_(std::move(parts)) {
  parts_.Display.installEventFilter(this);
  const ActionCatalogue::HandlerRow rows[] = {
      {"FormDragAction", [this](QAction*) { Start(Kind::Window); }},
      {"DisplayDragAction", [this](QAction*) { Start(Kind::Display); }},
      {"ZoomDragAction", [this](QAction*) { Start(Kind::Zoom); }},
      {"VideoDragAction", [this](QAction*) { Start(Kind::Video); }},
  };
  parts_.Actions.SetHandlers(rows);
}

void PictureDrags::Start(Kind kind) {
  // Ending first releases an earlier grab before a new one is taken.
  End();
  const QPoint pointer = QCursor::pos();
  Qt::CursorShape shape = Qt::ArrowCursor;
  switch (kind) {
    case Kind::Zoom:
      parts_.Controls.BeginZoomDrag(pointer.y());
      shape = Qt::SizeVerCursor;
      break;
    case Kind::Video:
      // When the controls refuse a video drag, no drag starts, and kind_ stays None because End
      // has already reset it.
      if (!parts_.Controls.BeginVideoDrag(pointer)) return;
      shape = Qt::SizeAllCursor;
      break;
    // The pointer's offset from the frame's corner keeps the window under the same point. With the
    // pointer at (500,300) and the corner at (400,250), the offset is (100,50).
    case Kind::Window: offset_ = pointer - parts_.Form.frameGeometry().topLeft(); break;
    default: break;
  }
  kind_ = kind;
  parts_.Display.grabMouse(QCursor(shape));
}

void PictureDrags::End() {
  if (kind_ == Kind::None) return;
  kind_ = Kind::None;
  parts_.Display.releaseMouse();
}

bool PictureDrags::eventFilter(QObject* watched, QEvent* event) {
  // Events pass through untouched unless they are for the display while a drag runs.
  if (watched != &parts_.Display || kind_ == Kind::None) return QObject::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseMove: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      // Moves count only while a button is held.
      if (mouse->buttons() != Qt::NoButton) MoveTo(mouse->globalPosition().toPoint(), mouse->buttons());
      return true;
    }
    case QEvent::MouseButtonRelease:
      End();
      return true;
    default: return QObject::eventFilter(watched, event);
  }
}

void PictureDrags::MoveTo(QPoint global, Qt::MouseButtons buttons) {
  switch (kind_) {
    case Kind::Zoom: parts_.Controls.ZoomDragTo(global.y()); break;
    case Kind::Video: parts_.Controls.VideoDragTo(global); break;
    case Kind::Window:
      // Only a window of its normal size moves.
      if (parts_.Form.windowState() != Qt::WindowNoState || parts_.PopupShown()) break;
      // The left button hands the move to the window manager.
      if (buttons.testFlag(Qt::LeftButton) && parts_.Form.windowHandle()) {
        End();
        // The drag is ended first because the window manager takes over the pointer for the move.
        parts_.Form.windowHandle()->startSystemMove();
      } else {
        parts_.Form.move(global - offset_);
      }
      break;
    case Kind::Display: DragDisplay(); break;
    case Kind::None: break;
  }
}

// The open track at its position: the play list, the address box and the
// favorites take the position text; other programs take the file.
void PictureDrags::DragDisplay() {
  // The drag ends before QDrag::exec, which runs its own event loop until the drop, so the display
  // no longer holds the mouse.
  End();
  const QString text = parts_.PositionText();
  // Without position text nothing is dragged. A file URL is added only when there is a file name.
  if (text.isEmpty()) return;
  auto* data = new QMimeData;
  data->setText(text);
  const QString file = parts_.FileName();
  if (!file.isEmpty()) data->setUrls({QUrl::fromUserInput(file)});
  auto* drag = new QDrag(&parts_.Display);
  drag->setMimeData(data);
  drag->exec(Qt::CopyAction);
}

}  // namespace lorvo
