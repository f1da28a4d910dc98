/*
 * Registers handlers for the ten table-driven skip actions and the jump to the start. It keeps
 * their captions, hints and enabled states, and the enabled states of the matching "Auto" actions,
 * in step with the steps and the player's family flags. Time skips go through SkipBy, which keeps
 * the target inside the selection and begins a seek burst. Frame steps go through
 * PositionControl::FrameStep, whose FramesStepped signal comes back to ShowFrameSkip. While the
 * repeater is running a skip, messages take the automatic action's hint. The destructor removes
 * every handler it registered.
 */
#include "playback/skips.h"

#include <QAction>
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "core/message_table.h"
#include "engine/position_text.h"
#include "engine/seek_control.h"
#include "input/action_catalogue.h"
#include "playback/player.h"
#include "playback/position_control.h"
#include "playback/skip_messages.h"

namespace lorvo {
namespace {

enum class StepSize { Slow, Medium, Fast, Variable, Frame };

struct SkipRow {
  const char* Name;
  StepSize Size;
  bool Forward;
  const char* AccessKey;  // the six fixed skips carry their step in the caption
};

// Only the six fixed rows have an AccessKey, and Relabel skips the other four by its null value.
constexpr SkipRow kSkipRows[] = {
    {"SlowBackwardAction", StepSize::Slow, false, "(&1)"},
    {"SlowForwardAction", StepSize::Slow, true, "(&2)"},
    {"MediumBackwardAction", StepSize::Medium, false, "(&3)"},
    {"MediumForwardAction", StepSize::Medium, true, "(&4)"},
    {"FastBackwardAction", StepSize::Fast, false, "(&5)"},
    {"FastForwardAction", StepSize::Fast, true, "(&6)"},
    {"BackwardAction", StepSize::Variable, false, nullptr},
    {"ForwardAction", StepSize::Variable, true, nullptr},
    {"FrameBackwardAction", StepSize::Frame, false, nullptr},
    {"FrameForwardAction", StepSize::Frame, true, nullptr},
};

constexpr char kStartBackward[] = "StartBackwardAction";

int32_t StepOf(const SkipSteps& steps, StepSize size) {
  switch (size) {
    case StepSize::Slow: return steps.Slow;
    case StepSize::Medium: return steps.Medium;
    case StepSize::Fast: return steps.Fast;
    default: return 0;
  }
}

bool StepEnabled(const SkipSteps& steps, StepSize size) {
  switch (size) {
    // The variable skip chooses among all three steps, so it stays enabled while any one of them
    // is nonzero.
    case StepSize::Variable: return steps.Slow != 0 || steps.Medium != 0 || steps.Fast != 0;
    case StepSize::Frame: return true;
    default: return StepOf(steps, size) != 0;
  }
}

// "+5秒", "-1フレーム": a negative step counts frames.
QString StepText(int32_t step, bool forward) {
  // Example: step -1 forward gives FrameSkipText(1), backward FrameSkipText(-1); step 5000
  // backward gives SkipText(-5000).
  if (step < 0) return FrameSkipText(forward ? -step : step);
  return SkipText(forward ? step : -step);
}

// 36000000 ms is ten hours, applied both ways.
int32_t ClampStep(int32_t step) { return std::clamp(step, -Skips::kStepLimit, Skips::kStepLimit); }

}  // namespace

Skips::Skips(ActionCatalogue& catalogue, Player& player, PositionControl& position, SkipMessages& messages,
             QObject* parent)
    : QObject(parent), catalogue_(catalogue), player_(player), position_(position), messages_(messages) {
  stepTimer_.setObjectName(QStringLiteral("StepTimer"));
  stepTimer_.setSingleShot(true);
  stepTimer_.setInterval(kStepTimerMs);
  connect(&stepTimer_, &QTimer::timeout, this, &Skips::StepTimerTimer);
  for (const SkipRow& row : kSkipRows) {
    // row refers into a static constexpr array, so the reference the lambda captures outlives it.
    catalogue_.SetHandler(QLatin1String(row.Name), [this, &row](QAction*) {
      switch (row.Size) {
        case StepSize::Variable: VariableStep(row.Forward); break;
        case StepSize::Frame: position_.FrameStep(row.Forward ? 1 : -1); break;
        default: ApplyStep(StepOf(steps_, row.Size), row.Forward); break;
      }
    });
  }
  catalogue_.SetHandler(QLatin1String(kStartBackward), [this](QAction*) { StartBackward(); });
  connect(&player_, &Player::ActionsEnabled, this, &Skips::FamilyEnabled);
  connect(&position_, &PositionControl::FramesStepped, this, &Skips::ShowFrameSkip);
  Relabel();
  RefreshEnabled();
}

Skips::~Skips() {
  // Empty handlers stop the catalogue from calling into a destroyed Skips.
  for (const SkipRow& row : kSkipRows) catalogue_.SetHandler(QLatin1String(row.Name), {});
  catalogue_.SetHandler(QLatin1String(kStartBackward), {});
}

void Skips::SetSteps(const SkipSteps& steps) {
  const SkipSteps clamped{ClampStep(steps.Slow), ClampStep(steps.Medium), ClampStep(steps.Fast)};
  // Steps that are unchanged after clamping leave the captions and enabled states alone.
  if (clamped == steps_) return;
  steps_ = clamped;
  Relabel();
  RefreshEnabled();
}

void Skips::SkipBy(int32_t deltaMs) {
  // The sum is taken in 64 bits, so a position near the int32 limit plus a ten-hour step cannot
  // overflow. The clamp below brings the target back to int32.
  int64_t target = int64_t(position_.GetPositionMs()) + deltaMs;
  // With a selection the target stays within SelStart…SelEnd, both ends included.
  if (player_.HasSelection()) target = std::clamp<int64_t>(target, player_.SelStart(), player_.SelEnd());
  TSeekControl& seek = position_.SeekControl();
  // A skip under 100 ms while playing, outside a running seek, pauses first, so tiny steps land on
  // a still picture. abs works on int64 so INT32_MIN is safe to negate.
  if (std::abs(int64_t(deltaMs)) < 100 && player_.State() == psPlaying && !seek.IsSeeking()) player_.Pause();
  // A running graph pauses and resumes once the skips have stopped for a moment.
  seek.BeginSeek(true);
  position_.SetPositionMs(int32_t(std::clamp<int64_t>(target, INT32_MIN, INT32_MAX)));
  ShowTimeSkip(deltaMs);
}

void Skips::ApplyStep(int32_t step, bool forward) {
  // A step of 0 or below is a frame count with its sign flipped. Example: Slow = -1 forward gives
  // FrameStep(1).
  if (step <= 0)
    position_.FrameStep(forward ? -step : step);
  else
    SkipBy(forward ? step : -step);
}

void Skips::VariableStep(bool forward) {
  // Each press restarts the 500 ms single-shot timer, so presses closer together than that keep
  // counting.
  ++variableCount_;
  stepTimer_.start();
  int32_t step = steps_.Slow;
  // Paused, the Slow step is always used. Playing, presses 1 to 9 take Medium, and from the tenth
  // press (count 10) on they take Fast.
  if (player_.State() == psPlaying) step = variableCount_ < kFastPress ? steps_.Medium : steps_.Fast;
  ApplyStep(step, forward);
}

void Skips::StepTimerTimer() {
  stepTimer_.stop();
  variableCount_ = 0;
}

void Skips::StartBackward() {
  ActionRepeater& repeater = catalogue_.Repeater();
  // Presses from the repeater's own timer keep the repetition going; a press by hand stops it.
  if (!repeater.FromTimer()) repeater.SetRepeatingAction(nullptr);
  // The selection start is 0 without a selection.
  position_.SetPositionMs(player_.SelStart());
  messages_.ShowSeekToStart();
}

QAction* Skips::RepeatingAutoAction() const {
  // The automatic twin is found by name: "Auto" plus the repeating action's objectName, e.g.
  // "AutoFastForwardAction".
  const QAction* skip = catalogue_.Repeater().RepeatingAction();
  return skip ? catalogue_.Find(QStringLiteral("Auto") + skip->objectName()) : nullptr;
}

void Skips::ShowTimeSkip(int32_t deltaMs) {
  const int32_t position = position_.GetPositionMs();
  if (QAction* automatic = RepeatingAutoAction())
    messages_.ShowAutoSeekTime(automatic->toolTip(), std::abs(deltaMs), catalogue_.Repeater().ActionTimer().interval(),
                               position);
  else
    messages_.ShowTimeSkip(deltaMs, position);
}

void Skips::ShowFrameSkip(int frames) {
  const int32_t position = position_.GetPositionMs();
  if (QAction* automatic = RepeatingAutoAction())
    messages_.ShowAutoSeekFrames(automatic->toolTip(), std::abs(frames), position);
  else
    messages_.ShowFrameSkip(frames, position);
}

void Skips::Relabel() {
  for (const SkipRow& row : kSkipRows) {
    if (!row.AccessKey) continue;
    QAction* action = catalogue_.Find(QLatin1String(row.Name));
    const QString text = StepText(StepOf(steps_, row.Size), row.Forward);
    const QString hint = SkipHintText(text);
    action->setText(text + QLatin1String(row.AccessKey));
    action->setToolTip(hint);
    action->setStatusTip(hint);
  }
}

void Skips::FamilyEnabled(PlayerActions family, bool enabled) {
  // Other families return here without a refresh.
  if (family == PlayerActions::Skip)
    skipsOn_ = enabled;
  else if (family == PlayerActions::Automatic)
    automaticOn_ = enabled;
  else
    return;
  RefreshEnabled();
}

void Skips::RefreshEnabled() {
  for (const SkipRow& row : kSkipRows) {
    QAction* skip = catalogue_.Find(QLatin1String(row.Name));
    const bool on = skipsOn_ && StepEnabled(steps_, row.Size);
    catalogue_.SetEnabled(skip, on);
    // An Auto action needs its skip enabled and the automatic family on.
    catalogue_.SetEnabled(catalogue_.Find(QStringLiteral("Auto") + skip->objectName()), on && automaticOn_);
  }
  // The jump to the start depends only on the skip family, not on the steps.
  catalogue_.SetEnabled(catalogue_.Find(QLatin1String(kStartBackward)), skipsOn_);
}

}  // namespace lorvo
