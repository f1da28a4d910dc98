#pragma once
// The wheel list: the play list's entries centred on the window, stepped by
// the wheel from anywhere in the program while it is shown. The next press or
// release of a mouse button outside it plays the selected entry when that is
// not the current one. Gestures wait meanwhile, so the wheel and the button
// that opened the list do nothing else.
#include <QElapsedTimer>
#include <QObject>

#include "controls/popup_list_geometry.h"
#include "input/mouse_gesture.h"

class QMainWindow;

namespace lorvo {

class ActionCatalogue;
class GestureReactor;
class PlayListPopup;

class WheelList : public QObject {
  Q_OBJECT

 public:
  WheelList(QMainWindow& form, ActionCatalogue& actions, PlayListPopup& popup, GestureReactor& gestures);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Show();
  void Step(bool forward);
  void Closed();

  QMainWindow& form_;
  PlayListPopup& popup_;
  GestureReactor& gestures_;
  bool shown_ = false;
  WheelAccumulator wheel_;
  PopupWheelSteps steps_;
  QElapsedTimer clock_;
};

}  // namespace lorvo
