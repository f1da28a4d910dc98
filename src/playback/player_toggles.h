#pragma once
// The toggles of the player's settings: repeating the selection, and the rate
// and sound put back at every opening. Each shows its check mark and tells
// the user when it changes.
#include <functional>

namespace lorvo {

class ActionCatalogue;
struct Message;
struct PlayerSettings;

class PlayerToggles {
 public:
  PlayerToggles(ActionCatalogue& actions, PlayerSettings& settings, std::function<void(const Message&)> showMessage);
  ~PlayerToggles();
  PlayerToggles(const PlayerToggles&) = delete;
  PlayerToggles& operator=(const PlayerToggles&) = delete;

  // The check marks from the settings, after they are read.
  void Refresh();

 private:
  ActionCatalogue& actions_;
  PlayerSettings& settings_;
  std::function<void(const Message&)> showMessage_;
};

}  // namespace lorvo
