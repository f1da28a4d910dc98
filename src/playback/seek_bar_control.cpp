#include "playback/seek_bar_control.h"

#include <iterator>
#include <limits>

#include "engine/position_text.h"
#include "engine/seek_control.h"
#include "input/action_repeater.h"
#include "playback/player.h"
#include "playback/position_control.h"
#include "playback/skip_messages.h"
#include "playback/skips.h"

namespace lorvo {
namespace {

struct ModeRow {
  bool PauseWhileDragging;  // one burst without automatic end for the whole drag
  bool SeekWhileDragging;
  bool AutoEndBursts;       // each movement pauses briefly, playback resumes after it
  bool Feedback;
};

constexpr ModeRow kModes[] = {
    {false, true, true, true},
    {true, true, false, true},
    {false, false, false, false},
};

// Key steps by track length: frames for very short tracks.
struct KeyStepRow {
  int32_t MaxLength;
  int32_t StepMs;  // 0: one frame
};

constexpr KeyStepRow kKeySteps[] = {
    {999, 0},
    {59999, 500},
    {3599999, 15000},
    {std::numeric_limits<int32_t>::max(), 30000},
};

}  // namespace

SeekBarControl::SeekBarControl(Player& player, PositionControl& position, Skips& skips, ActionRepeater& repeater,
                               SkipMessages& messages, QObject* parent)
    : QObject(parent), player_(player), position_(position), skips_(skips), repeater_(repeater), messages_(messages) {}

void SeekBarControl::SetSeekMode(uint8_t mode) {
  if (mode < std::size(kModes)) seekMode_ = mode;
}

void SeekBarControl::OnScroll(int code, int value) {
  const int32_t ms = SeekBarPosition(value, player_.PlayLength());
  switch (code) {
    case DragBegun:
      if (player_.PlayLength() > 0) DragBegin();
      break;
    case ThumbMoved:
      if (player_.PlayLength() > 0) ThumbMove(ms);
      break;
    case DragEnded:
      // A drag that began is always finished, whatever happened to the track.
      if (dragging_) DragEnd(ms);
      break;
    default: break;
  }
}

void SeekBarControl::DragBegin() {
  const ModeRow& mode = kModes[seekMode_];
  repeater_.SetRepeatingAction(nullptr);
  feedback_ = mode.Feedback && player_.Kind() != mkAudio;
  if (feedback_) emit DragFeedback(true);
  TSeekControl& seek = position_.SeekControl();
  // Scrubbing seeks to key frames, which is fast; the drag's end is accurate.
  if (mode.PauseWhileDragging)
    seek.BeginSeek(false, true);
  else
    seek.EndSeek();
  dragging_ = true;
  player_.SetSeekBarDragging(true);
}

void SeekBarControl::ThumbMove(int32_t ms) {
  messages_.ShowThumbPosition(ms);
  const ModeRow& mode = kModes[seekMode_];
  if (!mode.SeekWhileDragging) return;
  if (mode.AutoEndBursts) position_.SeekControl().BeginSeek(true, true);
  position_.SetPositionMs(ms);
}

void SeekBarControl::DragEnd(int32_t ms) {
  const ModeRow& mode = kModes[seekMode_];
  // Still dragging: a seek to the end waits for the rule below.
  if (!mode.SeekWhileDragging) position_.SetPositionMs(ms);
  position_.SeekControl().EndSeek();
  if (feedback_) emit DragFeedback(false);
  feedback_ = false;
  dragging_ = false;
  player_.SetSeekBarDragging(false);
  SeekAfterDrag(ms);
  // The time shown stood still during the drag; a paused track has no
  // refresh tick to bring it up to date.
  player_.RefreshTick();
}

void SeekBarControl::SeekAfterDrag(int32_t ms) {
  if (!player_.HasSelection()) {
    if (ms >= player_.PlayLength()) player_.EndOfTrack(false);
    return;
  }
  if (ms < player_.SelStart())
    position_.SetPositionMs(player_.SelStart());
  else if (ms >= player_.SelEnd())
    position_.SetPositionMs(player_.Settings().SelectRepeat ? player_.SelStart() : player_.SelEnd());
}

void SeekBarControl::StepKey(bool up) {
  const int32_t length = player_.PlayLength();
  if (length <= 0) return;
  repeater_.SetRepeatingAction(nullptr);
  for (const KeyStepRow& row : kKeySteps) {
    if (length > row.MaxLength) continue;
    if (row.StepMs == 0)
      position_.FrameStep(up ? -1 : 1);
    else
      skips_.SkipBy(up ? -row.StepMs : row.StepMs);
    return;
  }
}

void SeekBarControl::SeekToValue(int value) {
  position_.SetPositionMs(SeekBarPosition(value, player_.PlayLength()));
}

}  // namespace lorvo
