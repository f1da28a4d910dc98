/*
 * Runs a held button's action from a timer. Press records the action and starts the first, longer
 * delay; each tick then repeats at the shorter interval, and Release stops the timer. The first
 * tick begins a seek, which Release or leaving the button ends, so playback holds still only while
 * ticks have run.
 */
#include "playback/hold_to_seek.h"

#include <QAction>

#include "engine/seek_control.h"
#include "input/action_catalogue.h"

namespace lorvo {
namespace {

struct HoldRow {
  ActionKind Kind;
  const char* Hint;
  const char* Repeated;  // nullptr: the button's own action
};

constexpr HoldRow kHoldRows[] = {
    {ActionKind::Repeat, "長押しで繰り返し", nullptr},
    {ActionKind::HoldForward, "長押しで早送り", "MediumForwardAction"},
    {ActionKind::HoldBackward, "長押しで早戻し", "MediumBackwardAction"},
};

const HoldRow* RowOf(ActionKind kind) {
  for (const HoldRow& row : kHoldRows)
    if (row.Kind == kind) return &row;
  return nullptr;
}

}  // namespace

HoldToSeek::HoldToSeek(ActionCatalogue& catalogue, TSeekControl& seek, QObject* parent)
    : QObject(parent), catalogue_(catalogue), seek_(seek) {
  timer_.setObjectName(QStringLiteral("ButtonTimer"));
  connect(&timer_, &QTimer::timeout, this, &HoldToSeek::ButtonTimerTimer);
}

bool HoldToSeek::Holds(ActionKind kind) { return RowOf(kind) != nullptr; }

QString HoldToSeek::HintSuffix(ActionKind kind) {
  const HoldRow* row = RowOf(kind);
  return row ? QStringLiteral(" (") + QString::fromUtf8(row->Hint) + QLatin1Char(')') : QString();
}

ActionKind HoldToSeek::KindOf(const QAction* action) const {
  const int index = catalogue_.IndexOf(action);
  return index < 0 ? ActionKind::Ordinary : catalogue_.Info(index).Tag;
}

bool HoldToSeek::Press(QAction* action) {
  const ActionKind kind = KindOf(action);
  if (!Holds(kind)) return false;
  timer_.stop();
  action_ = action;
  kind_ = kind;
  over_ = true;
  ticks_ = 0;
  // A repeat button acts at once on press; because Release skips it when no tick ran, a short
  // click runs it exactly once.
  if (kind == ActionKind::Repeat) catalogue_.Execute(action);
  timer_.setInterval(kFirstDelayMs);
  timer_.start();
  return true;
}

void HoldToSeek::ButtonTimerTimer() {
  const HoldRow* row = RowOf(kind_);
  if (!action_ || !row) return;
  // Only the first tick begins the seek; later ticks run inside it, and PointerOver begins it
  // again when the pointer returns.
  if (ticks_ == 0) seek_.BeginSeek(false);
  if (row->Repeated)
    catalogue_.Execute(QLatin1String(row->Repeated));
  else
    catalogue_.Execute(action_);
  timer_.setInterval(kRepeatMs);
  ++ticks_;
}

void HoldToSeek::PointerOver(bool over) {
  if (!action_ || over == over_) return;
  over_ = over;
  if (over) {
    if (ticks_ > 0) seek_.BeginSeek(false);
    timer_.start();
  } else {
    timer_.stop();
    if (ticks_ > 0) seek_.EndSeek();
  }
}

void HoldToSeek::Release() {
  if (!action_) return;
  timer_.stop();
  QAction* action = action_;
  action_ = nullptr;
  // Ticks having run means the hold took the place of the click, so only the seek ends.
  if (ticks_ > 0)
    seek_.EndSeek();
  else if (kind_ != ActionKind::Repeat)
    catalogue_.Execute(action);  // a short click does the button's own action
}

}  // namespace lorvo
