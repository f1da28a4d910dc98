#pragma once
// Picture adjustments in the engine's own scale, independent of the sink:
// brightness -10000 … 10000, contrast 0 … 10000, hue in thousandths of a
// degree -180000 … 180000, saturation 0 … 10000, sharpness 0 … 100, gamma
// 1 … 500, and whether colour is shown at all.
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
  int Sharpness = 50;
  int Gamma = 1;
  bool ColorEnable = true;

  // Out-of-range values become the nearer bound.
  ColorValues Clamped() const;
  friend bool operator==(const ColorValues&, const ColorValues&) = default;
};

// Where a value lies in its range, 0 … 1: the defaults lie in the middle,
// which sinks take as the neutral setting.
double ColorFraction(const ColorValues& values, ColorChannel channel);

// The value a sink reporting the range minimum … maximum receives.
double ValueInRange(double fraction, double minimum, double maximum);

// The integer record of an overlay surface's colour controls, in its own
// fixed scales: brightness -8500 … 10000 (neutral 750), contrast and
// saturation 0 … 20000 (neutral 10000), hue -180 … 180 degrees, sharpness
// 0 … 10, gamma 1 … 500, colour enable 0 or 1. Halves round to even.
struct OverlayColorRecord {
  int Brightness = 0;
  int Contrast = 0;
  int Hue = 0;
  int Saturation = 0;
  int Sharpness = 0;
  int Gamma = 0;
  int ColorEnable = 0;
  friend bool operator==(const OverlayColorRecord&, const OverlayColorRecord&) = default;
};
OverlayColorRecord OverlayRecordOf(const ColorValues& values);

// Where the record's value of a channel lies in the record's scale, 0 … 1.
// Without colour enabled the picture is monochrome: saturation gives 0.
double OverlayFraction(const OverlayColorRecord& record, ColorChannel channel);

}  // namespace lorvo
