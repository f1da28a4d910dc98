#pragma once
// The seek bar's scale and the texts that show positions, skips and frames.
#include <QString>
#include <cstdint>

namespace lorvo {

constexpr int kSeekBarMaximum = 10000;

// Milliseconds → seek bar value and back; 0 when the length is not positive.
int SeekBarValue(int32_t ms, int32_t lengthMs);
int32_t SeekBarPosition(int value, int32_t lengthMs);

// TimeMode 0 hidden, 1 elapsed, 2 remaining, 3 elapsed/length, 4 remaining/length.
QString TimeModeText(int timeMode, int32_t positionMs, int32_t lengthMs);
// "+1.5秒", "-2分", "+3フレーム".
QString SkipText(int32_t stepMs);
QString FrameSkipText(int frames);
// "位置: 01:05 (50%)", or "位置" without a length.
QString SeekBarHint(int32_t positionMs, int32_t lengthMs);
// The frame duration used for stepping: the video's own, else 29.97 frames per second.
constexpr double kFallbackFrameDuration = 0.0333667;
constexpr double StepFrameDuration(double frameDuration) {
  return frameDuration > 0 ? frameDuration : kFallbackFrameDuration;
}
// 1-based number of the frame shown at a position; 0 without a frame rate.
int64_t FrameNumber(int32_t positionMs, double frameDuration);

}  // namespace lorvo
