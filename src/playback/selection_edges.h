#pragma once
// Moving one end of the player's selection: an end moved onto or past the
// other end sends the other one back to the track's edge, and the end never
// passes the track's length.
#include <cstdint>

namespace lorvo {

class Player;

class SelectionEdges {
 public:
  explicit SelectionEdges(Player& player) : player_(player) {}

  void SetSelStart(int32_t ms);
  void SetSelEnd(int32_t ms);

 private:
  Player& player_;
};

}  // namespace lorvo
