/*
 * Maps extensions to Qt image formats and writes a picture through QSaveFile, so the target is
 * replaced only after a complete write and a successful commit.
 */
#include "images/image_file.h"

#include <QImageWriter>
#include <QSaveFile>
#include <array>

namespace lorvo {

namespace {

struct FormatRow {
  const char* extension;
  const char* format;
};
constexpr std::array kFormats{
    FormatRow{".jpg", "jpeg"},
    FormatRow{".jpeg", "jpeg"},
    FormatRow{".png", "png"},
    FormatRow{".bmp", "bmp"},
};

}  // namespace

QByteArray ImageFormatOf(const QString& extension) {
  for (const FormatRow& row : kFormats)
    if (extension.compare(QLatin1String(row.extension), Qt::CaseInsensitive) == 0) return row.format;
  return {};
}

bool WriteImageFile(const QImage& image, const QString& path, const QByteArray& format) {
  if (image.isNull() || format.isEmpty()) return false;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  QImageWriter writer(&file, format);
  // A captured frame is opaque: 24-bit colour in every format.
  const QImage picture = image.convertToFormat(QImage::Format_RGB888);
  if (format == "jpeg") {
    writer.setQuality(90);
    writer.setProgressiveScanWrite(false);
  }
  if (!writer.write(picture)) {
    // Discards the temporary file, so an existing target stays untouched.
    file.cancelWriting();
    return false;
  }
  // The commit itself can fail, for example when the disk is full, and the result is then false.
  return file.commit();
}

}  // namespace lorvo
