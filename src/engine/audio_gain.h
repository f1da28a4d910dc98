#pragma once
// The decibel scale of volume and balance: the program's linear settings are
// turned into hundredths of a decibel, and the backend turns those into gains.
namespace lorvo {

constexpr int kSilence = -10000;  // hundredths of a dB

// Linear volume 0 … 10000 → hundredths of a dB (0 is silence).
int DecibelOfVolume(int volume);
// Balance -10000 (left only) … 10000 (right only) → the attenuation sent to the
// backend: negative attenuates the right channel, positive the left.
int DecibelOfBalance(int balance);

// Hundredths of a dB → amplitude factor; silence gives exactly 0.
double AmplitudeOfDecibels(int decibels);
// A balance in hundredths of a dB → audiopanorama's simple panorama -1 … 1.
double PanoramaOfBalance(int decibels);

}  // namespace lorvo
