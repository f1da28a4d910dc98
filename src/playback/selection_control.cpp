/*
 * Wires the five selection actions to the player's selection, and keeps their enabled states and
 * the toggle's icon in step with the player. Every edit goes through SetSelection. It snaps both
 * edges onto the seek bar's scale and hands them to the player. It then moves a position that
 * falls outside the new range to its start and reports the result through showMessage.
 * RefreshActions runs once at construction and again whenever the selection, the length or the
 * player's permission for the selection family changes.
 */
#include "playback/selection_control.h"

#include <QAction>
#include <algorithm>

#include "core/message_table.h"
#include "engine/position_text.h"
#include "input/action_catalogue.h"
#include "playback/player.h"

namespace lorvo {

SelectionControl::SelectionControl(ActionCatalogue& actions, Player& player,
                                   std::function<void(const Message&)> showMessage, QObject* parent)
    : QObject(parent), actions_(actions), player_(player), showMessage_(std::move(showMessage)) {
  WireActions();
  connect(&player_, &Player::SelectionChanged, this, &SelectionControl::RefreshActions);
  connect(&player_, &Player::LengthChanged, this, &SelectionControl::RefreshActions);
  connect(&player_, &Player::ActionsEnabled, this, [this](PlayerActions family, bool enabled) {
    if (family != PlayerActions::Selection) return;
    // allowed_ starts false, so every action stays disabled until the player enables the Selection
    // family.
    allowed_ = enabled;
    RefreshActions();
  });
  RefreshActions();
}

void SelectionControl::WireActions() {
  const ActionCatalogue::HandlerRow rows[] = {
      {"SelStartAction", [this](QAction*) { SetSelStart(player_.Position()); }},
      {"SelEndAction", [this](QAction*) { SetSelEnd(player_.Position()); }},
      {"SelAllAction", [this](QAction*) { SelectAll(); }},
      {"SelCancelAction", [this](QAction*) { CancelSelection(); }},
      {"SelChangeAction",
       [this](QAction*) {
         if (player_.HasSelection())
           CancelSelection();
         else
           SelectAll();
       }},
  };
  actions_.SetHandlers(rows);
}

// The selection lies on the seek bar's scale: its edges are as fine as one
// step of the bar, and without a length there is none.
void SelectionControl::SetSelection(int32_t startMs, int32_t endMs) {
  const int32_t length = player_.PlayLength();
  // A round trip through the bar's value moves each edge onto a position the seek bar can show.
  startMs = SeekBarPosition(SeekBarValue(startMs, length), length);
  endMs = SeekBarPosition(SeekBarValue(endMs, length), length);
  // A selection that is unchanged after snapping returns here, with no seek and no message.
  if (startMs == player_.SelStart() && endMs == player_.SelEnd()) return;
  player_.SetSelection(startMs, endMs);
  if (player_.HasSelection()) {
    const int32_t position = player_.Position();
    // A position equal to SelEnd counts as outside: the end is exclusive.
    if (position < player_.SelStart() || position >= player_.SelEnd()) player_.SeekTo(player_.SelStart());
  }
  // A cancel is reported too, since HasSelection is false for it.
  if (showMessage_) showMessage_(SelectionMessage(player_.HasSelection(), player_.SelStart(), player_.SelEnd()));
}

void SelectionControl::SetSelStart(int32_t ms) {
  ms = std::max(ms, 0);
  // Example: with a selection of 10000–20000, a start set to 25000 gives 25000 up to the track's
  // length.
  SetSelection(ms, ms >= player_.SelEnd() ? player_.PlayLength() : player_.SelEnd());
}

void SelectionControl::SetSelEnd(int32_t ms) {
  ms = std::min(ms, player_.PlayLength());
  // Example: with a selection of 10000–20000, an end set to 5000 gives 0–5000.
  SetSelection(player_.SelStart() >= ms ? 0 : player_.SelStart(), ms);
}

void SelectionControl::SelectAll() { SetSelection(0, player_.PlayLength()); }

void SelectionControl::CancelSelection() { SetSelection(0, 0); }

bool SelectionControl::IsWhole() const { return player_.SelStart() == 0 && player_.SelEnd() == player_.PlayLength(); }

// Cancel only with a selection, all only when not the whole track already;
// the toggle shows what it will do.
void SelectionControl::RefreshActions() {
  // Every action needs both the family's permission and a track with a length.
  const bool open = allowed_ && player_.PlayLength() > 0;
  const bool selected = player_.HasSelection();
  const struct {
    const char* Name;
    bool Enabled;
  } rows[] = {
      {"SelStartAction", open},
      {"SelEndAction", open},
      {"SelAllAction", open && !IsWhole()},
      {"SelCancelAction", open && selected},
      {"SelChangeAction", open},
  };
  for (const auto& row : rows) actions_.SetEnabled(actions_.Find(QLatin1String(row.Name)), row.Enabled);
  QAction* change = actions_.Find(QStringLiteral("SelChangeAction"));
  // The toggle borrows the icon of the action its handler would run: Cancel with a selection, All
  // without one.
  QAction* shown = actions_.Find(selected ? QStringLiteral("SelCancelAction") : QStringLiteral("SelAllAction"));
  if (change && shown) change->setIcon(shown->icon());
}

}  // namespace lorvo
