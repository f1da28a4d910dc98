/*
 * Holds the one-shot end-of-track mode. The radio family's handler and the change action both go
 * through SetMode. SetMode checks the family, copies the chosen mode's picture onto the mode
 * actions and announces its tooltip. CompleteTrack uses the mode up by resetting it before
 * stopping and running the mode's action.
 */
#include "app/completion_modes.h"

#include <QAction>

#include "app/session.h"
#include "core/message_table.h"
#include "input/action_catalogue.h"
#include "input/action_families.h"
#include "input/startup_rule.h"

namespace lorvo {
namespace {

// What each mode runs at the end of the track, by code.
constexpr const char* kModeRuns[CompletionModes::kCount] = {
    nullptr, "ExitAction", "StandbyAction", "HibernateAction", "ShutdownAction", "LogoffAction"};

// The actions whose picture shows the mode.
constexpr const char* kModePictures[] = {"CompModeChangeAction", "CompModeMenuAction"};
constexpr char kCombinedMenu[] = "PlayCompMenuAction";
constexpr char kPlayModeMenu[] = "PlayModeMenuAction";

}  // namespace

CompletionModes::CompletionModes(ActionCatalogue& actions, SessionUi& ui, std::function<void()> stop)
    : actions_(actions), ui_(ui), stop_(std::move(stop)) {
  actions_.SetHandler(ActionFamily::CompletionModes, [this](QAction*, std::optional<int> value) {
    SetMode(RadioSelection(ActionFamily::CompletionModes, actions_.Interactive(), value.value_or(0), mode_).Value);
  });
  // Cycles through the codes; 5 wraps to 0.
  actions_.SetHandler(u"CompModeChangeAction", [this](QAction*) { SetMode((mode_ + 1) % kCount); });
}

void CompletionModes::SetMode(int code) {
  // Choosing the current mode again shows and announces nothing.
  if (code < 0 || code >= kCount || code == mode_) return;
  mode_ = code;
  actions_.CheckFamily(ActionFamily::CompletionModes, mode_);
  const QAction* chosen = ModeAction();
  if (!chosen) return;
  ShowPictures(*chosen);
  ui_.ShowMessage(CompletionModeMessage(chosen->toolTip()));
}

QAction* CompletionModes::ModeAction() const {
  for (const FamilyMember& member : ActionFamilyInfo(ActionFamily::CompletionModes).Members)
    if (member.Value == mode_) return actions_.Find(QLatin1String(member.Name));
  return nullptr;
}

void CompletionModes::ShowPictures(const QAction& chosen) {
  for (const char* name : kModePictures)
    if (QAction* action = actions_.Find(QLatin1String(name))) action->setIcon(chosen.icon());
  // With no mode, the combined menu shows the play mode menu's picture instead.
  const QAction* shown = mode_ != 0 ? &chosen : actions_.Find(QLatin1String(kPlayModeMenu));
  if (QAction* combined = actions_.Find(QLatin1String(kCombinedMenu)); combined && shown)
    combined->setIcon(shown->icon());
}

bool CompletionModes::CompleteTrack() {
  if (mode_ == 0) return false;
  // Read before SetMode(0) clears the mode; kModeRuns[0] is never used because mode 0 returned
  // above.
  const char* run = kModeRuns[mode_];
  // Reset before the action runs, so the mode fires only once.
  SetMode(0);
  stop_();
  actions_.Execute(QLatin1String(run));
  return true;
}

}  // namespace lorvo
