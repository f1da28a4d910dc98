/*
 * Builds a form with one editor per property the graph reports, each with a pair of closures that
 * read and show its value. Load fills the editors from the graph while change tracking is off.
 * User edits then mark their fields as changed, and Apply writes only those fields and reloads, so
 * the editors show what the filter accepted. OK applies before closing, and Cancel closes without
 * writing.
 */
#include "engine/ui/filter_property_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "core/message_table.h"
#include "engine/filter_graph.h"

namespace lorvo {

namespace {

// Whole numbers beyond this are not exact in a spin box's double.
constexpr double kLargestExact = 9007199254740992.0;

// The range is clamped to ±2^53 so the box holds only whole numbers a double counts exactly. A
// range of 0 to 1 with three decimals steps by 0.01, 0 to 1000 steps by 1, and an integer property
// always steps by 1.
QDoubleSpinBox* NumberEditor(const FilterProperty& property, int decimals) {
  auto* box = new QDoubleSpinBox;
  box->setDecimals(decimals);
  const double minimum = std::max(property.minimum, -kLargestExact);
  const double maximum = std::min(property.maximum, kLargestExact);
  box->setRange(minimum, maximum);
  // Small ranges move by a hundredth of their width, wide ones by one.
  const double width = maximum - minimum;
  box->setSingleStep(decimals > 0 && width <= 100 ? width / 100 : 1);
  return box;
}

}  // namespace

FilterPropertyDialog::FilterPropertyDialog(TFilterGraph& graph, const QString& filter, QWidget* parent)
    : QDialog(parent), graph_(graph), filter_(filter) {
  setWindowTitle(filter);
  auto* page = new QWidget;
  auto* form = new QFormLayout(page);
  const QList<FilterProperty> properties = graph_.PropertyPages(filter);
  // fields_ is sized once, before any editor is made, because MakeEditor's lambdas keep references
  // to its elements and a later resize would move them.
  fields_.resize(properties.size());
  for (qsizetype i = 0; i < properties.size(); ++i) {
    const FilterProperty& property = properties[i];
    Field& field = fields_[i];
    field.name = property.name;
    field.editor = MakeEditor(property, field);
    field.editor->setObjectName(property.name);
    field.editor->setToolTip(property.hint);
    form->addRow(property.name, field.editor);
  }
  auto* scroll = new QScrollArea;
  scroll->setWidget(page);
  scroll->setWidgetResizable(true);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  buttons->addButton(WordingText(Wording::CancelButton), QDialogButtonBox::RejectRole);
  QPushButton* apply = buttons->addButton(WordingText(Wording::ApplyButton), QDialogButtonBox::ApplyRole);
  ok->setDefault(true);
  // OK writes the changes before accepting, so the dialog closes only after the filter has been
  // given them.
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    Apply();
    accept();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(apply, &QPushButton::clicked, this, &FilterPropertyDialog::Apply);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(scroll);
  layout->addWidget(buttons);
  Load();
}

FilterPropertyDialog::~FilterPropertyDialog() = default;

QWidget* FilterPropertyDialog::MakeEditor(const FilterProperty& property, Field& field) {
  // The loading_ check keeps Load's own calls to show from marking fields as touched by the user.
  const auto changed = [this, &field] {
    if (!loading_) field.changed = true;
  };
  switch (property.kind) {
    case FilterProperty::Kind::Bool: {
      auto* box = new QCheckBox;
      field.value = [box] { return QVariant(box->isChecked()); };
      field.show = [box](const QVariant& value) { box->setChecked(value.toBool()); };
      connect(box, &QCheckBox::toggled, this, changed);
      return box;
    }
    case FilterProperty::Kind::Integer:
    case FilterProperty::Kind::Real: {
      const bool whole = property.kind == FilterProperty::Kind::Integer;
      QDoubleSpinBox* box = NumberEditor(property, whole ? 0 : 3);
      // With no decimals the box holds only whole values, so the qint64 conversion loses nothing
      // within ±2^53.
      field.value = [box, whole] { return whole ? QVariant(qint64(box->value())) : QVariant(box->value()); };
      field.show = [box](const QVariant& value) { box->setValue(value.toDouble()); };
      connect(box, &QDoubleSpinBox::valueChanged, this, changed);
      return box;
    }
    case FilterProperty::Kind::Choice: {
      auto* box = new QComboBox;
      for (const auto& [value, name] : property.choices) box->addItem(name, value);
      field.value = [box] { return box->currentData(); };
      // A value that matches no choice gives findData -1, which leaves the box with no current
      // item.
      field.show = [box](const QVariant& value) { box->setCurrentIndex(box->findData(value)); };
      connect(box, &QComboBox::currentIndexChanged, this, changed);
      return box;
    }
    case FilterProperty::Kind::Text: break;
  }
  auto* edit = new QLineEdit;
  field.value = [edit] { return QVariant(edit->text()); };
  field.show = [edit](const QVariant& value) { edit->setText(value.toString()); };
  // textEdited fires only for the user's typing, not for setText in show.
  connect(edit, &QLineEdit::textEdited, this, changed);
  return edit;
}

void FilterPropertyDialog::Load() {
  loading_ = true;
  for (const FilterProperty& property : graph_.PropertyPages(filter_)) {
    // Matched by name, so a reported property that has no field from construction is skipped.
    const auto field = std::find_if(fields_.begin(), fields_.end(), [&](const Field& f) { return f.name == property.name; });
    if (field == fields_.end()) continue;
    field->show(property.value);
    // After Apply, this clears the flags of the fields just written.
    field->changed = false;
  }
  loading_ = false;
}

void FilterPropertyDialog::Apply() {
  // Only what the user touched is written: the rest keeps the filter's own
  // values, whatever the editors could show of them.
  for (Field& field : fields_)
    if (field.changed) graph_.SetFilterProperty(filter_, field.name, field.value());
  Load();
}

}  // namespace lorvo
