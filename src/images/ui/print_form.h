#pragma once
// The print dialog ("印刷"): printer, its page properties, copies,
// orientation, centring and stretching, with a preview of the page. It edits
// a copy of the settings; the caller keeps them only on OK.
#include <QDialog>
#include <QImage>
#include <QStringList>
#include <functional>

#include "images/ui/print_settings.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QSpinBox;

namespace lorvo {

class PrintPreview;

class TPrintForm : public QDialog {
  Q_OBJECT

 public:
  // The printable area of the settings' printer and orientation, in its
  // device pixels.
  using PageOf = std::function<QSize(const PrintSettings&)>;
  // The printer's own page dialog over the settings, shown over `form`; on
  // OK it writes copies and orientation back and returns true.
  using Properties = std::function<bool(PrintSettings& settings, QWidget* form)>;

  // `printers`: the system's printers; the PDF file entry follows them.
  TPrintForm(const QStringList& printers, const PrintSettings& settings, const QImage& image, PageOf pageOf,
             Properties properties, QWidget* parent = nullptr);

  PrintSettings Settings() const;

  // The entry that prints into a PDF file.
  static QString PdfEntry();

 private:
  void Show(const PrintSettings& settings);
  void Redraw();

  PageOf pageOf_;
  Properties properties_;
  QComboBox* printer_;
  QSpinBox* copies_;
  QButtonGroup* orientation_;
  QCheckBox* centre_;
  QCheckBox* stretch_;
  PrintPreview* preview_;
};

}  // namespace lorvo
