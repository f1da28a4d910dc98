#pragma once
// Joins the player and the repeating action both ways: automatic seeking
// reads the player's position and range and keeps one seek burst open while it
// runs; the player's own actions and closing a track stop it.
#include "input/repeat_target.h"

namespace lorvo {

class ActionRepeater;
class Player;
class PositionControl;
class SkipMessages;

class PlayerRepeatTarget : public RepeatTarget {
 public:
  PlayerRepeatTarget(ActionRepeater& repeater, Player& player, PositionControl& position, SkipMessages& messages);
  ~PlayerRepeatTarget() override;

  int PositionMs() const override;
  int SelectionStartMs() const override;
  bool HasSelectionEnd() const override;
  int DurationMs() const override;
  bool Playing() const override;
  void SetContinuousSeek(bool on) override;
  void RefreshStateDisplay() override;

 private:
  ActionRepeater& repeater_;
  Player& player_;
  PositionControl& position_;
  SkipMessages& messages_;
};

}  // namespace lorvo
