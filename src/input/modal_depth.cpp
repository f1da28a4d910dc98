/*
 * Hooks fire only at the edges: the first Enter turns hot keys off and raises the window, and the
 * last Leave turns them back on.
 */
#include "input/modal_depth.h"

namespace lorvo {

void ModalDepth::Enter() {
  if (++depth_ != 1) return;
  if (hooks_.HotKeysOff) hooks_.HotKeysOff();
  if (hooks_.BringToFront) hooks_.BringToFront();
}

void ModalDepth::Leave() {
  if (depth_ == 0) return;
  if (--depth_ == 0 && hooks_.HotKeysOn) hooks_.HotKeysOn();
}

}  // namespace lorvo
