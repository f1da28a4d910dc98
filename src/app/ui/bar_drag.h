#pragma once
// Dragging the window by an empty area of its bars, for windows without a
// title bar or when the settings ask for it; a double click there fits the
// window to the video.
#include <QObject>
#include <functional>

class QMainWindow;
class QWidget;

namespace lorvo {

class ActionCatalogue;

class BarDrag : public QObject {
  Q_OBJECT
 public:
  // `allowed` tells whether dragging moves the window now (title bar hidden
  // or ControlForm); `controlForm` whether a double click resizes it.
  BarDrag(QMainWindow& form, ActionCatalogue& actions, std::function<bool()> allowed,
          std::function<bool()> controlForm);
  void Watch(QWidget* bar);

  // No item of the bar at that point (a menu title or a button).
  static bool EmptyAt(const QWidget* bar, const QPoint& position);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QMainWindow& form_;
  ActionCatalogue& actions_;
  std::function<bool()> allowed_;
  std::function<bool()> controlForm_;
};

}  // namespace lorvo
