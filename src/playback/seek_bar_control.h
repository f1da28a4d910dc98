#pragma once
// What the seek bar does with the user's drags and keys. SeekMode 0 seeks
// while dragging and keeps playing, 1 pauses for the whole drag and seeks,
// 2 moves only the thumb and seeks once, at release.
#include <QObject>
#include <cstdint>

namespace lorvo {

class ActionRepeater;
class Player;
class PositionControl;
class SkipMessages;
class Skips;

class SeekBarControl : public QObject {
  Q_OBJECT
 public:
  // The track bar's scroll codes that concern the seek bar.
  enum Report { ThumbMoved = 6, DragBegun = 7, DragEnded = 8 };

  SeekBarControl(Player& player, PositionControl& position, Skips& skips, ActionRepeater& repeater,
                 SkipMessages& messages, QObject* parent = nullptr);

  uint8_t SeekMode() const { return seekMode_; }
  // A mode other than 0, 1 or 2 is ignored.
  void SetSeekMode(uint8_t mode);
  bool Dragging() const { return dragging_; }

  // The bar's report with its value (0 … 10000) after the change.
  void OnScroll(int code, int value);
  // Up (or the wheel turned away from the user) steps backward, Down forward,
  // by an amount that suits the track's length.
  void StepKey(bool up);
  // The bar's menu: seek to the value where it was opened.
  void SeekToValue(int value);

 signals:
  // A drag over a video began or ended: hints stay quiet meanwhile.
  void DragFeedback(bool dragging);

 private:
  void DragBegin();
  void ThumbMove(int32_t ms);
  void DragEnd(int32_t ms);
  void SeekAfterDrag(int32_t ms);

  Player& player_;
  PositionControl& position_;
  Skips& skips_;
  ActionRepeater& repeater_;
  SkipMessages& messages_;
  uint8_t seekMode_ = 1;
  bool dragging_ = false;
  bool feedback_ = false;
};

}  // namespace lorvo
