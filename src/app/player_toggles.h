#pragma once
// The toggles of the player's settings: repeating the selection, and the rate
// and sound put back at every opening. Each shows its check mark and tells
// the user when it changes.
namespace lorvo {

class ActionCatalogue;
class SessionUi;
struct PlayerSettings;

class PlayerToggles {
 public:
  PlayerToggles(ActionCatalogue& actions, PlayerSettings& settings, SessionUi& ui);
  ~PlayerToggles();
  PlayerToggles(const PlayerToggles&) = delete;
  PlayerToggles& operator=(const PlayerToggles&) = delete;

  // The check marks from the settings, after they are read.
  void Refresh();

 private:
  ActionCatalogue& actions_;
  PlayerSettings& settings_;
  SessionUi& ui_;
};

}  // namespace lorvo
