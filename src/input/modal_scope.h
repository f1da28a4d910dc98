#pragma once
// One modal dialog or message box while it is open: entered when made, left
// when gone, whichever way the dialog ends.
#include "input/modal_depth.h"

namespace lorvo {

class ModalScope {
 public:
  explicit ModalScope(ModalDepth& modal) : modal_(modal) { modal_.Enter(); }
  ~ModalScope() { modal_.Leave(); }
  ModalScope(const ModalScope&) = delete;
  ModalScope& operator=(const ModalScope&) = delete;

 private:
  ModalDepth& modal_;
};

}  // namespace lorvo
