#pragma once
// The position dialog: a time typed in hours, minutes, seconds and
// milliseconds. Playback follows each change as a preview; Cancel goes back
// to where the dialog was opened.
#include <QDialog>
#include <array>
#include <cstdint>
#include <functional>

class QMainWindow;

namespace lorvo {

class ActionCatalogue;
class Player;
class PositionControl;
class TSeekControl;
class TUpDownEdit;

class TTimeForm : public QDialog {
  Q_OBJECT

 public:
  explicit TTimeForm(QWidget* parent = nullptr);

  // The value is kept between them while min < max (a track without length
  // gives none).
  void SetRange(int32_t min, int32_t max);
  int32_t Value() const;
  // Shows the value split into the four fields, without a change signal.
  void SetValue(int32_t value);
  void SetResetValue(int32_t value) { reset_ = value; }

 signals:
  void Changed(int32_t value);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FieldChanged();
  void LimitFields(bool limited);

  std::array<TUpDownEdit*, 4> fields_{};  // hours, minutes, seconds, milliseconds
  int32_t min_ = 0, max_ = 0, reset_ = 0;
  bool writing_ = false;
  int32_t emitted_ = -1;  // the value last told
};

// SeekInputAction: the dialog over the open track, inside one seek burst.
class PositionDialog : public QObject {
  Q_OBJECT

 public:
  PositionDialog(QMainWindow& form, ActionCatalogue& actions, Player& player, PositionControl& position,
                 TSeekControl& seek);

 private:
  void Ask();

  QMainWindow& form_;
  ActionCatalogue& actions_;
  Player& player_;
  PositionControl& position_;
  TSeekControl& seek_;
  bool open_ = false;
};

}  // namespace lorvo
