/*
 * Turns the list's mode changes into messages through the session UI. Play mode changes arrive
 * from the PlayOrder signal; sort changes arrive through the SortNotices calls.
 */
#include "app/mode_messages.h"

#include <QAction>

#include "core/message_table.h"
#include "app/session.h"
#include "input/action_catalogue.h"
#include "input/action_families.h"
#include "playlist/play_order.h"

namespace lorvo {

ModeMessages::ModeMessages(const ActionCatalogue& actions, PlayOrder& order, SessionUi& ui)
    : actions_(actions), ui_(ui) {
  // The connection's context is the order, not this object, so the destructor disconnects it by
  // hand to keep the lambda from running on a destroyed object.
  playMode_ = QObject::connect(&order, &PlayOrder::PlayModeChanged, &order, [this](int mode) { ShowPlayMode(mode); });
}

ModeMessages::~ModeMessages() { QObject::disconnect(playMode_); }

void ModeMessages::ShowPlayMode(int mode) {
  // The message is the hint of the mode's own action.
  for (const FamilyMember& member : ActionFamilyInfo(ActionFamily::PlayModes).Members)
    if (member.Value == mode)
      if (const QAction* action = actions_.Find(QLatin1String(member.Name)))
        ui_.ShowMessage(PlayModeMessage(action->toolTip()));
}

void ModeMessages::ShowSortMode(uint8_t mode, bool reversed) {
  // A sort mode that has no row in the message table shows nothing.
  if (const std::optional<Message> message = SortModeMessage(mode, reversed)) ui_.ShowMessage(*message);
}

void ModeMessages::ShowSortDirection(bool reversed) { ui_.ShowMessage(ToggleMessage(Toggle::SortDirection, reversed)); }

}  // namespace lorvo
