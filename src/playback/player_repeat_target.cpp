/*
 * Adapts the player and the position control to the repeater's target interface, so automatic
 * seeking reads position, selection start and length from them. In return it hands the player two
 * callbacks, one that stops the repeating action and one that tells whether one is running. The
 * destructor takes all of these back.
 */
#include "playback/player_repeat_target.h"

#include "engine/seek_control.h"
#include "input/action_repeater.h"
#include "playback/player.h"
#include "playback/position_control.h"
#include "playback/skip_messages.h"

namespace lorvo {

PlayerRepeatTarget::PlayerRepeatTarget(ActionRepeater& repeater, Player& player, PositionControl& position,
                                       SkipMessages& messages)
    : repeater_(repeater), player_(player), position_(position), messages_(messages) {
  // The destructor clears this registration and both callbacks, so neither the repeater nor the
  // player calls into a destroyed target.
  repeater_.SetTarget(this);
  player_.SetStopRepeating([this] { repeater_.SetRepeatingAction(nullptr); });
  player_.SetRepeating([this] { return repeater_.RepeatingAction() != nullptr; });
}

PlayerRepeatTarget::~PlayerRepeatTarget() {
  repeater_.SetTarget(nullptr);
  player_.SetStopRepeating({});
  player_.SetRepeating({});
}

int PlayerRepeatTarget::PositionMs() const { return position_.GetPositionMs(); }

int PlayerRepeatTarget::SelectionStartMs() const { return player_.SelStart(); }

// Only a nonzero selection end counts here; the selection start is not compared.
bool PlayerRepeatTarget::HasSelectionEnd() const { return player_.SelEnd() != 0; }

int PlayerRepeatTarget::DurationMs() const { return player_.PlayLength(); }

bool PlayerRepeatTarget::Playing() const { return player_.State() == psPlaying; }

// BeginSeek(false) opens one seek burst that lasts for the whole repeat, and EndSeek closes it, so
// each on call needs a later off call.
void PlayerRepeatTarget::SetContinuousSeek(bool on) {
  // The graph stays paused while a skip repeats.
  if (on)
    position_.SeekControl().BeginSeek(false);
  else
    position_.SeekControl().EndSeek();
}

void PlayerRepeatTarget::RefreshStateDisplay() { messages_.RefreshStateDisplay(); }

}  // namespace lorvo
