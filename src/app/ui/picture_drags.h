#pragma once
// The four drags over the display: the zoom follows the pointer up and
// down, the picture follows the pointer, the window moves, or the display is
// dragged out as the track at its position. Each starts from its action
// (usually bound to a mouse button), holds the pointer, and ends when the
// button is released.
#include <QObject>
#include <QPoint>
#include <functional>

class QMainWindow;
class QWidget;

namespace lorvo {

class ActionCatalogue;
class PictureControls;

class PictureDrags : public QObject {
  Q_OBJECT

 public:
  struct Parts {
    QMainWindow& Form;
    QWidget& Display;
    ActionCatalogue& Actions;
    PictureControls& Controls;
    // The open track's position text and file, for a display drag.
    std::function<QString()> PositionText;
    std::function<QString()> FileName;
    // A pop-up list over the window holds the window still.
    std::function<bool()> PopupShown;
  };
  explicit PictureDrags(Parts parts);

  enum class Kind { None, Window, Display, Zoom, Video };
  Kind Dragging() const { return kind_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Start(Kind kind);
  void MoveTo(QPoint global, Qt::MouseButtons buttons);
  void DragDisplay();
  void End();

  Parts parts_;
  Kind kind_ = Kind::None;
  QPoint offset_;  // of the pointer from the window's corner, for a window drag
};

}  // namespace lorvo
