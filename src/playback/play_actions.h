#pragma once
// The actions that play, pause and stop the open track, and their enabled
// states, which follow the player's state.
#include <QMetaObject>

namespace lorvo {

class ActionCatalogue;
class Player;
enum class PlayerActions;

class PlayActions {
 public:
  // Registers the handlers; the owner keeps this object as long as the
  // catalogue runs them.
  PlayActions(ActionCatalogue& actions, Player& player);
  ~PlayActions();
  PlayActions(const PlayActions&) = delete;
  PlayActions& operator=(const PlayActions&) = delete;

 private:
  void FamilyEnabled(PlayerActions family, bool enabled);

  ActionCatalogue& actions_;
  QMetaObject::Connection enabled_;
};

}  // namespace lorvo
