#pragma once
// Prints a captured frame, directly with the settings of the run or through
// the print dialog. Without a system printer (or when the user picks it) the
// page goes into a PDF file.
#include <QImage>
#include <QString>
#include <functional>
#include <memory>

#include "images/ui/print_settings.h"

class QPrinter;
class QWidget;

namespace lorvo {

class ImagePrinter {
 public:
  explicit ImagePrinter(QWidget* dialogParent);
  ~ImagePrinter();

  // Prints with the current settings. `pdfFile` is where the page goes when
  // the chosen printer is the PDF file. False when nothing was printed.
  bool Print(const QImage& image, const QString& jobTitle, const QString& pdfFile);
  // Shows the print dialog and prints on OK. `askPdfFile` is called only for
  // the PDF entry and gives the file (empty: nothing is printed). Cancel
  // keeps every setting as it was.
  bool PrintWithDialog(const QImage& image, const QString& jobTitle, const std::function<QString()>& askPdfFile);

  const PrintSettings& Settings() const { return settings_; }
  // Settings chosen elsewhere than in the dialog; the dialog opens on them.
  void SetSettings(const PrintSettings& settings);

 private:
  PrintSettings DialogSettings() const;
  void Apply(const PrintSettings& settings);
  QSize PageOf(const PrintSettings& settings);
  bool Properties(PrintSettings& settings, QWidget* parent);
  bool PrintToPdf(const QImage& image, const QString& jobTitle, const QString& pdfFile);

  QWidget* dialogParent_;
  std::unique_ptr<QPrinter> printer_;
  PrintSettings settings_;
  // Until a layout is chosen, direct printing stretches over the page while
  // the dialog first offers the frame centred in its proportions.
  bool layoutChosen_ = false;
};

}  // namespace lorvo
