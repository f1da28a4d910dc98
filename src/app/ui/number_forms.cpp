/*
 * Builds the two value dialogs. TNumberForm keeps an up-down field and a track bar in step: every
 * change goes to Apply, and the value Apply reports is written back into both controls, with
 * writing_ stopping the echo. TRatioForm reports each change of either field to Apply as a pair.
 * Both share one button row, and Cancel only closes the dialog.
 */
#include "app/ui/number_forms.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "controls/track_bar_ex.h"
#include "controls/up_down_edit.h"

namespace lorvo {
namespace {

// OK, キャンセル and リセット(&R); reset puts the reset value in.
QDialogButtonBox* Buttons(QDialog& dialog, const std::function<void()>& reset) {
  auto* buttons = new QDialogButtonBox(&dialog);
  buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
  QPushButton* resetButton = buttons->addButton(QStringLiteral("リセット(&R)"), QDialogButtonBox::ResetRole);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  // The reset button has ResetRole, which emits neither accepted nor rejected, so the dialog stays
  // open after a reset.
  QObject::connect(resetButton, &QPushButton::clicked, &dialog, reset);
  return buttons;
}

TUpDownEdit* Field(int min, int max, int increment, int value, QWidget* parent) {
  auto* field = new TUpDownEdit(parent);
  field->SetRange(min, max);
  field->SetIncrement(increment);
  field->SetValue(value);
  return field;
}

}  // namespace

TNumberForm::TNumberForm(const Setup& setup, QWidget* parent) : QDialog(parent), setup_(setup) {
  setWindowTitle(setup.Caption);
  // The field's arrows step by 10. The bar's range may be narrower than the field's, and QSlider
  // clamps a value outside it to the nearer end.
  constexpr int kNumberStep = 10;
  field_ = Field(setup.Min, setup.Max, kNumberStep, setup.Value, this);
  bar_ = new TTrackBarEx(this);
  bar_->setOrientation(Qt::Horizontal);
  bar_->setRange(setup.BarMin, setup.BarMax);
  bar_->setTickInterval(setup.BarTick);
  bar_->setTickPosition(QSlider::TicksBelow);
  bar_->setValue(setup.Value);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(field_);
  layout->addWidget(bar_);
  layout->addWidget(Buttons(*this, [this] { field_->SetValue(setup_.ResetValue); }));
  connect(field_, &TUpDownEdit::Changed, this, [this] { Changed(field_->Value()); });
  // A bar move writes into the field, whose Changed signal then drives Changed(). While Changed()
  // itself is writing, the bar's echo is dropped here.
  connect(bar_, &QSlider::valueChanged, this, [this](int value) {
    if (!writing_) field_->SetValue(value);
  });
}

int TNumberForm::Value() const { return field_->Value(); }

void TNumberForm::Changed(int value) {
  if (writing_) return;
  // With no Apply, the typed value is taken as it is. Otherwise the result is shown: if Apply
  // turns 500 into 400, both controls show 400.
  const int shown = setup_.Apply ? setup_.Apply(value) : value;
  // While writing_ is set, the Changed and valueChanged signals these writes cause return early,
  // so Apply is not called again for its own result.
  writing_ = true;
  field_->SetValue(shown);
  bar_->setValue(shown);
  writing_ = false;
}

TRatioForm::TRatioForm(const Setup& setup, QWidget* parent) : QDialog(parent), setup_(setup) {
  setWindowTitle(setup.Caption);
  constexpr int kMax = 9999;
  x_ = Field(1, kMax, 1, setup.Value.width(), this);
  y_ = Field(1, kMax, 1, setup.Value.height(), this);
  // Four characters hold any value up to the 9999 limit.
  for (TUpDownEdit* field : {x_, y_}) field->SetMaxLength(4);
  auto* row = new QHBoxLayout;
  row->addWidget(x_);
  row->addWidget(new QLabel(QStringLiteral(":"), this));
  row->addWidget(y_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addWidget(Buttons(*this, [this] {
    // Signals stay blocked while both fields are reset, so Apply runs once with the reset pair
    // rather than once per field with a half-reset ratio.
    const QSignalBlocker blockX(x_), blockY(y_);
    x_->SetValue(setup_.ResetValue.width());
    y_->SetValue(setup_.ResetValue.height());
    if (setup_.Apply) setup_.Apply(x_->Value(), y_->Value());
  }));
  for (TUpDownEdit* field : {x_, y_})
    connect(field, &TUpDownEdit::Changed, this, [this] {
      // Apply always gets both fields, whichever of them changed.
      if (setup_.Apply) setup_.Apply(x_->Value(), y_->Value());
    });
}

}  // namespace lorvo
