/*
 * Binds the four play actions to the player's methods and copies the player's Play, Pause and Stop
 * family states onto the actions of the same names. Play-or-pause has no enabled row, so it stays
 * enabled.
 */
#include "playback/play_actions.h"

#include <QAction>

#include "input/action_catalogue.h"
#include "playback/player.h"

namespace lorvo {
namespace {

constexpr ActionCatalogue::MethodRow<Player> kPlayRows[] = {
    {"PlayAction", &Player::PlayAction},
    {"PauseAction", &Player::PauseAction},
    {"StopAction", &Player::StopAction},
    {"PlayOrPauseAction", &Player::PlayOrPauseAction},
};

// The actions whose enabled state is a family's of the player; play or pause
// stays enabled whatever the state.
struct EnabledRow {
  PlayerActions Family;
  const char* Name;
};

constexpr EnabledRow kEnabledRows[] = {
    {PlayerActions::Play, "PlayAction"},
    {PlayerActions::Pause, "PauseAction"},
    {PlayerActions::Stop, "StopAction"},
};

}  // namespace

PlayActions::PlayActions(ActionCatalogue& actions, Player& player) : actions_(actions) {
  actions_.SetHandlers(player, kPlayRows);
  // The connection is kept so the destructor can cut it, because the lambda captures this while
  // the context object is the catalogue.
  enabled_ = QObject::connect(&player, &Player::ActionsEnabled, &actions_,
                              [this](PlayerActions family, bool enabled) { FamilyEnabled(family, enabled); });
}

PlayActions::~PlayActions() { QObject::disconnect(enabled_); }

void PlayActions::FamilyEnabled(PlayerActions family, bool enabled) {
  for (const EnabledRow& row : kEnabledRows)
    if (row.Family == family) actions_.SetEnabled(actions_.Find(QLatin1String(row.Name)), enabled);
}

}  // namespace lorvo
