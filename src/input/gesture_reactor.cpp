/*
 * Connects the gesture recogniser to the action catalogue. Each proposed step is looked up in the
 * current bindings and reported through the ports, and a drag action runs immediately. A finished
 * gesture runs its bound action, after DoubleClickUndo decides whether a click's toggle must run
 * once more. The free functions at the end rework copies of the binding rows for the editor.
 */
#include "input/gesture_reactor.h"

#include <QAction>
#include <QSet>
#include <algorithm>

#include "input/action_catalogue.h"

namespace lorvo {
namespace {

// An action the catalogue cannot index (IndexOf below 0) counts as Ordinary, so it is never
// treated as a drag.
ActionKind KindOf(const ActionCatalogue& actions, QAction* action) {
  const int index = actions.IndexOf(action);
  return index >= 0 ? actions.Info(index).Tag : ActionKind::Ordinary;
}

bool EndsWith(const Gesture& gesture, GestureElement::Kind kind) {
  return !gesture.isEmpty() && gesture.last().kind == kind;
}

}  // namespace

GestureReactor::GestureReactor(ActionCatalogue& actions, Bindings bindings, GestureReactorPorts& ports)
    : actions_(actions), bindings_(std::move(bindings)), ports_(ports) {}

// Rows are scanned in binding order, and bindings_() is called on every lookup. An empty, unknown
// or disabled action falls through to a later row with the same text. For example, if two "L" rows
// point to a disabled action and then an enabled one, the second is returned.
QAction* GestureReactor::Lookup(const QString& text) const {
  for (const MouseBinding& binding : bindings_()) {
    if (binding.Gesture != text || binding.Action.isEmpty()) continue;
    QAction* action = actions_.Find(binding.Action);
    if (action && action->isEnabled()) return action;
  }
  return nullptr;
}

// Returns false when suspended, after a drag, and for an unbound hold; otherwise true. A gesture
// "LR" bound to an action with caption X is shown as "LR(X)".
bool GestureReactor::Propose(const Gesture& proposed, QObject*) {
  if (suspended_) return false;
  const QString text = GestureText(proposed);
  QAction* action = Lookup(text);
  ports_.ShowCursor();
  const bool drag = action && KindOf(actions_, action) == ActionKind::Drag;
  const bool hold = EndsWith(proposed, GestureElement::Kind::Hold);
  if (!drag && !hold && !EndsWith(proposed, GestureElement::Kind::Wheel))
    ports_.ShowProposal(action ? text + u'(' + ActionPlainCaption(actions_.Info(actions_.IndexOf(action))) + u')' : text,
                        int(proposed.size()));
  if (drag) {
    // The drag takes the mouse from here on, with the button still down.
    if (recogniser_) recogniser_->Cancel();
    actions_.Execute(action);
    return false;
  }
  // An unbound hold leaves the gesture as it was.
  return !(hold && !action);
}

// The undo memory is updated before the action runs. A remembered toggle is re-run only when the
// double click itself is bound, and then ahead of the bound action. running_ is set only while the
// action executes, so Running() reports the gesture during that call.
void GestureReactor::Execute(const Gesture& gesture, QObject*) {
  QAction* action = Lookup(GestureText(gesture));
  if (EndsWith(gesture, GestureElement::Kind::Double)) {
    QAction* toggle = undo_.DoubleClicked(action);
    if (action && toggle) actions_.Execute(toggle);
  } else if (EndsWith(gesture, GestureElement::Kind::Press)) {
    undo_.Clicked(actions_, action);
  } else {
    undo_.Forget();
  }
  ports_.RestoreStatus(!action);
  if (!action) return;
  running_ = gesture;
  actions_.Execute(action);
  running_.clear();
}

std::vector<MouseBinding> SortedByGesture(std::vector<MouseBinding> rows) {
  std::stable_sort(rows.begin(), rows.end(),
                   [](const MouseBinding& a, const MouseBinding& b) { return a.Gesture < b.Gesture; });
  return rows;
}

// "-" rows skip the duplicate check. For example, the texts A, B, A, -, - become A, B, -, -.
std::vector<MouseBinding> WithoutRepeats(const std::vector<MouseBinding>& rows) {
  std::vector<MouseBinding> kept;
  QSet<QString> seen;
  for (const MouseBinding& row : rows) {
    if (row.Gesture != u"-" && seen.contains(row.Gesture)) continue;
    seen.insert(row.Gesture);
    kept.push_back(row);
  }
  return kept;
}

// Matching ignores case but the result is always uppercase, so "lr" becomes "RL". Every character
// of the text is checked.
std::vector<MouseBinding> LeftRightSwapped(std::vector<MouseBinding> rows) {
  for (MouseBinding& row : rows)
    for (QChar& c : row.Gesture) {
      const QChar lower = c.toLower();
      if (lower == u'l')
        c = u'R';
      else if (lower == u'r')
        c = u'L';
    }
  return rows;
}

}  // namespace lorvo
