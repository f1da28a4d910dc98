/*
 * Turns plain mouse events into gesture texts and hands each step to the owner, keeping it only if
 * accepted. A gesture starts with a press, double click or wheel notch. While that first button is
 * held, further presses, double clicks and notches follow it as rocker elements, moves beyond the
 * margin add strokes, and the hold timer adds "…". Double clicks, notches, holds and rocker
 * releases execute at once, and a plain press executes when its button comes up.
 */
#include "input/mouse_gesture.h"

#include <cstdlib>

namespace lorvo {
namespace {

// Indexed by the MouseButton value, so its order has to follow the enum.
constexpr const char16_t* kButtonTexts[] = {u"L", u"R", u"M", u"X1", u"X2"};

QString Prefix(GestureModifiers modifiers) {
  QString prefix;
  if (modifiers.Shift) prefix += QStringLiteral("S+");
  if (modifiers.Ctrl) prefix += QStringLiteral("C+");
  return prefix;
}

QString ButtonText(MouseButton button) { return QString::fromUtf16(kButtonTexts[uint8_t(button)]); }

// The button is filler: elements compare by text only.
GestureElement Stroke(const char16_t* arrow) { return {GestureElement::Kind::Stroke, MouseButton::Left, QString::fromUtf16(arrow)}; }

bool Holds(MouseButtons held, const GestureElement& element) {
  return element.kind == GestureElement::Kind::Press && (held & ButtonBit(element.button)) != 0;
}

}  // namespace

QString GestureText(const Gesture& gesture) {
  QString text;
  for (const GestureElement& element : gesture) text += element.text;
  return text;
}

GestureElement PressElement(MouseButton button, GestureModifiers modifiers) {
  return {GestureElement::Kind::Press, button, Prefix(modifiers) + ButtonText(button)};
}

GestureElement DoubleElement(MouseButton button, GestureModifiers modifiers) {
  return {GestureElement::Kind::Double, button, Prefix(modifiers) + ButtonText(button) + ButtonText(button)};
}

GestureElement WheelElement(bool forward, GestureModifiers modifiers) {
  return {GestureElement::Kind::Wheel, MouseButton::Left, Prefix(modifiers) + QString::fromUtf16(forward ? u"W↑" : u"W↓")};
}

void TMouseGesture::Reset() {
  gesture_.clear();
  path_.clear();
  startWindow_ = nullptr;
}

void TMouseGesture::Cancel() {
  beforePress_.reset();
  Reset();
  ports_.StopHoldTimer();
  ports_.ReleaseCapture();
}

void TMouseGesture::KeepFirstIfHeld(MouseButtons held) {
  if (Holds(held, gesture_.first())) {
    gesture_ = {gesture_.first()};
    path_.clear();
  } else {
    Reset();
  }
}

void TMouseGesture::ButtonDown(MouseButton button, GestureModifiers modifiers, MouseButtons held, QObject* window,
                               bool qualifies, QPoint at, bool handled) {
  beforePress_.reset();
  // Only this button held means no rocker is possible, so any earlier gesture is dropped before
  // anything else.
  if (held == ButtonBit(button)) Reset();
  if (handled || !qualifies) return;
  // Taken before any change; it becomes beforePress_ only once the step is accepted, so a refused
  // press leaves it empty.
  const BeforePress before{gesture_, path_, startWindow_, anchor_, executed_, button};
  if (gesture_.isEmpty()) {
    const Gesture proposed{PressElement(button, modifiers)};
    if (!owner_.Propose(proposed, window)) return;
    gesture_ = proposed;
    startWindow_ = window;
    path_.clear();
    anchor_ = at;
    executed_ = false;
    ports_.Capture(window);
  } else {
    // A second button while the first is held: a rocker gesture.
    const Gesture proposed{gesture_.first(), PressElement(button)};
    if (!owner_.Propose(proposed, startWindow_)) return;
    gesture_ = proposed;
    path_.clear();
    anchor_ = at;
  }
  beforePress_ = before;
  if (waitTime_ > 0) ports_.StartHoldTimer(waitTime_);
}

void TMouseGesture::Move(QPoint at, MouseButtons held, bool mainActive, bool handled) {
  beforePress_.reset();
  if (handled || margin_ <= 0 || gesture_.isEmpty() || held == 0 || !mainActive) return;
  const int dx = std::abs(at.x() - anchor_.x());
  const int dy = std::abs(at.y() - anchor_.y());
  // Both offsets within the margin are too small for a stroke. With margin 5, a move of (3, 8) is
  // vertical since 8/3.001 ≥ 1, while (6, 6) gives 6/6.001 < 1 and is horizontal.
  if (dx <= margin_ && dy <= margin_) return;
  // An exact diagonal counts as horizontal: the small term keeps the ratio
  // just below one.
  const GestureElement direction = double(dy) / (dx + 0.001) >= 1.0
                                       ? Stroke(at.y() > anchor_.y() ? u"↓" : u"↑")
                                       : Stroke(at.x() > anchor_.x() ? u"→" : u"←");
  anchor_ = at;
  // The anchor has already moved, so a long move in one direction adds nothing; only a change of
  // direction appends.
  if (gesture_.last() == direction) return;
  path_.append(direction);
  // The strokes follow the first element only, so L, then up, then left proposes "L↑←".
  const Gesture proposed = Gesture{gesture_.first()} + path_;
  if (!owner_.Propose(proposed, startWindow_)) return;
  gesture_ = proposed;
  executed_ = false;
  ports_.StopHoldTimer();
}

void TMouseGesture::HoldTimerFired() {
  beforePress_.reset();
  ports_.StopHoldTimer();
  // Holds follow a press only, so after a stroke or an earlier hold nothing is added.
  if (gesture_.isEmpty() || gesture_.last().kind != GestureElement::Kind::Press) return;
  const Gesture proposed = gesture_ + Gesture{{GestureElement::Kind::Hold, MouseButton::Left, QStringLiteral("…")}};
  if (!owner_.Propose(proposed, startWindow_)) return;
  gesture_ = proposed;
  owner_.Execute(gesture_, startWindow_);
  // Marked so the release of the first button does not execute the gesture again.
  executed_ = true;
}

void TMouseGesture::ButtonUp(MouseButton button, GestureModifiers modifiers, MouseButtons held, bool mainActive,
                             bool handled) {
  beforePress_.reset();
  if (handled || !mainActive || gesture_.isEmpty()) return;
  const GestureElement released = PressElement(button, modifiers);
  // Matching is by text, so the release counts as the first button only with the same modifiers as
  // at the press.
  if (released == gesture_.first()) {
    ports_.ReleaseCapture();
    if (!executed_) {
      owner_.Execute(gesture_, startWindow_);
      executed_ = true;
    }
    Reset();
    ports_.StopHoldTimer();
  } else if (gesture_.size() >= 2 && released == gesture_.at(1)) {
    // The rocker button came up; the first may take more rocker clicks.
    owner_.Execute(gesture_, startWindow_);
    // A rocker runs on every release and is trimmed back to its held first press, so holding L and
    // clicking R twice runs "LR" twice, and releasing L afterwards runs nothing since executed_
    // stays true.
    executed_ = true;
    KeepFirstIfHeld(held);
    ports_.StopHoldTimer();
  }
}

void TMouseGesture::DoubleClick(MouseButton button, GestureModifiers modifiers, MouseButtons held, QObject* window,
                                bool qualifies, bool handled) {
  // Every other event clears beforePress_, so only a press of the same button received just before
  // this double click is undone: its hold timer stops and, if no gesture was open before it, its
  // capture is released.
  if (beforePress_ && beforePress_->button == button) {
    // The press this double click repeats is taken back.
    gesture_ = beforePress_->gesture;
    path_ = beforePress_->path;
    startWindow_ = beforePress_->startWindow;
    anchor_ = beforePress_->anchor;
    executed_ = beforePress_->executed;
    ports_.StopHoldTimer();
    if (gesture_.isEmpty()) ports_.ReleaseCapture();
  }
  beforePress_.reset();
  if (handled || !qualifies) return;
  const Gesture proposed = gesture_.isEmpty() ? Gesture{DoubleElement(button, modifiers)}
                                              : Gesture{gesture_.first(), DoubleElement(button)};
  if (!owner_.Propose(proposed, window)) return;
  startWindow_ = window;
  gesture_ = proposed;
  owner_.Execute(gesture_, startWindow_);
  executed_ = true;
  KeepFirstIfHeld(held);
}

void TMouseGesture::Wheel(int delta, GestureModifiers modifiers, MouseButtons held, QObject* window, bool qualifies,
                          bool handled) {
  beforePress_.reset();
  // With no button held, any earlier gesture is dropped and the notch starts a new one.
  if (held == 0) Reset();
  if (handled || !qualifies) return;
  const bool forward = delta > 0;
  const Gesture proposed = gesture_.isEmpty() ? Gesture{WheelElement(forward, modifiers)}
                                              : Gesture{gesture_.first(), WheelElement(forward)};
  if (!owner_.Propose(proposed, window)) return;
  startWindow_ = window;
  gesture_ = proposed;
  // Each notch runs at once; with R held, each forward notch runs "RW↑" and leaves "R" open for
  // the next.
  owner_.Execute(gesture_, startWindow_);
  executed_ = true;
  ports_.StopHoldTimer();
  KeepFirstIfHeld(held);
}

}  // namespace lorvo
