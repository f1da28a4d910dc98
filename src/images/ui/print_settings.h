#pragma once
// What a frame is printed with, kept for the whole run and never written to
// the settings file.
#include <QPageLayout>
#include <QString>

namespace lorvo {

struct PrintSettings {
  QString printer;  // a system printer's name; empty prints into a PDF file
  int copies = 1;
  QPageLayout::Orientation orientation = QPageLayout::Landscape;
  bool centre = false;   // in the middle of the page, else at its top left
  bool stretch = true;   // over the whole page, else in the image's proportions

  bool operator==(const PrintSettings&) const = default;
};

}  // namespace lorvo
