#pragma once
// The double-click rule of the toggles: a click that ran a toggle (play/pause,
// mute) is remembered; when the click turns out to be half of a double click
// bound to another action, the toggle runs once more so that it is undone.
// The mouse gestures and the tray share it.
class QAction;

namespace lorvo {

class ActionCatalogue;

class DoubleClickUndo {
 public:
  // A click ran `action` (or nothing): a toggle is remembered, anything else
  // forgets the last one.
  void Clicked(const ActionCatalogue& actions, QAction* action);
  // A double click about to run `action` (or nothing): the remembered toggle
  // when it differs from it, to run first; the memory is cleared.
  QAction* DoubleClicked(QAction* action);
  void Forget() { toggle_ = nullptr; }

 private:
  QAction* toggle_ = nullptr;
};

}  // namespace lorvo
