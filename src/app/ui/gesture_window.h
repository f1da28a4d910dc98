#pragma once
// The window's side of the mouse gestures: the display's mouse events feed
// the recogniser, the hold timer and the cursor's hide timer run here, and
// what a gesture shows while it is drawn goes to the status bar and the
// on-screen display. The display's menu comes from its gesture ("R"), not
// from the platform's context-menu click, which would take the mouse away
// from a gesture such as "RW↑".
#include <QObject>
#include <QTimer>

#include "input/gesture_reactor.h"
#include "input/mouse_gesture.h"

class QMainWindow;
class QWidget;

namespace lorvo {

class Messages;
class Session;
class StatusBarPanels;

class GestureWindow : public QObject, public GesturePorts, public GestureReactorPorts {
  Q_OBJECT

 public:
  static constexpr int kCursorHideMs = 3000;

  // A child of `form`, watching `display`.
  GestureWindow(Session& session, QMainWindow& form, QWidget& display, Messages& messages, StatusBarPanels& bar);

  GestureReactor& Reactor() { return reactor_; }

  bool eventFilter(QObject* watched, QEvent* event) override;

  // GesturePorts. The press's implicit grab keeps the mouse with the display
  // until the last button is up, so capture asks for nothing more.
  void StartHoldTimer(int ms) override;
  void StopHoldTimer() override;
  void Capture(QObject*) override {}
  void ReleaseCapture() override {}

  // GestureReactorPorts.
  void ShowCursor() override;
  void ShowProposal(const QString& text, int elementCount) override;
  void RestoreStatus(bool clearOsd) override;

 private:
  // CursorMode 0 hides a still cursor always, 2 only in full screen.
  bool HidesCursor() const;
  void HideCursor();

  Session& session_;
  QMainWindow& form_;
  QWidget& display_;
  Messages& messages_;
  StatusBarPanels& bar_;
  GestureReactor reactor_;
  TMouseGesture gesture_;
  WheelAccumulator wheel_;
  QTimer holdTimer_;
  QTimer cursorTimer_;
};

}  // namespace lorvo
