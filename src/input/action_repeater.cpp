/*
 * Drives automatic seeking with one QTimer. Each automatic-seeking action is paired with a skip
 * action, and while a skip action is the repeating action, every tick executes it through the
 * catalogue. SetRepeatingAction is the only place the timer starts or stops. It also keeps the
 * check marks of the automatic actions and the target's continuous-seek state in step. The
 * fromTimer_ flag, set only while a tick is executing, lets SkipExecuting tell a timer-driven skip
 * from a skip by hand.
 */
#include "input/action_repeater.h"

#include <QAction>

#include "input/action_catalogue.h"
#include "input/repeat_target.h"

namespace lorvo {
namespace {

struct PairName {
  const char* AutoAction;
  const char* Skip;
  int IntervalMs;
  bool Backward;
};

// An interval of 0 means the interval is picked when seeking starts, from whether the target is
// playing.
constexpr PairName kPairs[] = {
    {"AutoForwardAction", "ForwardAction", 0, false},
    {"AutoBackwardAction", "BackwardAction", 0, true},
    {"AutoFrameForwardAction", "FrameForwardAction", 200, false},
    {"AutoFrameBackwardAction", "FrameBackwardAction", 200, true},
    {"AutoSlowForwardAction", "SlowForwardAction", 200, false},
    {"AutoSlowBackwardAction", "SlowBackwardAction", 200, true},
    {"AutoMediumForwardAction", "MediumForwardAction", 100, false},
    {"AutoMediumBackwardAction", "MediumBackwardAction", 100, true},
    {"AutoFastForwardAction", "FastForwardAction", 100, false},
    {"AutoFastBackwardAction", "FastBackwardAction", 100, true},
};

// Resets the from-timer flag even when the handler throws.
class FlagScope {
 public:
  explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
  ~FlagScope() { flag_ = false; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool& flag_;
};

}  // namespace

ActionRepeater::ActionRepeater(ActionCatalogue& catalogue) : catalogue_(catalogue) {
  timer_.setObjectName(QStringLiteral("ActionTimer"));
  QObject::connect(&timer_, &QTimer::timeout, [this] { ActionTimerTimer(); });
  for (const PairName& pair : kPairs)
    pairs_.push_back({catalogue.Find(QLatin1String(pair.AutoAction)), catalogue.Find(QLatin1String(pair.Skip)),
                      pair.IntervalMs, pair.Backward});
}

const ActionRepeater::Pair* ActionRepeater::PairOfSkip(const QAction* skip) const {
  for (const Pair& pair : pairs_)
    if (pair.Skip == skip) return &pair;
  return nullptr;
}

const ActionRepeater::Pair* ActionRepeater::PairOfAuto(const QAction* autoAction) const {
  for (const Pair& pair : pairs_)
    if (pair.AutoAction == autoAction) return &pair;
  return nullptr;
}

QAction* ActionRepeater::SkipActionOf(const QAction* autoAction) const {
  const Pair* pair = PairOfAuto(autoAction);
  return pair ? pair->Skip : nullptr;
}

void ActionRepeater::SetRepeatingAction(QAction* action, int intervalMs) {
  // Choosing the same action again changes nothing, not even the interval.
  if (action == action_) return;
  action_ = action;
  if (target_) target_->SetContinuousSeek(action && IsSkipAction(action));
  // Only the automatic action paired with the new skip action stays checked; all the others are
  // unchecked, and stopping unchecks them all.
  for (const Pair& pair : pairs_) catalogue_.SetChecked(pair.AutoAction, action && pair.Skip == action);
  if (intervalMs > 0) timer_.setInterval(intervalMs);
  if (action) {
    timer_.start();
  } else {
    timer_.stop();
    if (target_) target_->RefreshStateDisplay();
  }
}

void ActionRepeater::SkipExecuting() {
  if (!fromTimer_) SetRepeatingAction(nullptr);
}

void ActionRepeater::ToggleAutoSeek(QAction* autoAction) {
  const Pair* pair = PairOfAuto(autoAction);
  if (!pair) return;
  if (action_ == pair->Skip) {
    SetRepeatingAction(nullptr);
    return;
  }
  int interval = pair->IntervalMs;
  // For example, AutoForwardAction ticks every 100 ms while playing, and every 200 ms while paused
  // or when there is no target.
  if (interval == 0) interval = target_ && target_->Playing() ? 100 : 200;
  SetRepeatingAction(pair->Skip, interval);
}

bool ActionRepeater::ReachedEnd(const Pair& pair) const {
  if (!target_) return false;
  if (pair.Backward) return target_->PositionMs() <= target_->SelectionStartMs();
  // Backward seeking stops at or before the selection start. Forward seeking stops at the duration
  // only when no selection end is set.
  return !target_->HasSelectionEnd() && target_->PositionMs() >= target_->DurationMs();
}

void ActionRepeater::ActionTimerTimer() {
  if (!action_) return;
  const Pair* pair = PairOfSkip(action_);
  if (pair && ReachedEnd(*pair)) {
    SetRepeatingAction(nullptr);
    return;
  }
  // Keeps fromTimer_ true while the skip's handler runs, so its call to SkipExecuting does not
  // cancel the repetition.
  FlagScope fromTimer(fromTimer_);
  catalogue_.Execute(action_);
}

}  // namespace lorvo
