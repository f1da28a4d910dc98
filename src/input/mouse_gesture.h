#pragma once
// The mouse gesture recogniser: presses, double clicks, wheel notches, strokes
// and holds on the video display become gesture texts such as "L", "S+R",
// "RW↑", "L…" or "R↑←". It works on plain events with the buttons held at
// that moment; the event filter that feeds it and the timer and mouse capture
// it asks for live with the window. Each step is first proposed to the owner,
// who may refuse it, and a finished gesture is handed over to be executed.
#include <QList>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <optional>

#include "core/wheel_notches.h"

class QObject;

namespace lorvo {

enum class MouseButton : uint8_t { Left, Right, Middle, X1, X2 };

// The buttons held, one bit per MouseButton.
using MouseButtons = uint8_t;
constexpr MouseButtons ButtonBit(MouseButton button) { return MouseButtons(1u << uint8_t(button)); }

struct GestureModifiers {
  bool Shift = false;
  bool Ctrl = false;
};

struct GestureElement {
  enum class Kind : uint8_t { Press, Double, Wheel, Stroke, Hold };
  Kind kind;
  MouseButton button = MouseButton::Left;  // of a press or double click
  QString text;
  bool operator==(const GestureElement& other) const { return text == other.text; }
};

using Gesture = QList<GestureElement>;
QString GestureText(const Gesture& gesture);

GestureElement PressElement(MouseButton button, GestureModifiers modifiers = {});
GestureElement DoubleElement(MouseButton button, GestureModifiers modifiers = {});
// Forward is a positive delta.
GestureElement WheelElement(bool forward, GestureModifiers modifiers = {});

// The owner's side: proposals it may refuse, and finished gestures.
class GestureOwner {
 public:
  virtual ~GestureOwner() = default;
  // False refuses the step; the gesture then stays as it was.
  virtual bool Propose(const Gesture& proposed, QObject* startWindow) = 0;
  virtual void Execute(const Gesture& gesture, QObject* startWindow) = 0;
};

// The window's side: the hold timer and the mouse capture.
class GesturePorts {
 public:
  virtual ~GesturePorts() = default;
  virtual void StartHoldTimer(int ms) = 0;
  virtual void StopHoldTimer() = 0;
  virtual void Capture(QObject* window) = 0;
  virtual void ReleaseCapture() = 0;
};

class TMouseGesture {
 public:
  TMouseGesture(GestureOwner& owner, GesturePorts& ports) : owner_(owner), ports_(ports) {}

  // Stroke sensitivity in pixels (0: no strokes) and the hold time in
  // milliseconds (0: no hold).
  void SetMargin(int pixels) { margin_ = pixels; }
  void SetWaitTime(int ms) { waitTime_ = ms; }
  int WaitTime() const { return waitTime_; }

  // `held` is what is held with the event, the event's own button included
  // for a press and excluded for a release. `handled`: something before the
  // recogniser took the event; `qualifies`: the window counts as a target.
  void ButtonDown(MouseButton button, GestureModifiers modifiers, MouseButtons held, QObject* window, bool qualifies,
                  QPoint at, bool handled = false);
  void ButtonUp(MouseButton button, GestureModifiers modifiers, MouseButtons held, bool mainActive,
                bool handled = false);
  void DoubleClick(MouseButton button, GestureModifiers modifiers, MouseButtons held, QObject* window,
                   bool qualifies, bool handled = false);
  void Move(QPoint at, MouseButtons held, bool mainActive, bool handled = false);
  void Wheel(int delta, GestureModifiers modifiers, MouseButtons held, QObject* window, bool qualifies,
             bool handled = false);
  void HoldTimerFired();

  // Forgets the gesture and lets go of the mouse.
  void Cancel();
  const Gesture& Current() const { return gesture_; }

 private:
  void Reset();
  // After a double click or a wheel notch: a first button still held keeps
  // the gesture open for more rocker elements.
  void KeepFirstIfHeld(MouseButtons held);

  GestureOwner& owner_;
  GesturePorts& ports_;
  int margin_ = 5;
  int waitTime_ = 500;

  Gesture gesture_;
  Gesture path_;  // the strokes since the last press
  QObject* startWindow_ = nullptr;
  QPoint anchor_;
  bool executed_ = false;

  // Qt delivers the second press of a double click before the double click
  // itself; the state before that press is kept so the double click can take
  // its place.
  struct BeforePress {
    Gesture gesture, path;
    QObject* startWindow = nullptr;
    QPoint anchor;
    bool executed = false;
    MouseButton button = MouseButton::Left;
  };
  std::optional<BeforePress> beforePress_;
};

}  // namespace lorvo
