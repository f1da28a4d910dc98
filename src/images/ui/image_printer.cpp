#include "images/ui/image_printer.h"

#include <QPageSetupDialog>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>

#include "images/page_rect.h"
#include "images/ui/print_form.h"

namespace lorvo {

namespace {

// Draws the image on `pages` pages and ends the document whatever happened.
bool DrawPages(QPagedPaintDevice& device, const QImage& image, bool centre, bool stretch, int pages) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  const QRect target = PageRect(QSize(device.width(), device.height()), image.size(), centre, stretch);
  bool drawn = true;
  for (int page = 0; page < pages && drawn; ++page) {
    if (page > 0) drawn = device.newPage();
    if (drawn) painter.drawImage(target, image);
  }
  return painter.end() && drawn;
}

// The system's default printer, else its first, else the PDF file.
QString StartPrinter() {
  const QStringList printers = QPrinterInfo::availablePrinterNames();
  const QString defaultPrinter = QPrinterInfo::defaultPrinterName();
  if (printers.contains(defaultPrinter)) return defaultPrinter;
  return printers.value(0);
}

}  // namespace

ImagePrinter::ImagePrinter(QWidget* dialogParent)
    : dialogParent_(dialogParent), printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  settings_.printer = StartPrinter();
}

ImagePrinter::~ImagePrinter() = default;

void ImagePrinter::SetSettings(const PrintSettings& settings) {
  settings_ = settings;
  layoutChosen_ = true;
}

PrintSettings ImagePrinter::DialogSettings() const {
  PrintSettings shown = settings_;
  if (!layoutChosen_) {
    shown.centre = true;
    shown.stretch = false;
  }
  // A printer that went away since it was chosen is not offered again.
  if (!shown.printer.isEmpty() && !QPrinterInfo::availablePrinterNames().contains(shown.printer))
    shown.printer = StartPrinter();
  return shown;
}

void ImagePrinter::Apply(const PrintSettings& settings) {
  if (settings.printer.isEmpty())
    printer_->setOutputFormat(QPrinter::PdfFormat);
  else
    printer_->setPrinterName(settings.printer);
  printer_->setPageOrientation(settings.orientation);
  printer_->setCopyCount(settings.copies);
}

QSize ImagePrinter::PageOf(const PrintSettings& settings) {
  Apply(settings);
  return {printer_->width(), printer_->height()};
}

bool ImagePrinter::Properties(PrintSettings& settings, QWidget* parent) {
  Apply(settings);
  QPageSetupDialog dialog(printer_.get(), parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  settings.orientation = printer_->pageLayout().orientation();
  settings.copies = printer_->copyCount();
  return true;
}

bool ImagePrinter::Print(const QImage& image, const QString& jobTitle, const QString& pdfFile) {
  if (image.isNull()) return false;
  Apply(settings_);
  if (settings_.printer.isEmpty()) return PrintToPdf(image, jobTitle, pdfFile);
  // A printer that has gone away leaves the previous one active: print on neither.
  if (printer_->printerName() != settings_.printer) return false;
  printer_->setDocName(jobTitle);
  // A printer that cannot make copies itself gets one page per copy.
  const int pages = printer_->supportsMultipleCopies() ? 1 : settings_.copies;
  return DrawPages(*printer_, image, settings_.centre, settings_.stretch, pages);
}

// The PDF is written whole or not at all, one page per copy: a file has no
// copy count of its own.
bool ImagePrinter::PrintToPdf(const QImage& image, const QString& jobTitle, const QString& pdfFile) {
  if (pdfFile.isEmpty()) return false;
  QSaveFile file(pdfFile);
  if (!file.open(QIODevice::WriteOnly)) return false;
  bool drawn;
  {
    QPdfWriter writer(&file);
    writer.setTitle(jobTitle);
    writer.setResolution(printer_->resolution());
    writer.setPageLayout(printer_->pageLayout());
    drawn = DrawPages(writer, image, settings_.centre, settings_.stretch, settings_.copies);
  }
  return drawn && file.commit();
}

bool ImagePrinter::PrintWithDialog(const QImage& image, const QString& jobTitle,
                                   const std::function<QString()>& askPdfFile) {
  if (image.isNull()) return false;
  TPrintForm form(
      QPrinterInfo::availablePrinterNames(), DialogSettings(), image,
      [this](const PrintSettings& settings) { return PageOf(settings); },
      [this](PrintSettings& settings, QWidget* over) { return Properties(settings, over); }, dialogParent_);
  if (form.exec() != QDialog::Accepted) return false;
  SetSettings(form.Settings());
  const QString pdfFile = settings_.printer.isEmpty() && askPdfFile ? askPdfFile() : QString();
  return Print(image, jobTitle, pdfFile);
}

}  // namespace lorvo
