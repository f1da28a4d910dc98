/*
 * Connects the sort-mode and sort-direction action families to the sort settings. A chosen mode
 * goes through SortModeControl and sorts the list; a chosen direction reverses it.
 */
#include "playlist/sorting/sort_actions.h"

#include <QAction>

#include "input/action_catalogue.h"
#include "input/action_families.h"
#include "playlist/play_list.h"
#include "playlist/sorting/sort_mode_control.h"

namespace lorvo {
namespace {

// The values of the sort direction family.
constexpr int kSortDown = 1;
constexpr int kSortReverse = 2;

}  // namespace

SortActions::SortActions(ActionCatalogue& actions, PlayList& list, SortSettings& settings, SortNotices& notices)
    : actions_(actions), list_(list), settings_(settings), notices_(notices) {
  // An action without a value counts as 0, which is mode none here and an ascending request for
  // the direction family.
  actions_.SetHandler(ActionFamily::SortModes,
                      [this](QAction*, std::optional<int> value) { ChooseSortMode(value.value_or(0)); });
  actions_.SetHandler(ActionFamily::SortDirection,
                      [this](QAction*, std::optional<int> value) { ChooseDirection(value.value_or(0)); });
}

void SortActions::ChooseSortMode(int value) {
  SortModeControl control(settings_, &notices_);
  // Interactive decides whether picking the checked mode toggles it: choosing path while in path
  // gives none.
  const uint8_t mode = control.ChosenSortMode(static_cast<uint8_t>(value), actions_.Interactive());
  if (control.SetSortMode(mode)) list_.SortList();
  // Runs even when nothing changed, so the checked action shows the stored mode again.
  RefreshChecks();
}

void SortActions::ChooseDirection(int value) {
  // Reverse asks for the opposite of the current direction: while ascending, value 2 gives
  // descending. Any value but 1 or 2 asks for ascending.
  const bool descending = value == kSortDown || (value == kSortReverse && !settings_.Reversed());
  if (SortModeControl(settings_, &notices_).SetDirection(descending)) list_.ReverseList();
}

void SortActions::RefreshChecks() { actions_.CheckFamily(ActionFamily::SortModes, settings_.SortMode); }

}  // namespace lorvo
