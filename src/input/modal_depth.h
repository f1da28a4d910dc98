#pragma once
// Counts the nested modal dialogs and message boxes of the main window. While
// one is open, shortcuts, hot keys, tray clicks, gestures, window dragging
// and hand-offs are ignored by their channels (they ask Active()).
#include <functional>

namespace lorvo {

struct ModalHooks {
  std::function<void()> HotKeysOff;
  std::function<void()> HotKeysOn;
  std::function<void()> BringToFront;
};

class ModalDepth {
 public:
  void SetHooks(ModalHooks hooks) { hooks_ = std::move(hooks); }
  void Enter();
  // Never goes below 0; an unmatched leave changes nothing.
  void Leave();
  int Depth() const { return depth_; }
  bool Active() const { return depth_ > 0; }

 private:
  ModalHooks hooks_;
  int depth_ = 0;
};

}  // namespace lorvo
