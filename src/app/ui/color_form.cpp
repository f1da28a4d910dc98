/*
 * Builds a four-row colour dialog from the kRows table, in which each row pairs a track bar and an
 * up-down edit over one member of ColorValues, and uses it to drive the colour presets. Store is
 * the one place where a value is clamped, compared and copied to both controls, and Changed is
 * emitted only when Store reports a difference. ColorDialog creates the form once and applies each
 * change to ColorPresets while the form is visible. It restores the starting colours when the
 * dialog is not accepted.
 */
#include "app/ui/color_form.h"

#include <QDialogButtonBox>
#include <algorithm>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/track_bar_ex.h"
#include "controls/up_down_edit.h"
#include "input/action_catalogue.h"
#include "input/modal_scope.h"
#include "playback/color_presets.h"

namespace lorvo {
namespace {

struct RowSetup {
  const char16_t* Label;
  int Min, Max;
  int Tick;
  int Length;  // characters of the edit
  const char16_t* Hint;
  // Pointer to the ColorValues member that the row reads and writes, so one table serves Values,
  // SetValues and Reset.
  int ColorValues::*Value;
};

constexpr RowSetup kRows[] = {
    {u"明るさ(&B):", -100, 100, 100, 4, u"[明るさ] を入力してください。", &ColorValues::Brightness},
    {u"コントラスト(&C):", 0, 100, 50, 3, u"[コントラスト] を入力してください。", &ColorValues::Contrast},
    {u"色相(&H):", -180, 180, 180, 4, u"[色相] を入力してください。", &ColorValues::Hue},
    {u"彩度(&S):", 0, 100, 50, 3, u"[彩度] を入力してください。", &ColorValues::Saturation},
};

constexpr int kEditStep = 5;

}  // namespace

TColorForm::TColorForm(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("カラー入力"));
  auto* grid = new QGridLayout;
  for (size_t i = 0; i < rows_.size(); ++i) {
    const RowSetup& setup = kRows[i];
    Row& row = rows_[i];
    // Each row starts from the member of ColorValues{0, 50, 0, 50} that its table entry points at;
    // the signals are connected only later, so building the form emits no Changed.
    row.value = ColorValues{0, 50, 0, 50}.*setup.Value;
    row.bar = new TTrackBarEx(this);
    row.bar->setOrientation(Qt::Horizontal);
    row.bar->setRange(setup.Min, setup.Max);
    row.bar->setTickInterval(setup.Tick);
    row.bar->setTickPosition(QSlider::TicksBelow);
    row.bar->setValue(row.value);
    row.edit = new TUpDownEdit(this);
    row.edit->SetRange(setup.Min, setup.Max);
    row.edit->SetIncrement(kEditStep);
    row.edit->SetMaxLength(setup.Length);
    row.edit->SetValue(row.value);
    const QString hint = QString::fromUtf16(setup.Hint);
    row.edit->setToolTip(hint);
    row.edit->setStatusTip(hint);
    auto* label = new QLabel(QString::fromUtf16(setup.Label), this);
    label->setBuddy(row.edit);
    grid->addWidget(label, int(i), 0);
    grid->addWidget(row.bar, int(i), 1);
    grid->addWidget(row.edit, int(i), 2);
    // Both controls feed Store. The echo from the other control finds the value already stored and
    // emits nothing, so one user change gives one Changed.
    connect(row.bar, &QSlider::valueChanged, this, [this, i](int value) {
      if (Store(i, value)) emit Changed();
    });
    connect(row.edit, &TUpDownEdit::Changed, this, [this, i] {
      if (Store(i, rows_[i].edit->Value())) emit Changed();
    });
  }
  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  ok->setDefault(true);
  buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
  QPushButton* reset = buttons->addButton(QStringLiteral("リセット(&R)"), QDialogButtonBox::ResetRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(reset, &QPushButton::clicked, this, &TColorForm::Reset);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(buttons);
}

ColorValues TColorForm::Values() const {
  ColorValues values;
  for (size_t i = 0; i < rows_.size(); ++i) values.*kRows[i].Value = rows_[i].value;
  return values;
}

void TColorForm::SetValues(const ColorValues& values) {
  for (size_t i = 0; i < rows_.size(); ++i)
    if (Store(i, values.*kRows[i].Value)) emit Changed();
}

void TColorForm::Reset() {
  bool changed = false;
  // Store comes first in the expression, so every row is reset even after an earlier row has
  // changed.
  for (size_t i = 0; i < rows_.size(); ++i) changed = Store(i, reset_.*kRows[i].Value) || changed;
  if (changed) emit Changed();
}

bool TColorForm::Store(size_t index, int value) {
  Row& row = rows_[index];
  // Out-of-range input is clamped first, so a hue of 200 is stored as 180. A value that is already
  // held returns false without touching the controls.
  value = std::clamp(value, kRows[index].Min, kRows[index].Max);
  if (value == row.value) return false;
  row.value = value;
  // The other control follows; its own change then finds the value stored.
  row.bar->setValue(value);
  if (row.edit->Value() != value) row.edit->SetValue(value);
  return true;
}

ColorDialog::ColorDialog(QWidget& window, ActionCatalogue& actions, ColorPresets& colors,
                         std::function<bool(const QString&)> confirm)
    : QObject(&window), window_(window), actions_(actions), colors_(colors), confirm_(std::move(confirm)) {
  const ActionCatalogue::HandlerRow rows[] = {{"ColorInputAction", [this](QAction*) { Ask(); }}};
  actions_.SetHandlers(rows);
}

void ColorDialog::Ask() {
  // A second request while the form is open does nothing.
  if (form_ && form_->isVisible()) return;
  const ModalScope modal(actions_.Modal());
  if (!form_) {
    form_ = new TColorForm(&window_);
    // Values put in while the dialog loads are not applied.
    connect(form_, &TColorForm::Changed, this, [this] {
      if (!form_->isVisible()) return;
      const ColorValues values = form_->Values();
      colors_.ColorFormChange(values.Brightness, values.Contrast, values.Hue, values.Saturation);
    });
  }
  // The renderer offer is accepted only when there is a question and confirm_ answers yes; this is
  // settled before the starting values are read.
  if (const auto question = colors_.RendererOfferQuestion(); question && confirm_(*question))
    colors_.AcceptRendererOffer();
  const ColorValues starting = colors_.Current();
  form_->setWindowTitle(colors_.DialogCaption());
  form_->SetValues(ColorPresets::UserUnits(starting));
  form_->SetResetValues({0, 50, 0, 50});
  // Any result other than Accepted puts back the colours that were read before the dialog opened.
  if (form_->exec() != QDialog::Accepted) colors_.RestoreColor(starting);
}

}  // namespace lorvo
