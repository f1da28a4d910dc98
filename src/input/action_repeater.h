#pragma once
// The single repeating action: automatic seeking runs a skip action again on
// every tick of ActionTimer until it reaches the end of its range, the same
// automatic-seeking action is chosen again, or the user skips by hand.
#include <QTimer>
#include <vector>

class QAction;

namespace lorvo {

class ActionCatalogue;
class RepeatTarget;

class ActionRepeater {
 public:
  explicit ActionRepeater(ActionCatalogue& catalogue);

  // The player, once there is one; without it nothing ends by position.
  void SetTarget(RepeatTarget* target) { target_ = target; }

  // `action` none stops repeating; a positive interval replaces the timer's.
  void SetRepeatingAction(QAction* action, int intervalMs = 0);
  QAction* RepeatingAction() const { return action_; }
  // True while ActionTimer is executing the repeating action.
  bool FromTimer() const { return fromTimer_; }

  bool IsSkipAction(const QAction* action) const { return PairOfSkip(action) != nullptr; }
  // Runs before a skip action's handler: a skip by hand ends repeating.
  void SkipExecuting();
  // The handler of the ten automatic-seeking actions: a toggle.
  void ToggleAutoSeek(QAction* autoAction);
  // The paired skip action of an automatic-seeking action, else none.
  QAction* SkipActionOf(const QAction* autoAction) const;

  // ActionTimer's tick.
  void ActionTimerTimer();
  const QTimer& ActionTimer() const { return timer_; }

 private:
  struct Pair {
    QAction* AutoAction;
    QAction* Skip;
    int IntervalMs;  // 0: 100 while playing, 200 otherwise
    bool Backward;
  };
  const Pair* PairOfSkip(const QAction* skip) const;
  const Pair* PairOfAuto(const QAction* autoAction) const;
  bool ReachedEnd(const Pair& pair) const;

  ActionCatalogue& catalogue_;
  RepeatTarget* target_ = nullptr;
  std::vector<Pair> pairs_;
  QAction* action_ = nullptr;
  bool fromTimer_ = false;
  QTimer timer_;
};

}  // namespace lorvo
