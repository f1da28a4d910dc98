/*
 * Each setter copies the values, changes one field, clamps the whole set, stores it and raises
 * OnChange.
 */
#include "engine/color_control.h"

namespace lorvo {

void TColorControl::Write(int ColorValues::*field, int value) {
  ColorValues next = values_;
  next.*field = value;
  values_ = next.Clamped();
  emit OnChange(this);
}

void TColorControl::SetColorEnable(bool enable) {
  values_.ColorEnable = enable;
  emit OnChange(this);
}

void TColorControl::Reset() {
  values_ = ColorValues{};
  emit OnChange(this);
}

}  // namespace lorvo
