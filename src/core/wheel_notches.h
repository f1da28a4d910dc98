#pragma once
// Wheel deltas as notches. Qt reports a wheel's click as 120 units and a
// touchpad's movement in small steps of a few units, and a sideways turn as a
// vertical delta of 0.
namespace lorvo {

// One notch per 120 units in either direction, so a touchpad's small steps
// add up to the same notches as a wheel's clicks; a turn the other way starts
// afresh. Events that carry only a horizontal delta give nothing.
class WheelAccumulator {
 public:
  // The notches this event completes: positive forward, negative backward.
  int Add(int verticalDelta);
  void Reset() { rest_ = 0; }

 private:
  int rest_ = 0;
};

}  // namespace lorvo
