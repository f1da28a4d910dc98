#pragma once
// The skip actions: three configurable step sizes each way, the variable skip
// that speeds up while its key is held, frame steps and the jump to the start.
// A positive step is milliseconds, a negative one a number of frames, 0 turns
// the pair off. The skip actions' captions and enabled states follow the steps.
#include <QObject>
#include <QTimer>
#include <cstdint>

class QAction;

namespace lorvo {

class ActionCatalogue;
class Player;
class PositionControl;
class SkipMessages;
enum class PlayerActions;

struct SkipSteps {
  int32_t Slow = -1;
  int32_t Medium = 5000;
  int32_t Fast = 30000;
  bool operator==(const SkipSteps&) const = default;
};

class Skips : public QObject {
  Q_OBJECT
 public:
  static constexpr int32_t kStepLimit = 36000000;  // ten hours either way
  static constexpr int kStepTimerMs = 500;
  // Variable skips from this consecutive press on take the large step.
  static constexpr int kFastPress = 10;

  // Registers the handlers of the skip actions and follows the player's
  // enabled states of the skip and automatic families.
  Skips(ActionCatalogue& catalogue, Player& player, PositionControl& position, SkipMessages& messages,
        QObject* parent = nullptr);
  ~Skips() override;

  const SkipSteps& Steps() const { return steps_; }
  // Clamps each step into ±kStepLimit and relabels the six fixed skips.
  void SetSteps(const SkipSteps& steps);

  // Moves by deltaMs within the selection; steps under 100 ms are taken on a
  // paused picture.
  void SkipBy(int32_t deltaMs);
  // A step forward or backward: milliseconds through SkipBy, frames through
  // FrameStep.
  void ApplyStep(int32_t step, bool forward);

  // Consecutive variable skips; StepTimer puts it back to 0.
  int VariableCount() const { return variableCount_; }
  const QTimer& StepTimer() const { return stepTimer_; }
  void StepTimerTimer();

 private:
  void VariableStep(bool forward);
  void StartBackward();
  void ShowTimeSkip(int32_t deltaMs);
  void ShowFrameSkip(int frames);
  QAction* RepeatingAutoAction() const;
  void Relabel();
  void RefreshEnabled();
  void FamilyEnabled(PlayerActions family, bool enabled);

  ActionCatalogue& catalogue_;
  Player& player_;
  PositionControl& position_;
  SkipMessages& messages_;
  SkipSteps steps_;
  int variableCount_ = 0;
  QTimer stepTimer_;
  bool skipsOn_ = false;      // media is open
  bool automaticOn_ = false;
};

}  // namespace lorvo
