#include "app/ui/number_forms.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "controls/track_bar_ex.h"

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
  QObject::connect(resetButton, &QPushButton::clicked, &dialog, reset);
  return buttons;
}

QSpinBox* Field(int min, int max, int value, QWidget* parent) {
  auto* field = new QSpinBox(parent);
  field->setRange(min, max);
  field->setValue(value);
  return field;
}

}  // namespace

TNumberForm::TNumberForm(const Setup& setup, QWidget* parent) : QDialog(parent), setup_(setup) {
  setWindowTitle(setup.Caption);
  field_ = Field(setup.Min, setup.Max, setup.Value, this);
  bar_ = new TTrackBarEx(this);
  bar_->setOrientation(Qt::Horizontal);
  bar_->setRange(setup.BarMin, setup.BarMax);
  bar_->setTickInterval(setup.BarTick);
  bar_->setTickPosition(QSlider::TicksBelow);
  bar_->setValue(setup.Value);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(field_);
  layout->addWidget(bar_);
  layout->addWidget(Buttons(*this, [this] { field_->setValue(setup_.ResetValue); }));
  connect(field_, &QSpinBox::valueChanged, this, &TNumberForm::Changed);
  connect(bar_, &QSlider::valueChanged, this, [this](int value) {
    if (!writing_) field_->setValue(value);
  });
}

int TNumberForm::Value() const { return field_->value(); }

void TNumberForm::Changed(int value) {
  if (writing_) return;
  const int shown = setup_.Apply ? setup_.Apply(value) : value;
  writing_ = true;
  field_->setValue(shown);
  bar_->setValue(shown);
  writing_ = false;
}

TRatioForm::TRatioForm(const Setup& setup, QWidget* parent) : QDialog(parent), setup_(setup) {
  setWindowTitle(setup.Caption);
  constexpr int kMax = 9999;
  x_ = Field(1, kMax, setup.Value.width(), this);
  y_ = Field(1, kMax, setup.Value.height(), this);
  auto* row = new QHBoxLayout;
  row->addWidget(x_);
  row->addWidget(new QLabel(QStringLiteral(":"), this));
  row->addWidget(y_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addWidget(Buttons(*this, [this] {
    const QSignalBlocker blockX(x_), blockY(y_);
    x_->setValue(setup_.ResetValue.width());
    y_->setValue(setup_.ResetValue.height());
    if (setup_.Apply) setup_.Apply(x_->value(), y_->value());
  }));
  for (QSpinBox* field : {x_, y_})
    connect(field, &QSpinBox::valueChanged, this, [this] {
      if (setup_.Apply) setup_.Apply(x_->value(), y_->value());
    });
}

}  // namespace lorvo
