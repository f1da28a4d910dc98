#pragma once
// The small value dialogs: one number with a track bar (the zoom), and a
// ratio of two numbers. Each change applies at once; the owner writes the
// value that took effect back. The dialogs only collect and report; what a
// value does and what Cancel restores belongs to their owner.
#include <QDialog>
#include <functional>

namespace lorvo {

class TTrackBarEx;
class TUpDownEdit;

class TNumberForm : public QDialog {
  Q_OBJECT

 public:
  struct Setup {
    QString Caption;
    int Min = 1, Max = 100;
    int BarMin = 1, BarMax = 100, BarTick = 10;
    int Value = 0;
    int ResetValue = 0;
    // Applies a value; returns the value that took effect.
    std::function<int(int)> Apply;
  };
  TNumberForm(const Setup& setup, QWidget* parent);
  int Value() const;

 private:
  void Changed(int value);
  Setup setup_;
  TUpDownEdit* field_;
  TTrackBarEx* bar_;
  bool writing_ = false;
};

class TRatioForm : public QDialog {
  Q_OBJECT

 public:
  struct Setup {
    QString Caption;
    QSize Value;
    QSize ResetValue;
    std::function<void(int x, int y)> Apply;
  };
  TRatioForm(const Setup& setup, QWidget* parent);

 private:
  Setup setup_;
  TUpDownEdit* x_;
  TUpDownEdit* y_;
};

}  // namespace lorvo
