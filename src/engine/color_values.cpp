#include "engine/color_values.h"

#include <algorithm>

namespace lorvo {

namespace {

struct ChannelScale {
  int minimum;
  int maximum;
  int ColorValues::*value;
};

// Indexed by ColorChannel.
constexpr std::array<ChannelScale, 4> kScales{{
    {-10000, 10000, &ColorValues::Brightness},
    {0, 10000, &ColorValues::Contrast},
    {-180000, 180000, &ColorValues::Hue},
    {0, 10000, &ColorValues::Saturation},
}};

}  // namespace

ColorValues ColorValues::Clamped() const {
  ColorValues clamped = *this;
  for (const ChannelScale& scale : kScales)
    clamped.*scale.value = std::clamp(clamped.*scale.value, scale.minimum, scale.maximum);
  return clamped;
}

double ColorFraction(const ColorValues& values, ColorChannel channel) {
  const ChannelScale& scale = kScales[size_t(channel)];
  return double(values.*scale.value - scale.minimum) / (scale.maximum - scale.minimum);
}

double ValueInRange(double fraction, double minimum, double maximum) {
  return minimum + (maximum - minimum) * fraction;
}

}  // namespace lorvo
