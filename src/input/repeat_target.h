#pragma once
// What the repeating action needs from the player: positions in milliseconds
// for its end condition, and the seek controller's continuous mode.

namespace lorvo {

class RepeatTarget {
 public:
  virtual ~RepeatTarget() = default;
  virtual int PositionMs() const = 0;
  // 0 without a selection.
  virtual int SelectionStartMs() const = 0;
  virtual bool HasSelectionEnd() const = 0;
  virtual int DurationMs() const = 0;
  virtual bool Playing() const = 0;
  virtual void SetContinuousSeek(bool on) = 0;
  virtual void RefreshStateDisplay() = 0;
};

}  // namespace lorvo
