/*
 * Builds the history dialog: two radio groups choose the kind and the order, and a click on either
 * refills the list from the texts callback. Fill keeps the texts in shown_ and shows each as a
 * track caption with the whole text as its tooltip. OK copies all of shown_ into chosen_, while
 * activating an item keeps only that item's text. The OK button is on only while the list has
 * entries.
 */
#include "app/ui/history_dialog.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "playlist/track_caption.h"

namespace lorvo {
namespace {

// The buttons' ids are cast to HistoryKind in Fill, so this order has to follow that enum's
// values.
constexpr const char* kKindCaptions[] = {"すべて(&A)", "ビデオ(&V)", "オーディオ(&U)", "イメージ(&I)"};
// The order with id 1 is passed to the texts callback as true, id 0 as false.
constexpr const char* kOrderCaptions[] = {"再生した順に開く(&P)", "再生回数の多い順に開く(&R)"};

// A group of radio buttons numbered from 0, the first one chosen.
template <size_t N>
QButtonGroup* RadioGroup(const char* const (&captions)[N], QBoxLayout* layout, QObject* owner) {
  auto* group = new QButtonGroup(owner);
  for (size_t i = 0; i < N; ++i) {
    auto* button = new QRadioButton(QString::fromUtf8(captions[i]));
    group->addButton(button, static_cast<int>(i));
    layout->addWidget(button);
  }
  // Button 0 is checked so that checkedId is never -1 when Fill first runs.
  group->button(0)->setChecked(true);
  return group;
}

}  // namespace

HistoryDialog::HistoryDialog(HistoryChooser::Texts texts, bool showExt, QWidget* parent)
    : QDialog(parent), texts_(std::move(texts)), showExt_(showExt) {
  setWindowTitle(QStringLiteral("履歴"));
  auto* choices = new QHBoxLayout;
  auto* kindBox = new QGroupBox;
  auto* kindLayout = new QVBoxLayout(kindBox);
  kinds_ = RadioGroup(kKindCaptions, kindLayout, this);
  auto* orderBox = new QGroupBox;
  auto* orderLayout = new QVBoxLayout(orderBox);
  orders_ = RadioGroup(kOrderCaptions, orderLayout, this);
  orderLayout->addStretch();
  choices->addWidget(kindBox);
  choices->addWidget(orderBox);

  entries_ = new QListWidget;
  entries_->setObjectName(QStringLiteral("HistoryEntries"));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(choices);
  // The stretch 1 gives the list all the spare height.
  layout->addWidget(entries_, 1);
  layout->addWidget(buttons);

  connect(kinds_, &QButtonGroup::idClicked, this, &HistoryDialog::Fill);
  connect(orders_, &QButtonGroup::idClicked, this, &HistoryDialog::Fill);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    // Set before accept so that Chosen holds it once the dialog's exec returns.
    chosen_ = shown_;
    accept();
  });
  connect(entries_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    // Fill adds one item per text in order, so the item's row indexes shown_.
    chosen_ = {shown_.value(entries_->row(item))};
    accept();
  });
  // Taken before the first Fill, which enables or disables it.
  ok_ = buttons->button(QDialogButtonBox::Ok);
  Fill();
}

void HistoryDialog::Fill() {
  shown_ = texts_(static_cast<HistoryKind>(kinds_->checkedId()), orders_->checkedId() == 1);
  entries_->clear();
  for (const QString& text : shown_) {
    // The extension is shown or dropped by showExt_ and the AlwaysDrop mode.
    auto* item = new QListWidgetItem(MakeTrackCaption(text, showExt_, ExtensionMode::AlwaysDrop), entries_);
    item->setToolTip(text);
  }
  // Nothing of the kind was played: there is nothing to open.
  ok_->setEnabled(!shown_.isEmpty());
}

}  // namespace lorvo
