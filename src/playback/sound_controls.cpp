/*
 * Drives the filter graph's rate, volume, mute and balance from their actions. It keeps the
 * groups' check marks, the step actions' enabled states and the shown volume in step with the
 * graph. Each setter clamps its value and returns early when nothing changes. Otherwise it writes
 * the graph and calls a Show method, which runs MarkAll and sends a message. Rates step on a 0.1
 * grid in long double, volume snaps to multiples of the configured step, and balance to multiples
 * of 1000. MarkAll also runs, without a message, whenever the player reaches psReady.
 */
#include "playback/sound_controls.h"

#include <QAction>
#include <algorithm>
#include <cmath>

#include "core/message_table.h"
#include "engine/filter_graph.h"
#include "input/action_catalogue.h"
#include "playback/player.h"
#include "playback/player_state.h"
#include "settings/general_settings.h"

namespace lorvo {

namespace {

// The steps work in extended precision on a grid of 0.1; the rounding mode
// is the default, to nearest with halves to even.
using Wide = long double;
constexpr Wide kRateGrid = 0.1L;

// nearbyint follows the current rounding mode, so this relies on the default rounding mode noted
// above.
Wide OnGrid(Wide value) { return std::nearbyint(value / kRateGrid) * kRateGrid; }

// A StepVolume outside 1…10000 falls back to 500.
int EffectiveStep(int stepVolume) { return stepVolume >= 1 && stepVolume <= 10000 ? stepVolume : 500; }

}  // namespace

double FasterRate(double rate) {
  const Wide r = rate;
  const Wide d = OnGrid(r > 0 ? r * 1.1L : r / 1.1L);
  // A step of 10 % that lands less than one grid step away is replaced by +0.1. Example: 2.0 gives
  // 2.2, but 0.3 gives 0.33, which snaps back to 0.3, so the result is 0.4. For negative rates,
  // dividing moves toward zero.
  return double(d - r < kRateGrid ? OnGrid(r + kRateGrid) : d);
}

double SlowerRate(double rate) {
  const Wide r = rate;
  const Wide d = OnGrid(r > 0 ? r / 1.1L : r * 1.1L);
  // Example: 2.0 / 1.1 is 1.818, which gives 1.8. For 0.3, 0.2727 snaps back to 0.3, so the rate
  // drops by one grid step to 0.2.
  return double(std::abs(r - d) < kRateGrid ? OnGrid(r - kRateGrid) : d);
}

// Members are in hundredths and divided as integers, so member 150 gives 1.5 and member 155 also
// gives 1.5.
double RateOfMember(int member) { return double(Wide(member / 10) * kRateGrid); }

int SteppedVolume(int volume, int stepVolume, bool up) {
  const int s = EffectiveStep(stepVolume);
  // Example: volume 4700 with step 500 up gives 5200 / 500 = 10.4, so 5000. The result snaps onto
  // the step's multiples rather than adding a full step.
  return int(s * std::nearbyint(double(volume + (up ? s : -s)) / s));
}

int SteppedBalance(int balance, bool up) {
  // Halves go to even. Example: -500 up gives 500 / 1000 = 0.5, so 0; 500 up gives 1.5, so 2000.
  return int(1000 * std::nearbyint(double(balance + (up ? 1000 : -1000)) / 1000));
}

SoundControls::SoundControls(ActionCatalogue& actions, Player& player, TFilterGraph& graph,
                             std::function<void(const Message&)> showMessage, QObject* parent)
    : QObject(parent), actions_(actions), player_(player), graph_(graph), showMessage_(std::move(showMessage)) {
  WireActions();
  // Speed and sound carry over from track to track; a track that becomes
  // ready marks what it plays with (the player has reset what it resets),
  // quietly: a message at every start would cover the track's own.
  connect(&player, &Player::StateChanged, this, [this](uint8_t state, uint8_t) {
    if (state == psReady) MarkAll();
  });
}

void SoundControls::WireActions() {
  actions_.SetHandler(ActionFamily::Rates, [this](QAction* sender, std::optional<int>) { ChooseRate(sender); });
  actions_.SetHandler(ActionFamily::Volume, [this](QAction*, std::optional<int> volume) {
    // A Volume action that carries no value is ignored.
    if (volume) ChangeVolume(*volume);
  });
  actions_.SetHandler(ActionFamily::Balance, [this](QAction* sender, std::optional<int>) { ChooseBalance(sender); });
  const ActionCatalogue::HandlerRow rows[] = {
      {"RateUpAction", [this](QAction*) { SetRate(FasterRate(graph_.Rate())); }},
      {"RateDownAction", [this](QAction*) { SetRate(SlowerRate(graph_.Rate())); }},
      {"VolumeUpAction",
       [this](QAction*) { ChangeVolume(SteppedVolume(graph_.Volume(), settings_.StepVolume, true)); }},
      {"VolumeDownAction",
       [this](QAction*) { ChangeVolume(SteppedVolume(graph_.Volume(), settings_.StepVolume, false)); }},
      {"MuteChangeAction", [this](QAction*) { ApplyMute(!graph_.Mute()); }},
      {"MuteEnableAction", [this](QAction*) { ApplyMute(true); }},
      {"MuteDisableAction", [this](QAction*) { ApplyMute(false); }},
      {"BalanceLeftAction", [this](QAction*) { ApplyBalance(SteppedBalance(graph_.Balance(), false)); }},
      {"BalanceRightAction", [this](QAction*) { ApplyBalance(SteppedBalance(graph_.Balance(), true)); }},
  };
  actions_.SetHandlers(rows);
}

// Choosing the value already set gives the group's fallback (normal speed,
// the centre) once start-up is over.
void SoundControls::ChooseRate(QAction* sender) {
  const double rate = graph_.Rate();
  // The current rate is passed as a member only if that member gives back exactly this rate, as
  // with 1.5 and 150. Otherwise -1 is passed, as with 1.25, since member 125 gives 1.2.
  const int member = int(std::lround(rate * 100));
  SetRate(RateOfMember(
      actions_.RadioSelection(ActionFamily::Rates, sender, rate == RateOfMember(member) ? member : -1).Value));
}

void SoundControls::ChooseBalance(QAction* sender) {
  ApplyBalance(actions_.RadioSelection(ActionFamily::Balance, sender, graph_.Balance()).Value);
}

int SoundControls::Volume() const { return graph_.Volume(); }

void SoundControls::SetRate(double rate) {
  rate = ClampRate(rate);
  if (rate == graph_.Rate()) return;
  graph_.SetRate(rate);
  ShowRate();
}

void SoundControls::ApplyVolume(int volume) {
  // Volume runs from 0 to 10000.
  volume = std::clamp(volume, 0, 10000);
  if (volume == graph_.Volume()) return;
  graph_.SetVolume(volume);
  ShowVolume();
}

void SoundControls::ChangeVolume(int volume) {
  // With AutoUnmute, any volume change unmutes first, so the mute message can come before the
  // volume's.
  if (settings_.AutoUnmute) ApplyMute(false);
  ApplyVolume(volume);
}

void SoundControls::ApplyBalance(int balance) {
  // Balance runs from -10000 to 10000.
  balance = std::clamp(balance, -10000, 10000);
  if (balance == graph_.Balance()) return;
  graph_.SetBalance(balance);
  ShowBalance();
}

void SoundControls::ApplyMute(bool mute) {
  if (mute == graph_.Mute()) return;
  graph_.SetMute(mute);
  ShowMute();
}

void SoundControls::MarkAll() {
  const double rate = graph_.Rate();
  const int member = int(std::lround(rate * 100));
  actions_.CheckFamily(ActionFamily::Rates, rate == RateOfMember(member) ? member : -1);

  const int volume = graph_.Volume();
  actions_.CheckFamily(ActionFamily::Volume, volume);
  // The step actions turn off at the ends: Down at 0, Up at 10000.
  actions_.SetEnabled(actions_.Find(QStringLiteral("VolumeDownAction")), volume > 0);
  actions_.SetEnabled(actions_.Find(QStringLiteral("VolumeUpAction")), volume < 10000);
  emit VolumeShown(volume);

  const bool muted = graph_.Mute();
  actions_.SetChecked(actions_.Find(QStringLiteral("MuteEnableAction")), muted);
  actions_.SetChecked(actions_.Find(QStringLiteral("MuteDisableAction")), !muted);

  const int balance = graph_.Balance();
  actions_.CheckFamily(ActionFamily::Balance, balance);
  // Left stays enabled while the balance is above -10000, and Right while it is below 10000.
  actions_.SetEnabled(actions_.Find(QStringLiteral("BalanceLeftAction")), balance >= -9999);
  actions_.SetEnabled(actions_.Find(QStringLiteral("BalanceRightAction")), balance < 10000);
  emit Changed();
}

void SoundControls::ShowRate() {
  MarkAll();
  showMessage_(RateMessage(graph_.Rate()));
}

void SoundControls::ShowVolume() {
  MarkAll();
  // While muted, a volume change updates the marks but shows no message.
  if (!graph_.Mute()) showMessage_(VolumeMessage(graph_.Volume()));
}

void SoundControls::ShowMute() {
  MarkAll();
  showMessage_(MuteMessage(graph_.Mute(), graph_.Volume()));
}

void SoundControls::ShowBalance() {
  MarkAll();
  showMessage_(BalanceMessage(graph_.Balance()));
}

}  // namespace lorvo
