/*
 * Registers handlers for the rate, volume and balance input actions. Each builds a TNumberForm
 * setup from the graph's current value and applies every change at once through SoundControls.
 * Whatever was there at opening is put back when the dialog is not accepted. Run keeps at most one
 * of these dialogs open.
 */
#include "app/ui/sound_dialogs.h"

#include <cmath>

#include "engine/filter_graph.h"
#include "input/action_catalogue.h"
#include "input/modal_scope.h"
#include "playback/sound_controls.h"

namespace lorvo {

namespace {

// The track bar's ticks halve its range.
TNumberForm::Setup Dialog(const QString& caption, int min, int max, int barMin, int barMax, int value, int reset) {
  TNumberForm::Setup setup;
  setup.Caption = caption;
  setup.Min = min;
  setup.Max = max;
  setup.BarMin = barMin;
  setup.BarMax = barMax;
  // Examples: bar 1..200 gives (199)/2 = 99, 0..100 gives 50, and -100..100 gives 100.
  setup.BarTick = (barMax - barMin) / 2;
  setup.Value = value;
  setup.ResetValue = reset;
  return setup;
}

}  // namespace

SoundDialogs::SoundDialogs(QWidget& form, ActionCatalogue& actions, SoundControls& sound, TFilterGraph& graph,
                           QObject* parent)
    : QObject(parent), form_(form), actions_(actions) {
  // The rate in hundredths, rounded: a graph rate of 1.25 becomes 125.
  const auto rate = [&graph] { return int(std::nearbyint(graph.Rate() * 100)); };
  const ActionCatalogue::HandlerRow rows[] = {
      {"RateInputAction",
       [this, &sound, &graph, rate](QAction*) {
         // The typed value may range far wider than the bar's 1..200; reset 100 means a rate of
         // 1.0.
         TNumberForm::Setup setup = Dialog(QStringLiteral("再生速度"), -100000, 100000, 1, 200, rate(), 100);
         setup.Apply = [&sound, rate](int value) {
           sound.SetRate(value / 100.0);
           // Returns the rate read back from the graph, in the same hundredths.
           return rate();
         };
         // The rate before the dialog is captured when it opens.
         Run(setup, [&sound, before = graph.Rate()] { sound.SetRate(before); });
       }},
      {"VolumeInputAction",
       [this, &sound, &graph](QAction*) {
         // The graph's volume is shown divided by 100, for example 5000 as 50, and multiplied back
         // when applied.
         TNumberForm::Setup setup = Dialog(QStringLiteral("音量"), 0, 100, 0, 100, graph.Volume() / 100, 100);
         setup.Apply = [&sound, &graph](int value) {
           sound.ChangeVolume(value * 100);
           return graph.Volume() / 100;
         };
         // Both the mute state and the volume at opening are captured and put back on cancel.
         Run(setup, [&sound, muted = graph.Mute(), before = graph.Volume()] {
           sound.ApplyMute(muted);
           sound.ApplyVolume(before);
         });
       }},
      {"BalanceInputAction",
       [this, &sound, &graph](QAction*) {
         // Balance uses the same divide by 100 over -100..100, with reset 0 for the centre.
         TNumberForm::Setup setup = Dialog(QStringLiteral("バランス"), -100, 100, -100, 100, graph.Balance() / 100, 0);
         setup.Apply = [&sound, &graph](int value) {
           sound.ApplyBalance(value * 100);
           return graph.Balance() / 100;
         };
         Run(setup, [&sound, before = graph.Balance()] { sound.ApplyBalance(before); });
       }},
  };
  actions.SetHandlers(rows);
}

void SoundDialogs::Run(const TNumberForm::Setup& setup, const std::function<void()>& restore) {
  // A request while a dialog is open is ignored.
  if (open_) return;
  open_ = true;
  bool accepted = false;
  {
    const ModalScope modal(actions_.Modal());
    TNumberForm dialog(setup, &form_);
    accepted = dialog.exec() == QDialog::Accepted;
  }
  open_ = false;
  if (!accepted) restore();
}

}  // namespace lorvo
