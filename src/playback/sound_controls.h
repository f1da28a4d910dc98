#pragma once
// Speed, volume, balance and muting as the user changes them: each change is
// clamped, goes to the engine only when it differs from the engine's value,
// and then refreshes the check marks, enabled states and message.
#include <QObject>
#include <functional>

class QAction;

namespace lorvo {

class ActionCatalogue;
class Player;
class TFilterGraph;
struct Message;

// The "General" keys the sound actions read.
struct SoundSettings {
  int StepVolume = 500;  // volume units; outside 1 … 10000 the default
  bool AutoUnmute = false;
};

// The steps, on the grids the actions keep to (rounding halves to even).
double FasterRate(double rate);
double SlowerRate(double rate);
int SteppedVolume(int volume, int stepVolume, bool up);
int SteppedBalance(int balance, bool up);
// The rate of Rate10Action … Rate200Action by their member value (10 … 200),
// exactly as the steps produce it.
double RateOfMember(int member);

class SoundControls : public QObject {
  Q_OBJECT

 public:
  SoundControls(ActionCatalogue& actions, Player& player, TFilterGraph& graph,
                std::function<void(const Message&)> showMessage, QObject* parent = nullptr);

  SoundSettings& Settings() { return settings_; }
  // Marks the values the engine starts with (read from the settings).
  void Refresh() { MarkAll(); }

  int Volume() const;

  // Clamped to -1000 … 1000; 0 becomes the slowest forward rate.
  void SetRate(double rate);
  void ApplyVolume(int volume);
  void ApplyBalance(int balance);
  void ApplyMute(bool mute);
  // A volume change made by the user: ends muting first with AutoUnmute.
  void ChangeVolume(int volume);

 signals:
  void VolumeShown(int volume);  // the volume bar follows
  void Changed();  // rate, volume, balance or muting

 private:
  void WireActions();
  void ChooseRate(QAction* sender);
  void ChooseBalance(QAction* sender);
  // Check marks, enabled states and the volume bar for the engine's values.
  void MarkAll();
  void ShowRate();
  void ShowVolume();
  void ShowMute();
  void ShowBalance();

  ActionCatalogue& actions_;
  Player& player_;
  TFilterGraph& graph_;
  std::function<void(const Message&)> showMessage_;
  SoundSettings settings_;
};

}  // namespace lorvo
