/*
 * Binds the standby, hibernate, shutdown and log-off actions and the priority radio family to the
 * D-Bus session power service and the process priority. It also ties screen-saver suppression to
 * playback. Each session action asks for confirmation in a count-down dialog under the modal
 * scope, and the SessionPower method runs only when the user confirms. Priority changes all pass
 * through SetPriority, which keeps priority_, the stored setting and the checked action in step.
 */
#include "app/ui/power_window.h"

#include <QAction>
#include <QDBusConnection>
#include <QWidget>

#include "app/session.h"
#include "core/message_table.h"
#include "input/action_catalogue.h"
#include "input/action_table.h"
#include "input/modal_scope.h"
#include "input/startup_rule.h"
#include "playback/player.h"
#include "playback/player_state.h"
#include "settings/general_settings.h"
#include "system/process_priority.h"
#include "system/saver_suppression.h"
#include "system/screen_saver_inhibitor.h"
#include "system/session_power.h"
#include "system/ui/countdown_dialog.h"

namespace lorvo {
namespace {

// Pairs an action name with the SessionPower member to call; the handler captures both.
struct SessionActionRow {
  const char* Name;
  void (SessionPower::*Call)();
};

constexpr SessionActionRow kSessionActions[] = {
    {"StandbyAction", &SessionPower::Suspend},
    {"HibernateAction", &SessionPower::Hibernate},
    {"ShutdownAction", &SessionPower::PowerOff},
    {"LogoffAction", &SessionPower::LogOff},
};

// Tests shorten the count-down through the environment; a person never sees
// anything but the full 30 seconds.
int CountdownTotal() {
  // ok is false when the variable is unset or not an integer, and zero or negative values also
  // fall back to the full total.
  bool ok = false;
  const int ms = qEnvironmentVariableIntValue("LORVO_COUNTDOWN_MS", &ok);
  return ok && ms > 0 ? ms : CountdownDialog::kTotalMs;
}

}  // namespace

PowerWindow::PowerWindow(QWidget& form, Session& session, SessionUi& ui, QObject* parent)
    : QObject(parent),
      form_(form),
      session_(session),
      ui_(ui),
      power_(new SessionPower(QDBusConnection::systemBus(), QDBusConnection::sessionBus(), this)),
      inhibitor_(new ScreenSaverInhibitor(QDBusConnection::sessionBus(), this)),
      saver_(std::make_unique<SaverSuppression>(*inhibitor_)),
      priority_(kNormalPriority) {
  ActionCatalogue& actions = session_.Actions();
  for (const SessionActionRow& row : kSessionActions)
    actions.SetHandler(QLatin1String(row.Name),
                       [this, name = row.Name, call = row.Call](QAction*) { RunSessionAction(QLatin1String(name), call); });
  actions.SetHandler(ActionFamily::Priority, [this, &actions](QAction*, std::optional<int> value) {
    SetPriority(RadioSelection(ActionFamily::Priority, actions.Interactive(), value.value_or(kNormalPriority), priority_)
                    .Value);
  });
  // The stored priority counts only once it took effect.
  GeneralSettings& general = session_.General();
  // The stored value is read first. The setting and the check are then reset to the current normal
  // priority, and only a successful SetPriority(stored) writes the stored value back. If applying
  // it fails, the setting stays at normal.
  const int stored = general.Priority;
  general.Priority = static_cast<uint8_t>(priority_);
  actions.CheckFamily(ActionFamily::Priority, priority_);
  SetPriority(stored);

  // The saver flags are read again on every state change, so a settings edit takes effect at the
  // next change. Suppression counts as playing only in psPlaying.
  connect(&session_.Player(), &Player::StateChanged, this, [this, &general](uint8_t state, uint8_t) {
    saver_->SetFlags(general.DisableSaver, general.DisablePower);
    saver_->SetPlaying(state == psPlaying);
  });
}

PowerWindow::~PowerWindow() = default;

void PowerWindow::RunSessionAction(const QString& actionName, void (SessionPower::*call)()) {
  ActionCatalogue& actions = session_.Actions();
  const int index = actions.IndexOf(actions.Find(actionName));
  // An action the catalogue does not know opens no dialog.
  if (index < 0) return;
  // The dialog is made once, on first use, as a child of the form, and then reused.
  if (!countdown_) countdown_ = new CountdownDialog(&form_, CountdownTotal());
  bool confirmed = false;
  {
    // The modal scope ends before the power call, so the modal depth is already back when the
    // session action runs.
    ModalScope modal(actions.Modal());
    confirmed = countdown_->Confirm(ActionPlainCaption(actions.Info(index)));
  }
  if (confirmed) (power_->*call)();
}

void PowerWindow::SetPriority(int code) {
  // A code equal to the current one, a code with no nice value, or a failed apply changes nothing
  // and shows no message.
  if (code == priority_ || !PriorityNice(code) || !ApplyProcessPriority(code)) return;
  priority_ = code;
  session_.General().Priority = static_cast<uint8_t>(code);
  session_.Actions().CheckFamily(ActionFamily::Priority, code);
  if (const std::optional<Message> message = ChoiceMessage(Choice::Priority, code)) ui_.ShowMessage(*message);
}

}  // namespace lorvo
