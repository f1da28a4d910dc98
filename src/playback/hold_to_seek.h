#pragma once
// Tool buttons that do more when held: a repeat button runs its action again
// and again, a next or previous button fast-forwards or rewinds while held and
// does its own action when clicked. Playback holds still while a button repeats
// and goes on when it is let go.
#include <QObject>
#include <QString>
#include <QTimer>

#include "input/action_table.h"

class QAction;

namespace lorvo {

class ActionCatalogue;
class TSeekControl;

class HoldToSeek : public QObject {
  Q_OBJECT
 public:
  static constexpr int kFirstDelayMs = 500;
  static constexpr int kRepeatMs = 100;

  HoldToSeek(ActionCatalogue& catalogue, TSeekControl& seek, QObject* parent = nullptr);

  // Kinds 2, 3 and 4 hold; the button's hint gets " (長押しで…)" appended.
  static bool Holds(ActionKind kind);
  static QString HintSuffix(ActionKind kind);

  // Left button down on a button of a holding kind: the button's own click is
  // suppressed; false for an action of another kind (nothing happens).
  bool Press(QAction* action);
  // The pointer moved with the left button down: over the button or not.
  void PointerOver(bool over);
  void Release();

  QAction* Held() const { return action_; }
  int Ticks() const { return ticks_; }
  const QTimer& ButtonTimer() const { return timer_; }
  void ButtonTimerTimer();

 private:
  ActionKind KindOf(const QAction* action) const;

  ActionCatalogue& catalogue_;
  TSeekControl& seek_;
  QAction* action_ = nullptr;
  ActionKind kind_ = ActionKind::Ordinary;
  bool over_ = false;
  int ticks_ = 0;
  QTimer timer_;
};

}  // namespace lorvo
