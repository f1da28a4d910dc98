#include "playback/position_control.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/filter_graph.h"
#include "engine/position_text.h"
#include "engine/seek_control.h"
#include "playback/player.h"

namespace lorvo {
namespace {
constexpr int64_t kUnitsPerMs = 10000;
}  // namespace

PositionControl::PositionControl(Player& player, TFilterGraph& engine, TSeekControl& seek, QObject* parent)
    : QObject(parent), player_(player), engine_(engine), seek_(seek) {
  player_.SetSeekControl(&seek_);
  connect(this, &PositionControl::Seeked, &player_, &Player::Seeked);
  // The burst restarts before the position is shown, so the shown position is
  // the stepped frame's.
  connect(&engine_, &TFilterGraph::StepComplete, this, [this] {
    seek_.RestartSeek();
    player_.RefreshTick();
  });
}

PositionControl::~PositionControl() { player_.SetSeekControl(nullptr); }

int32_t PositionControl::GetPositionMs() const {
  return static_cast<int32_t>(std::max<EngineTime>(seek_.GetPosition(), 0) / kUnitsPerMs);
}

void PositionControl::SetPositionMs(int32_t ms) {
  const int32_t length = player_.PlayLength();
  if (length <= 0) return;
  const EngineTime end = EngineTime(length) * kUnitsPerMs;
  const EngineTime target = std::clamp<EngineTime>(EngineTime(ms) * kUnitsPerMs, 0, end);
  if (target >= end && player_.EndOfTrack(false)) return;
  seek_.Seek(target);
  // A stopped graph shows the frame at its new position only when asked.
  if (player_.State() == psStopped) engine_.StopWhenReady();
  player_.RefreshTick();
  emit Seeked(static_cast<int32_t>(target / kUnitsPerMs));
}

void PositionControl::FrameStep(int n) {
  if (player_.State() == psPlaying && !seek_.IsSeeking()) player_.Pause();
  const uint8_t state = player_.State();
  bool stepped = false;
  // Only the graph steps forward by itself; a frame back is a seek, whose
  // new frame the paused or stopped graph presents without a step.
  if (player_.Kind() == mkVideo && (state == psPaused || state == psPlaying) && n == 1 && engine_.CanFrameStep())
    stepped = engine_.FrameStep(1);
  if (!stepped) {
    const double frame = StepFrameDuration(engine_.FrameDuration());
    const auto delta = static_cast<int32_t>(std::nearbyint(n * frame * 1000));
    SetPositionMs(static_cast<int32_t>(std::clamp<int64_t>(int64_t(GetPositionMs()) + delta, INT32_MIN, INT32_MAX)));
  }
  emit FramesStepped(n);
}

}  // namespace lorvo
