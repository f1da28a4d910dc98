/*
 * Builds the properties dialog from its own copy of a PropertySheet: three tabs made by FilePage,
 * ContentPage and FilterPage, and a detail button whose action depends on the tab shown.
 * UpdateDetail enables that button for the current tab and filter selection. ShowDetail either
 * passes the file name to the file-properties callback, or records the chosen filter and accepts
 * the dialog. done writes the tab open at closing back through the stored page reference, so the
 * caller's setting follows the user.
 */
#include "app/ui/property_form.h"

#include <QDialogButtonBox>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/message_table.h"

namespace lorvo {

namespace {

constexpr int kIconSize = 32;
// Wide enough for a codec's name and an exact size on one line.
constexpr int kMinimumWidth = 420;

// Value cells are plain text, so markup characters in a value show literally; they are selectable
// for copying and wrap instead of widening the dialog.
QLabel* ValueLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  label->setWordWrap(true);
  return label;
}

// Each row becomes a label and a value cell in sheet order; an empty list adds nothing.
void AddRows(QFormLayout& layout, const QList<PropertyRow>& rows, QWidget* parent) {
  for (const PropertyRow& row : rows) layout.addRow(row.label, ValueLabel(row.value, parent));
}

}  // namespace

TPropertyForm::TPropertyForm(const PropertySheet& sheet, std::optional<PropertyPage> page, int& storedPage,
                             std::function<void(const QString&)> showFileProperties, QWidget* parent)
    : QDialog(parent), sheet_(sheet), storedPage_(storedPage), showFileProperties_(std::move(showFileProperties)) {
  setWindowTitle(WordingText(Wording::PropertiesTitle));
  setMinimumWidth(kMinimumWidth);
  auto* layout = new QVBoxLayout(this);
  tabs_ = new QTabWidget(this);
  tabs_->addTab(FilePage(), QStringLiteral("ファイル"));
  tabs_->addTab(ContentPage(), QStringLiteral("コンテンツ"));
  tabs_->addTab(FilterPage(), QStringLiteral("フィルタ"));
  layout->addWidget(tabs_);

  auto* buttons = new QDialogButtonBox(this);
  // An ActionRole button does not emit accepted, so pressing it leaves the dialog open unless
  // ShowDetail accepts.
  detail_ = buttons->addButton(QStringLiteral("詳細(&P)"), QDialogButtonBox::ActionRole);
  buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
  // Only accepted is wired here; Escape or the title bar still closes through QDialog::reject,
  // which also reaches done.
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(detail_, &QPushButton::clicked, this, &TPropertyForm::ShowDetail);
  layout->addWidget(buttons);

  // An explicit page wins over the stored one. The clamp covers any int the setting may hold: a
  // stored 7 opens the last tab (2), and -1 opens the first.
  const int shown = page ? int(*page) : storedPage;
  tabs_->setCurrentIndex(std::clamp(shown, 0, tabs_->count() - 1));
  // The index was set before this connection, so the explicit call below sets the button for the
  // first tab shown.
  connect(tabs_, &QTabWidget::currentChanged, this, &TPropertyForm::UpdateDetail);
  UpdateDetail();
}

QWidget* TPropertyForm::FilePage() {
  auto* page = new QWidget(this);
  auto* layout = new QFormLayout(page);
  auto* icon = new QLabel(page);
  // The icon is the one the platform gives for the file's type, looked up by its name.
  QIcon image = QFileIconProvider().icon(QFileInfo(sheet_.fileName));
  // A desktop without an icon theme has no icon for the type: the plain file's.
  if (image.isNull()) image = style()->standardIcon(QStyle::SP_FileIcon);
  icon->setPixmap(image.pixmap(kIconSize, kIconSize));
  // An empty caption shows a dash, so the icon row still has a value cell.
  layout->addRow(icon, ValueLabel(sheet_.caption.isEmpty() ? QStringLiteral("-") : sheet_.caption, page));
  AddRows(*layout, sheet_.fileRows, page);
  return page;
}

QWidget* TPropertyForm::ContentPage() {
  auto* page = new QWidget(this);
  AddRows(*new QFormLayout(page), sheet_.contentRows, page);
  return page;
}

QWidget* TPropertyForm::FilterPage() {
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  filters_ = new QListWidget(page);
  // Filters without pages stay selectable but read as unavailable.
  const QColor gray = palette().color(QPalette::Disabled, QPalette::Text);
  for (const PropertyFilter& filter : sheet_.filters) {
    auto* item = new QListWidgetItem(filter.name, filters_);
    // The disabled text colour comes from the dialog's palette.
    if (!filter.hasPages) item->setForeground(gray);
  }
  connect(filters_, &QListWidget::currentRowChanged, this, &TPropertyForm::UpdateDetail);
  // A double click opens pages only when the current filter has them; otherwise it does nothing.
  connect(filters_, &QListWidget::itemDoubleClicked, this, [this] {
    if (SelectedFilter()) ShowDetail();
  });
  layout->addWidget(filters_);
  return page;
}

const PropertyFilter* TPropertyForm::SelectedFilter() const {
  const int row = filters_->currentRow();
  // Row -1 means nothing is selected, a row past the end matches no filter, and a filter without
  // pages counts as none, which keeps the detail button disabled.
  if (row < 0 || row >= sheet_.filters.size() || !sheet_.filters[row].hasPages) return nullptr;
  return &sheet_.filters[row];
}

void TPropertyForm::UpdateDetail() {
  // Tab indices are read as PropertyPage values, the same mapping the constructor uses when it
  // opens on a page.
  switch (PropertyPage(tabs_->currentIndex())) {
    case PropertyPage::File: detail_->setEnabled(sheet_.isFile); break;
    case PropertyPage::Content: detail_->setEnabled(false); break;
    case PropertyPage::Filters: detail_->setEnabled(SelectedFilter() != nullptr); break;
  }
}

void TPropertyForm::ShowDetail() {
  switch (PropertyPage(tabs_->currentIndex())) {
    case PropertyPage::File:
      if (sheet_.isFile) showFileProperties_(sheet_.fileName);
      break;
    case PropertyPage::Content: break;
    case PropertyPage::Filters:
      // The pages open with this dialog closed; it comes back on this page.
      if (const PropertyFilter* filter = SelectedFilter()) {
        // The name is kept before accept, so the caller reads ChosenFilter after exec returns and
        // opens that filter's pages.
        chosen_ = filter->name;
        accept();
      }
      break;
  }
}

void TPropertyForm::done(int result) {
  // accept, reject and every other close path pass through here, so the tab is stored before the
  // base class ends the dialog.
  storedPage_ = tabs_->currentIndex();
  QDialog::done(result);
}

}  // namespace lorvo
