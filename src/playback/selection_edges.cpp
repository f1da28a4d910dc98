/*
 * Moves one selection edge straight on the player, with none of the snapping, seeking or messages
 * that SelectionControl adds.
 */
#include "playback/selection_edges.h"

#include <algorithm>

#include "playback/player.h"

namespace lorvo {

void SelectionEdges::SetSelStart(int32_t ms) {
  player_.SetSelection(ms, ms >= player_.SelEnd() ? player_.PlayLength() : player_.SelEnd());
}

void SelectionEdges::SetSelEnd(int32_t ms) {
  player_.SetSelection(player_.SelStart() >= ms ? 0 : player_.SelStart(), std::min(ms, player_.PlayLength()));
}

}  // namespace lorvo
