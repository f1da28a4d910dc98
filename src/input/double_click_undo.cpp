/*
 * Remembers a clicked DoubleClickUndo action and returns it once, when a double click lands on a
 * different action.
 */
#include "input/double_click_undo.h"

#include "input/action_catalogue.h"

namespace lorvo {

void DoubleClickUndo::Clicked(const ActionCatalogue& actions, QAction* action) {
  const int index = action ? actions.IndexOf(action) : -1;
  toggle_ = index >= 0 && actions.Info(index).Tag == ActionKind::DoubleClickUndo ? action : nullptr;
}

QAction* DoubleClickUndo::DoubleClicked(QAction* action) {
  QAction* toggle = toggle_;
  toggle_ = nullptr;
  return toggle != action ? toggle : nullptr;
}

}  // namespace lorvo
