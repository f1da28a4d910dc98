/*
 * Builds a modal search dialog from a SearchDialogValues snapshot and gives the edited values back
 * through Values(). Three radio groups (target, mode, direction) number their buttons by caption
 * position, so a button's id is the stored value. Three check boxes hold the options, and an
 * editable combo box holds the text with the history as its items. Choosing a mode turns the
 * direction and start controls on or off through ModeChosen. The clear button empties the history
 * only after the confirm callback agrees.
 */
#include "playlist/ui/search_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <utility>

#include "core/message_table.h"
#include "playlist/list_search_run.h"

namespace lorvo {
namespace {

// A caption's position is its button's id and so the stored Target value; reordering the array
// changes what stored values mean.
constexpr const char* kTargetCaptions[] = {"トラック名(&R)", "ファイル名(&F)", "フォルダ名(&D)", "アドレス(&A)"};
// Ids follow this order and ModeChosen compares them with SearchModeKind values, so the order has
// to match that enum.
constexpr const char* kModeCaptions[] = {"次に一致したトラックを1つ選択する(&S)", "一致したトラックをすべて選択する(&E)",
                                         "一致したトラックを抽出する(&X)", "次に一致したトラックを再生する(&L)"};
// Forward first: the button's id is SearchPrev.
constexpr const char* kDirectionCaptions[] = {"前方検索(&N)", "後方検索(&B)"};

// Builds an exclusive radio group whose ids are 0 … N-1 in caption order and checks the button
// with id `chosen`.
template <size_t N>
QButtonGroup* RadioGroup(const char* const (&captions)[N], const char* name, int chosen, QBoxLayout* layout,
                         QObject* owner) {
  auto* group = new QButtonGroup(owner);
  group->setObjectName(QLatin1String(name));
  for (size_t i = 0; i < N; ++i) {
    // The captions are UTF-8 literals, hence fromUtf8.
    auto* button = new QRadioButton(QString::fromUtf8(captions[i]));
    group->addButton(button, static_cast<int>(i));
    layout->addWidget(button);
  }
  // A `chosen` outside 0 … N-1 finds no button, so nothing is checked and checkedId() stays -1.
  if (QAbstractButton* button = group->button(chosen)) button->setChecked(true);
  return group;
}

QCheckBox* CheckBox(const char* caption, const char* name, bool checked) {
  auto* box = new QCheckBox(QString::fromUtf8(caption));
  box->setObjectName(QLatin1String(name));
  box->setChecked(checked);
  return box;
}

}  // namespace

SearchDialog::SearchDialog(const SearchDialogValues& values, std::function<bool(const QString&)> confirm,
                           QWidget* parent)
    : QDialog(parent), confirm_(std::move(confirm)) {
  setWindowTitle(QStringLiteral("検索"));
  text_ = new QComboBox;
  text_->setObjectName(QStringLiteral("SearchText"));
  text_->setEditable(true);
  // With NoInsert, pressing Enter does not add the typed text as an item, so the items are only
  // what values.History brought in.
  text_->setInsertPolicy(QComboBox::NoInsert);
  text_->addItems(values.History);
  // Set after addItems so the edit shows values.Text and not the first history item.
  text_->setEditText(values.Text);
  auto* label = new QLabel(QStringLiteral("検索文字列(&T):"));
  label->setBuddy(text_);
  auto* clear = new QPushButton(QStringLiteral("削除(&C)"));
  clear->setObjectName(QStringLiteral("ClearHistory"));
  auto* textRow = new QHBoxLayout;
  textRow->addWidget(label);
  textRow->addWidget(text_, 1);
  textRow->addWidget(clear);

  auto* targetBox = new QGroupBox(QStringLiteral("検索対象"));
  auto* targetLayout = new QVBoxLayout(targetBox);
  targets_ = RadioGroup(kTargetCaptions, "SearchTarget", values.Target, targetLayout, this);
  targetLayout->addStretch();
  auto* modeBox = new QGroupBox(QStringLiteral("動作"));
  auto* modeLayout = new QVBoxLayout(modeBox);
  modes_ = RadioGroup(kModeCaptions, "SearchMode", values.Mode, modeLayout, this);
  auto* choices = new QHBoxLayout;
  choices->addWidget(targetBox);
  choices->addWidget(modeBox, 1);

  auto* options = new QHBoxLayout;
  // Prev true checks id 1, the second caption; false checks id 0.
  directions_ = RadioGroup(kDirectionCaptions, "SearchPrev", values.Prev ? 1 : 0, options, this);
  top_ = CheckBox("最初から検索(&O)", "SearchTop", values.Top);
  matchCase_ = CheckBox("大文字と小文字を区別(&M)", "SearchMatchCase", values.MatchCase);
  matchByte_ = CheckBox("半角と全角を区別(&H)", "SearchMatchByte", values.MatchByte);
  for (QWidget* box : {static_cast<QWidget*>(top_), static_cast<QWidget*>(matchCase_),
                       static_cast<QWidget*>(matchByte_)})
    options->addWidget(box);
  options->addStretch();

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(textRow);
  layout->addLayout(choices);
  layout->addLayout(options);
  layout->addWidget(buttons);

  // idToggled fires for the button losing its check as well as the one gaining it; filtering on
  // `on` runs ModeChosen once per change, with the new id.
  connect(modes_, &QButtonGroup::idToggled, this, [this](int mode, bool on) {
    if (on) ModeChosen(mode);
  });
  connect(clear, &QPushButton::clicked, this, &SearchDialog::ClearHistory);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // The groups were checked before this connect existed, so the start state is set by hand; with
  // no mode checked the id is -1 and the controls start disabled.
  ModeChosen(modes_->checkedId());
}

// For SelectNext and PlayNext the direction buttons and the start box are enabled; for any other
// id, including -1, they are disabled.
void SearchDialog::ModeChosen(int mode) {
  // Direction and start matter only where one match is looked for.
  const bool oneMatch = mode == int(SearchModeKind::SelectNext) || mode == int(SearchModeKind::PlayNext);
  for (QAbstractButton* button : directions_->buttons()) button->setEnabled(oneMatch);
  top_->setEnabled(oneMatch);
}

void SearchDialog::ClearHistory() {
  // The number of history items fills %1 of the question; a No answer leaves items and text
  // untouched.
  if (!confirm_(WordingText(Wording::ClearSearchHistoryQuestion).arg(text_->count()))) return;
  // clear() on an editable combo box also empties its edit text, so the typed text is kept and put
  // back.
  const QString text = text_->currentText();
  text_->clear();
  text_->setEditText(text);
}

SearchDialogValues SearchDialog::Values() const {
  SearchDialogValues values;
  // max(0, …) turns -1 (nothing checked) into 0, the first choice.
  values.Target = uint8_t(std::max(0, targets_->checkedId()));
  values.Mode = uint8_t(std::max(0, modes_->checkedId()));
  // Only the second button means backward; none checked counts as forward.
  values.Prev = directions_->checkedId() == 1;
  values.Top = top_->isChecked();
  values.MatchCase = matchCase_->isChecked();
  values.MatchByte = matchByte_->isChecked();
  // The history is the items as they stand, so after a clear it is empty; the current text is not
  // added to it here.
  for (int i = 0; i < text_->count(); ++i) values.History << text_->itemText(i);
  values.Text = text_->currentText();
  return values;
}

}  // namespace lorvo
