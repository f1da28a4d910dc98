#pragma once
// Writing captured pictures: the format follows the extension, and a file is
// written whole or not at all.
#include <QByteArray>
#include <QImage>
#include <QString>

namespace lorvo {

// ".jpg" and ".jpeg" are JPEG, ".png" PNG, ".bmp" BMP (any case); any other
// extension has no format (empty).
QByteArray ImageFormatOf(const QString& extension);

// JPEG as a baseline 24-bit picture at quality 90, PNG and BMP with their
// writers' defaults; an existing file is replaced. False, with the file as it
// was, when the picture could not be written.
bool WriteImageFile(const QImage& image, const QString& path, const QByteArray& format);

}  // namespace lorvo
