/*
 * Clamps picture adjustments to their ranges and converts them between the engine's scale, a
 * sink's reported range and an overlay record's fixed scales. Two tables pair each channel with
 * its bounds and a member pointer, so clamping walks a table and fraction lookups index one.
 * ColorFraction and OverlayFraction index by ColorChannel, which covers only the first four
 * entries.
 */
#include "engine/color_values.h"

#include <algorithm>
#include <cmath>

namespace lorvo {

namespace {

struct ChannelScale {
  int minimum;
  int maximum;
  int ColorValues::*value;
};

// Indexed by ColorChannel, then the two values no sink channel takes.
constexpr std::array<ChannelScale, 6> kScales{{
    {-10000, 10000, &ColorValues::Brightness},
    {0, 10000, &ColorValues::Contrast},
    {-180000, 180000, &ColorValues::Hue},
    {0, 10000, &ColorValues::Saturation},
    {0, 100, &ColorValues::Sharpness},
    {1, 500, &ColorValues::Gamma},
}};

struct OverlayScale {
  int minimum;
  int maximum;
  int OverlayColorRecord::*value;
};

// Indexed by ColorChannel.
constexpr std::array<OverlayScale, 4> kOverlayScales{{
    {-8500, 10000, &OverlayColorRecord::Brightness},
    {0, 20000, &OverlayColorRecord::Contrast},
    {-180, 180, &OverlayColorRecord::Hue},
    {0, 20000, &OverlayColorRecord::Saturation},
}};

int Rounded(double value) { return int(std::nearbyint(value)); }

}  // namespace

ColorValues ColorValues::Clamped() const {
  ColorValues clamped = *this;
  for (const ChannelScale& scale : kScales)
    clamped.*scale.value = std::clamp(clamped.*scale.value, scale.minimum, scale.maximum);
  return clamped;
}

double ColorFraction(const ColorValues& values, ColorChannel channel) {
  const ChannelScale& scale = kScales[size_t(channel)];
  // Example: the default hue 0 in -180000 … 180000 gives 180000 / 360000 = 0.5.
  return double(values.*scale.value - scale.minimum) / (scale.maximum - scale.minimum);
}

double ValueInRange(double fraction, double minimum, double maximum) {
  return minimum + (maximum - minimum) * fraction;
}

OverlayColorRecord OverlayRecordOf(const ColorValues& values) {
  const ColorValues v = values.Clamped();
  // Brightness 0 gives fraction 0.5, and 0.5 × 18500 - 8500 = 750, the record's neutral; the
  // default contrast of 5000 gives 10000.
  return OverlayColorRecord{
      Rounded(ColorFraction(v, ColorChannel::Brightness) * 18500 - 8500),
      Rounded(v.Contrast / 10000.0 * 20000),
      Rounded(v.Hue / 180000.0 * 180),
      Rounded(v.Saturation / 10000.0 * 20000),
      Rounded(v.Sharpness / 100.0 * 10),
      v.Gamma,
      v.ColorEnable ? 1 : 0,
  };
}

double OverlayFraction(const OverlayColorRecord& record, ColorChannel channel) {
  // A monochrome record reports zero saturation whatever value it stores.
  if (channel == ColorChannel::Saturation && !record.ColorEnable) return 0;
  const OverlayScale& scale = kOverlayScales[size_t(channel)];
  return double(record.*scale.value - scale.minimum) / (scale.maximum - scale.minimum);
}

}  // namespace lorvo
