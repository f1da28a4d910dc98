/*
 * Wires the PlayOrder into the action catalogue. Named actions call its methods through a table,
 * the Tracks family hands its number to PlayTrackAction, and the PlayModes family sets the mode. A
 * connection to PlayModeChanged keeps the checked mode action in step; it is cut in the
 * destructor, since the handlers capture this.
 */
#include "playlist/play_order_actions.h"

#include <QAction>

#include "input/action_catalogue.h"
#include "input/action_families.h"
#include "input/startup_rule.h"
#include "playlist/play_order.h"

namespace lorvo {
namespace {

// Each row ties an action name to an argument-less PlayOrder method.
constexpr ActionCatalogue::MethodRow<PlayOrder> kOrderRows[] = {
    {"NextAction", &PlayOrder::Next},
    {"PreviousAction", &PlayOrder::Previous},
    {"RandomAction", &PlayOrder::Random},
    {"PreviousHistoryAction", &PlayOrder::PreviousHistory},
    {"NextHistoryAction", &PlayOrder::NextHistory},
    {"PlayModeChangeAction", &PlayOrder::PlayModeChange},
};

}  // namespace

PlayOrderActions::PlayOrderActions(ActionCatalogue& actions, PlayOrder& order) : actions_(actions), order_(order) {
  actions_.SetHandlers(order_, kOrderRows);
  actions_.SetHandler(ActionFamily::Tracks, [this](QAction*, std::optional<int> value) {
    // A track action without a value does nothing.
    if (value) order_.PlayTrackAction(*value);
  });
  actions_.SetHandler(ActionFamily::PlayModes,
                      [this](QAction*, std::optional<int> value) { ChoosePlayMode(value.value_or(0)); });
  modeChanged_ = QObject::connect(&order_, &PlayOrder::PlayModeChanged, &actions_,
                                  [this](int mode) { actions_.CheckFamily(ActionFamily::PlayModes, mode); });
}

// Keeps the lambda from running on a destroyed object when the play order outlives it.
PlayOrderActions::~PlayOrderActions() { QObject::disconnect(modeChanged_); }

void PlayOrderActions::ChoosePlayMode(int value) {
  const RadioChoice choice = RadioSelection(ActionFamily::PlayModes, actions_.Interactive(), value, order_.PlayMode());
  order_.SetPlayMode(choice.Value);
  // Runs even when SetPlayMode ignored the code and sent no signal, so the checked action always
  // matches the stored mode.
  RefreshChecks();
}

void PlayOrderActions::RefreshChecks() { actions_.CheckFamily(ActionFamily::PlayModes, order_.PlayMode()); }

}  // namespace lorvo
