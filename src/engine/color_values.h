#pragma once
// Picture adjustments in the engine's own scale, independent of the sink:
// brightness -10000 … 10000, contrast 0 … 10000, hue in thousandths of a
// degree -180000 … 180000, saturation 0 … 10000.
#include <array>

namespace lorvo {

enum class ColorChannel { Brightness, Contrast, Hue, Saturation };
constexpr std::array<ColorChannel, 4> kColorChannels{ColorChannel::Brightness, ColorChannel::Contrast,
                                                     ColorChannel::Hue, ColorChannel::Saturation};

struct ColorValues {
  int Brightness = 0;
  int Contrast = 5000;
  int Hue = 0;
  int Saturation = 5000;

  // Out-of-range values become the nearer bound.
  ColorValues Clamped() const;
  friend bool operator==(const ColorValues&, const ColorValues&) = default;
};

// Where a value lies in its range, 0 … 1: the defaults lie in the middle,
// which sinks take as the neutral setting.
double ColorFraction(const ColorValues& values, ColorChannel channel);

// The value a sink reporting the range minimum … maximum receives.
double ValueInRange(double fraction, double minimum, double maximum);

}  // namespace lorvo
