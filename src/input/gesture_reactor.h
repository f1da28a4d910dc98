#pragma once
// The player's side of the mouse gestures: each step the recogniser proposes
// is looked up in the mouse bindings and shown while it is drawn; a drag
// binding runs at once, with the button still down; a finished gesture runs
// its action. A click's toggle (play/pause, mute) is undone when the click
// turns out to be half of a double click bound to something else.
#include <QString>
#include <functional>
#include <vector>

#include "input/double_click_undo.h"
#include "input/mouse_gesture.h"
#include "settings/mouse_section.h"

class QAction;

namespace lorvo {

class ActionCatalogue;

class GestureReactorPorts {
 public:
  virtual ~GestureReactorPorts() = default;
  // Shows the cursor over the display and restarts its hide timer, where the
  // cursor mode hides it at all.
  virtual void ShowCursor() = 0;
  // The gesture being drawn, with its action's caption when it has one.
  virtual void ShowProposal(const QString& text, int elementCount) = 0;
  // After a gesture ran; `clearOsd` when nothing was bound to it.
  virtual void RestoreStatus(bool clearOsd) = 0;
};

class GestureReactor : public GestureOwner {
 public:
  using Bindings = std::function<const std::vector<MouseBinding>&()>;
  GestureReactor(ActionCatalogue& actions, Bindings bindings, GestureReactorPorts& ports);

  // The recogniser that proposes; a drag binding cancels it.
  void SetRecogniser(TMouseGesture* recogniser) { recogniser_ = recogniser; }
  // While the wheel list is shown every proposal is refused.
  void SetSuspended(bool suspended) { suspended_ = suspended; }

  // The first binding of `text` whose action exists and is enabled.
  QAction* Lookup(const QString& text) const;

  // The gesture whose action runs now; empty outside its run.
  const Gesture& Running() const { return running_; }

  bool Propose(const Gesture& proposed, QObject* startWindow) override;
  void Execute(const Gesture& gesture, QObject* startWindow) override;

 private:
  ActionCatalogue& actions_;
  Bindings bindings_;
  GestureReactorPorts& ports_;
  TMouseGesture* recogniser_ = nullptr;
  bool suspended_ = false;
  // The toggle a single press ran, undone if the press becomes a double click.
  DoubleClickUndo undo_;
  Gesture running_;
};

// The binding editor's row commands that change many rows at once.
// Rows sorted by their gesture text, stable for equal texts.
std::vector<MouseBinding> SortedByGesture(std::vector<MouseBinding> rows);
// The first row of each gesture text kept; rows whose text is "-" always stay.
std::vector<MouseBinding> WithoutRepeats(const std::vector<MouseBinding>& rows);
// Every "L" and "R" of the gesture texts swapped, in either case.
std::vector<MouseBinding> LeftRightSwapped(std::vector<MouseBinding> rows);

}  // namespace lorvo
