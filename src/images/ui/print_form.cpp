/*
 * Builds the print dialog: a printer list ending in the PDF entry, copies, orientation, centring
 * and stretching, next to a preview of the page. Show fills the fields from a copy of the
 * settings, and Settings reads them back. Each change that alters the page runs Redraw, which asks
 * pageOf_ for the page of the current settings and hands it to the preview. The properties button
 * sends the current settings through properties_ and shows what comes back, so the form never
 * touches a printer itself.
 */
#include "images/ui/print_form.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/message_table.h"
#include "images/page_rect.h"

namespace lorvo {

// The page as the printer would take it, and the frame on it.
class PrintPreview : public QWidget {
 public:
  PrintPreview(const QImage& image, QWidget* parent) : QWidget(parent), image_(image) {
    setMinimumSize(220, 180);
  }

  // Only stores what to draw and schedules a repaint; the drawing itself happens in paintEvent.
  void Show(QSize page, bool centre, bool stretch) {
    page_ = page;
    centre_ = centre;
    stretch_ = stretch;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    // The page is scaled into the widget by PreviewRect; an empty result draws nothing, not even
    // the white sheet.
    const QRect page = PreviewRect(size(), page_);
    if (page.isEmpty()) return;
    QPainter painter(this);
    painter.fillRect(page, Qt::white);
    painter.setPen(palette().color(QPalette::WindowText));
    // A pen rectangle covers one pixel more than the rect's width and height, so the outline is
    // pulled in at right and bottom to stay on the sheet.
    painter.drawRect(page.adjusted(0, 0, -1, -1));
    // The frame is placed inside the drawn sheet with the dialog's centre and stretch choices; an
    // empty rectangle leaves the sheet blank.
    const QRect frame = PreviewImageRect(page, image_.size(), centre_, stretch_);
    if (frame.isEmpty()) return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(frame, image_);
  }

 private:
  QImage image_;
  QSize page_;
  bool centre_ = false, stretch_ = false;
};

// The entry's item data is an empty string, which Settings hands back as the printer, the value
// that prints into a PDF file.
QString TPrintForm::PdfEntry() { return QStringLiteral("PDF ファイル"); }

TPrintForm::TPrintForm(const QStringList& printers, const PrintSettings& settings, const QImage& image,
                       PageOf pageOf, Properties properties, QWidget* parent)
    : QDialog(parent), pageOf_(std::move(pageOf)), properties_(std::move(properties)) {
  setWindowTitle(QStringLiteral("印刷"));

  // Each printer's name is both its text and its data; the PDF entry comes last with empty data,
  // which Show relies on as its fallback.
  printer_ = new QComboBox(this);
  printer_->setObjectName(QStringLiteral("printer"));
  for (const QString& name : printers) printer_->addItem(name, name);
  printer_->addItem(PdfEntry(), QString());
  auto* propertiesButton = new QPushButton(QStringLiteral("プロパティ(&P)..."), this);
  propertiesButton->setObjectName(QStringLiteral("properties"));
  auto* printerRow = new QHBoxLayout;
  printerRow->addWidget(printer_, 1);
  printerRow->addWidget(propertiesButton);

  copies_ = new QSpinBox(this);
  copies_->setObjectName(QStringLiteral("copies"));
  // QSpinBox clamps, so a copy count from Show outside 1 to 999 shows as the nearest end.
  copies_->setRange(1, 999);

  auto* portrait = new QRadioButton(QStringLiteral("縦(&O)"), this);
  portrait->setObjectName(QStringLiteral("portrait"));
  auto* landscape = new QRadioButton(QStringLiteral("横(&A)"), this);
  landscape->setObjectName(QStringLiteral("landscape"));
  orientation_ = new QButtonGroup(this);
  // The button ids are the orientation values, so Settings casts checkedId straight back and Show
  // finds the button by the value.
  orientation_->addButton(portrait, QPageLayout::Portrait);
  orientation_->addButton(landscape, QPageLayout::Landscape);
  auto* orientationRow = new QHBoxLayout;
  orientationRow->addWidget(portrait);
  orientationRow->addWidget(landscape);
  orientationRow->addStretch();

  centre_ = new QCheckBox(QStringLiteral("用紙中央に印刷(&E)"), this);
  centre_->setObjectName(QStringLiteral("centre"));
  stretch_ = new QCheckBox(QStringLiteral("用紙全体に引き伸ばして印刷(&S)"), this);
  stretch_->setObjectName(QStringLiteral("stretch"));

  auto* fields = new QFormLayout;
  auto* printerLabel = new QLabel(QStringLiteral("プリンタ名(&N):"), this);
  printerLabel->setBuddy(printer_);
  fields->addRow(printerLabel, printerRow);
  auto* copiesLabel = new QLabel(QStringLiteral("印刷部数(&C):"), this);
  copiesLabel->setBuddy(copies_);
  fields->addRow(copiesLabel, copies_);
  fields->addRow(orientationRow);
  fields->addRow(centre_);
  fields->addRow(stretch_);

  preview_ = new PrintPreview(image, this);
  preview_->setObjectName(QStringLiteral("preview"));

  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  buttons->addButton(WordingText(Wording::CancelButton), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* body = new QHBoxLayout;
  body->addLayout(fields);
  body->addWidget(preview_, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(body, 1);
  layout->addWidget(buttons);

  // Show runs before the signals are connected, so filling the fields does not trigger Redraw;
  // Show redraws once itself.
  Show(settings);
  connect(printer_, &QComboBox::currentIndexChanged, this, &TPrintForm::Redraw);
  connect(orientation_, &QButtonGroup::idClicked, this, &TPrintForm::Redraw);
  connect(centre_, &QCheckBox::toggled, this, &TPrintForm::Redraw);
  connect(stretch_, &QCheckBox::toggled, this, &TPrintForm::Redraw);
  // The page dialog works on the settings as the form shows them now; only when it returns true
  // are they put back, which also redraws the preview.
  connect(propertiesButton, &QPushButton::clicked, this, [this] {
    PrintSettings chosen = Settings();
    if (properties_(chosen, this)) Show(chosen);
  });
}

void TPrintForm::Show(const PrintSettings& settings) {
  // The blockers keep the combo box and check boxes from calling Redraw for each field set;
  // orientation_ needs none, as idClicked follows only a click, not setChecked.
  const QSignalBlocker blockPrinter(printer_), blockCentre(centre_), blockStretch(stretch_);
  const int entry = printer_->findData(settings.printer);
  // A printer missing from the list selects the last entry, the PDF file. Example: printers A and
  // B give entries A, B, PDF; a saved C has findData -1 and selects index 2.
  printer_->setCurrentIndex(entry >= 0 ? entry : printer_->count() - 1);
  copies_->setValue(settings.copies);
  orientation_->button(settings.orientation)->setChecked(true);
  centre_->setChecked(settings.centre);
  stretch_->setChecked(settings.stretch);
  Redraw();
}

// Built fresh from the fields alone, so it holds exactly what the dialog shows.
PrintSettings TPrintForm::Settings() const {
  PrintSettings settings;
  settings.printer = printer_->currentData().toString();
  settings.copies = copies_->value();
  settings.orientation = QPageLayout::Orientation(orientation_->checkedId());
  settings.centre = centre_->isChecked();
  settings.stretch = stretch_->isChecked();
  return settings;
}

// Runs on every printer, orientation, centre or stretch change, so the preview follows a switch of
// printer as well as of layout.
void TPrintForm::Redraw() { preview_->Show(pageOf_(Settings()), centre_->isChecked(), stretch_->isChecked()); }

}  // namespace lorvo
