#pragma once
// The whole-number field of the program's dialogs: a signed 32-bit value
// with up-down arrows, a range applied whenever the value is read or
// written, keys and the wheel that step it, and keys that flip its sign.
#include <QAbstractSpinBox>
#include <cstdint>
#include <optional>

#include "core/wheel_notches.h"

namespace lorvo {

// The field's rules, apart from the widget.
struct UpDownRange {
  int32_t Min = 0;
  int32_t Max = 0;
  // The range holds only while Min < Max; otherwise any number is taken.
  int32_t Apply(int64_t value) const;
  // A decimal integer with an optional sign; nothing for any other text.
  static std::optional<int32_t> Parse(const QString& text);
  // The sign keys: "+" makes a negative value positive while Max ≥ 0; "-"
  // negates a non-zero value while Min ≤ 0 ≤ Max. Nothing when the key
  // changes nothing.
  std::optional<int32_t> Plus(int32_t value) const;
  std::optional<int32_t> Minus(int32_t value) const;
};

class TUpDownEdit : public QAbstractSpinBox {
  Q_OBJECT

 public:
  explicit TUpDownEdit(QWidget* parent = nullptr);

  // Reading takes the text (the last value when it is no number), writing
  // sets it; both through the range.
  int32_t Value() const;
  void SetValue(int32_t value);
  void SetRange(int32_t min, int32_t max);
  int32_t MinValue() const { return range_.Min; }
  int32_t MaxValue() const { return range_.Max; }
  int Increment() const { return increment_; }
  void SetIncrement(int increment) { increment_ = increment; }
  void SetShowPlus(bool show);
  void SetMaxLength(int length);

  void stepBy(int steps) override;

 signals:
  // The text changed: typed, stepped or set.
  void Changed();

 protected:
  StepEnabled stepEnabled() const override;
  QValidator::State validate(QString& input, int& pos) const override;
  void fixup(QString& input) const override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  QString TextOf(int32_t value) const;
  void Normalise();

  UpDownRange range_;
  int increment_ = 1;
  bool showPlus_ = false;
  mutable int32_t last_ = 0;  // what a text that is no number reads as
  WheelAccumulator wheel_;
};

}  // namespace lorvo
