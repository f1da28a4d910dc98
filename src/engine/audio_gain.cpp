#include "engine/audio_gain.h"

#include <cmath>
#include <cstdlib>

namespace lorvo {

namespace {
// 20·log10 in hundredths of a dB, rounded half to even.
int Hundredths(double ratio) { return int(std::nearbyint(2000.0 * std::log10(ratio))); }
}  // namespace

int DecibelOfVolume(int volume) { return volume > 0 ? Hundredths(volume / 10000.0) : kSilence; }

int DecibelOfBalance(int balance) {
  const int magnitude = std::abs(balance);
  const int attenuation = magnitude >= 10000 ? kSilence : Hundredths((10000 - magnitude) / 10000.0);
  return balance < 0 ? attenuation : -attenuation;
}

double AmplitudeOfDecibels(int decibels) {
  return decibels <= kSilence ? 0.0 : std::pow(10.0, decibels / 2000.0);
}

double PanoramaOfBalance(int decibels) {
  // The simple method scales the far channel by 1 - |panorama|.
  if (decibels < 0) return -(1.0 - AmplitudeOfDecibels(decibels));
  return 1.0 - AmplitudeOfDecibels(-decibels);
}

}  // namespace lorvo
