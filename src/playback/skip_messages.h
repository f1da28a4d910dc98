#pragma once
// How skips and the seek bar tell the user where playback went. The main
// window shows each through its message table; tests record them.
#include <QString>
#include <cstdint>

namespace lorvo {

class SkipMessages {
 public:
  virtual ~SkipMessages() = default;
  // A skip by hand: the amount with its sign, and the position after it.
  virtual void ShowTimeSkip(int32_t amountMs, int32_t positionMs) = 0;
  virtual void ShowFrameSkip(int frames, int32_t positionMs) = 0;
  // A tick of automatic seeking, titled with the automatic action's hint;
  // skippedMs over intervalMs is the apparent speed.
  virtual void ShowAutoSeekTime(const QString& hint, int32_t skippedMs, int intervalMs, int32_t positionMs) = 0;
  virtual void ShowAutoSeekFrames(const QString& hint, int frames, int32_t positionMs) = 0;
  // "開始位置に移動".
  virtual void ShowSeekToStart() = 0;
  // The seek bar's thumb moved: the time display and the status show it.
  virtual void ShowThumbPosition(int32_t positionMs) = 0;
  // Automatic seeking ended: the status shows the player state again.
  virtual void RefreshStateDisplay() = 0;
};

}  // namespace lorvo
