/*
 * Keeps the form's stay-on-top flag and its action in step with the stored StayOnTop setting. The
 * action handler and the player's StayOnTopWhilePlaying signal only write the setting. The
 * setting's Follow callback then sets the action's check and the window flag, whoever made the
 * change. The player's restore request unminimises the window through WindowStates.
 */
#include "app/ui/playing_window.h"

#include <QAction>
#include <QMainWindow>

#include "core/message_table.h"
#include "app/session.h"
#include "app/ui/window_states.h"
#include "input/action_catalogue.h"
#include "playback/player.h"
#include "app/form_settings.h"

namespace lorvo {
namespace {

// The same name is used to register the handler and to find the action whose check is set.
constexpr char kStayOnTopAction[] = "StayOnTopAction";

}  // namespace

PlayingWindow::PlayingWindow(QMainWindow& form, Session& session, WindowStates& states,
                             std::function<void(const Message&)> showMessage)
    : QObject(&form), form_(form), session_(session), showMessage_(std::move(showMessage)) {
  ActionCatalogue& actions = session_.Actions();
  // The new state comes from ToggleState given the current setting, and a message shows the
  // result.
  actions.SetHandler(QLatin1String(kStayOnTopAction), [this, &actions](QAction* sender) {
    const bool on = actions.ToggleState(sender, StayOnTop());
    SetStayOnTop(on);
    if (showMessage_) showMessage_(ToggleMessage(Toggle::StayOnTop, on));
  });
  Player& player = session_.Player();
  connect(&player, &Player::StayOnTopWhilePlaying, this, &PlayingWindow::WhilePlaying);
  connect(&player, &Player::RestoreWindowRequested, this, [&states] { states.Unminimise(); });
  session_.Form().StayOnTop.Follow([this](bool on) { ShowStayOnTop(on); });
}

bool PlayingWindow::StayOnTop() const { return session_.Form().StayOnTop.Value(); }

void PlayingWindow::SetStayOnTop(bool on) { session_.Form().StayOnTop.Set(on); }

void PlayingWindow::ShowStayOnTop(bool on) {
  ActionCatalogue& actions = session_.Actions();
  actions.SetChecked(actions.Find(QLatin1String(kStayOnTopAction)), on);
  // When the flag already matches, setWindowFlag is skipped, and with it the possible hiding.
  if (form_.windowFlags().testFlag(Qt::WindowStaysOnTopHint) == on) return;
  // Changing a window's flags may hide it.
  const bool visible = form_.isVisible();
  form_.setWindowFlag(Qt::WindowStaysOnTopHint, on);
  // The window is shown again only if it was visible before, so a hidden window stays hidden.
  if (visible && !form_.isVisible()) form_.show();
}

void PlayingWindow::WhilePlaying(bool on) {
  // The track closed by the closing of the window comes back playing at the
  // next start, and so does the window on top.
  if (!on && !session_.Actions().GateOpen() && session_.RestoresPlayState()) return;
  SetStayOnTop(on);
}

}  // namespace lorvo
