/*
 * Implements the dialogs' integer field. UpDownRange holds the widget-free rules for clamping,
 * parsing and the sign keys, and TUpDownEdit applies them to its line edit's text. That text is
 * the only store of the value: Value parses it on every read and falls back to last_, and SetValue
 * writes canonical text back. Setters, stepping, pasting and leaving the field all go through that
 * pair. Typing is filtered key by key in keyPressEvent rather than by the validator, and the wheel
 * steps through the same stepBy as the arrows.
 */
#include "controls/up_down_edit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>
#include <algorithm>
#include <limits>

namespace lorvo {
int32_t UpDownRange::Apply(int64_t value) const {
  // Clamping to 32 bits first lets callers pass sums and negations computed in 64 bits, and the
  // range applies only after that. With the default Min = Max = 0, only the 32-bit limits hold.
  value = std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
  if (Min < Max) value = std::clamp<int64_t>(value, Min, Max);
  return int32_t(value);
}

std::optional<int32_t> UpDownRange::Parse(const QString& text) {
  bool ok = false;
  // toLongLong takes a leading sign; empty or non-numeric text fails, and values beyond 32 bits
  // are refused rather than wrapped.
  const qlonglong value = text.trimmed().toLongLong(&ok, 10);
  if (!ok || value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
    return std::nullopt;
  return int32_t(value);
}

std::optional<int32_t> UpDownRange::Plus(int32_t value) const {
  if (value >= 0 || Max < 0) return std::nullopt;
  // Negating in 64 bits keeps −2147483648 from overflowing; Apply then brings the result to
  // 2147483647 when no range holds.
  return Apply(-int64_t(value));
}

std::optional<int32_t> UpDownRange::Minus(int32_t value) const {
  if (value == 0 || Min > 0 || Max < 0) return std::nullopt;
  return Apply(-int64_t(value));
}

TUpDownEdit::TUpDownEdit(QWidget* parent) : QAbstractSpinBox(parent) {
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Input methods are off on the spin box and its line edit, so characters arrive as key presses
  // that keyPressEvent can filter.
  setAttribute(Qt::WA_InputMethodEnabled, false);
  lineEdit()->setAttribute(Qt::WA_InputMethodEnabled, false);
  lineEdit()->setText(QStringLiteral("0"));
  // Every text change, whether typed or set, reaches owners as Changed.
  connect(lineEdit(), &QLineEdit::textChanged, this, &TUpDownEdit::Changed);
}

QString TUpDownEdit::TextOf(int32_t value) const {
  return (showPlus_ && value > 0 ? QStringLiteral("+") : QString()) + QString::number(value);
}

int32_t TUpDownEdit::Value() const {
  const QString text = lineEdit()->text();
  // Example with range 0 … 100 and last_ 42: text "abc" reads 42, and "500" reads 100 and stores
  // it in last_, though the text itself stays until something writes it.
  const int32_t read = text.isEmpty() ? 0 : UpDownRange::Parse(text).value_or(last_);
  last_ = range_.Apply(read);
  return last_;
}

void TUpDownEdit::SetValue(int32_t value) {
  last_ = range_.Apply(value);
  const QString text = TextOf(last_);
  // Writing only text that differs spares a redundant textChanged, and with it a second Changed.
  if (lineEdit()->text() != text) lineEdit()->setText(text);
}

void TUpDownEdit::SetRange(int32_t min, int32_t max) {
  range_ = {min, max};
  // Reads the present text through the new range and writes it back, so the field shows a value
  // inside the range at once.
  SetValue(Value());
}

void TUpDownEdit::SetShowPlus(bool show) {
  showPlus_ = show;
  SetValue(Value());
}

void TUpDownEdit::SetMaxLength(int length) { lineEdit()->setMaxLength(length); }

void TUpDownEdit::Normalise() { SetValue(Value()); }

// In 64 bits, then clamped: a field without a range at the limit stays there.
void TUpDownEdit::stepBy(int steps) {
  if (isReadOnly()) return;
  // Stepping pulls focus to the field unless the field takes no focus.
  if (focusPolicy() != Qt::NoFocus) setFocus();
  SetValue(range_.Apply(int64_t(Value()) + int64_t(steps) * increment_));
}

QAbstractSpinBox::StepEnabled TUpDownEdit::stepEnabled() const {
  // Both arrows stay enabled at the range's ends; a step past an end is clamped instead.
  return isReadOnly() ? StepNone : (StepUpEnabled | StepDownEnabled);
}

// What may be typed is decided key by key; any text stays while it is edited.
QValidator::State TUpDownEdit::validate(QString&, int&) const { return QValidator::Acceptable; }

// Replaces whatever was typed with the canonical text of the value it reads as.
void TUpDownEdit::fixup(QString& input) const { input = TextOf(Value()); }

void TUpDownEdit::keyPressEvent(QKeyEvent* event) {
  const QString text = event->text();
  const bool printable = text.size() == 1 && text.at(0).isPrint();
  if (event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Cut)) {
    QAbstractSpinBox::keyPressEvent(event);
    // Pasted or cut text is rewritten at once as a number within the range, except in a read-only
    // field.
    if (!isReadOnly()) Normalise();
    return;
  }
  // Digits, non-printable keys such as arrows and Backspace, and Ctrl or Alt combinations keep the
  // base behaviour.
  if (!printable || text.at(0).isDigit() || event->modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier)) {
    QAbstractSpinBox::keyPressEvent(event);
    return;
  }
  // Every other printable character is consumed here and never reaches the text; in a read-only
  // field it is dropped silently.
  event->accept();
  if (isReadOnly()) return;
  const QChar key = text.at(0);
  if (key == u'+' || key == u'-') {
    const int32_t value = Value();
    if (const auto flipped = key == u'+' ? range_.Plus(value) : range_.Minus(value)) SetValue(*flipped);
    return;
  }
  // Any printable character other than a digit or a sign key beeps.
  QApplication::beep();
}

// One step a notch; a touchpad's small turns add up. A sideways turn is none.
void TUpDownEdit::wheelEvent(QWheelEvent* event) {
  // Accepting keeps the wheel event from reaching the parent, even for turns that add up to no
  // whole notch yet.
  event->accept();
  if (const int notches = wheel_.Add(event->angleDelta().y())) stepBy(notches);
}

void TUpDownEdit::focusOutEvent(QFocusEvent* event) {
  // Leaving the field rewrites whatever was typed as the canonical number before the base handling
  // runs.
  Normalise();
  QAbstractSpinBox::focusOutEvent(event);
}

}  // namespace lorvo
