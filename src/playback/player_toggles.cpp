/*
 * Binds the selection-repeat, rate-reset and sound-reset actions to boolean fields of
 * PlayerSettings through a table of member pointers. Each handler flips its field, redraws every
 * check mark and shows the toggle's message through the callback.
 */
#include "playback/player_toggles.h"

#include <QAction>

#include "core/message_table.h"
#include "input/action_catalogue.h"
#include "playback/player.h"

namespace lorvo {
namespace {

// One table row per toggle: the action's name, the settings field it flips and the message shown
// for it.
struct ToggleRow {
  const char* Name;
  bool PlayerSettings::*Value;
  Toggle Message;
};
constexpr ToggleRow kToggleRows[] = {
    {"SelRepeatAction", &PlayerSettings::SelectRepeat, Toggle::SelectRepeat},
    {"ResetRateAction", &PlayerSettings::ResetRate, Toggle::ResetRate},
    {"ResetSoundAction", &PlayerSettings::ResetSound, Toggle::ResetSound},
};

}  // namespace

PlayerToggles::PlayerToggles(ActionCatalogue& actions, PlayerSettings& settings,
                             std::function<void(const Message&)> showMessage)
    : actions_(actions), settings_(settings), showMessage_(std::move(showMessage)) {
  for (const ToggleRow& row : kToggleRows)
    actions_.SetHandler(QLatin1String(row.Name), [this, &row](QAction* sender) {
      bool& value = settings_.*row.Value;
      const bool on = actions_.ToggleState(sender, value);
      // If the toggled state equals the stored value, nothing changed, so there is no refresh and
      // no message.
      if (on == value) return;
      value = on;
      Refresh();
      showMessage_(ToggleMessage(row.Message, on));
    });
}

// Clearing each handler keeps the catalogue from calling into this object after it is gone.
PlayerToggles::~PlayerToggles() {
  for (const ToggleRow& row : kToggleRows) actions_.SetHandler(QLatin1String(row.Name), {});
}

void PlayerToggles::Refresh() {
  for (const ToggleRow& row : kToggleRows) actions_.SetChecked(actions_.Find(QLatin1String(row.Name)), settings_.*row.Value);
}

}  // namespace lorvo
