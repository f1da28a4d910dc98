#pragma once
// A skin's picture strip: square pictures side by side from the left, the
// side being the strip's height, as many as fit its width. Magenta (255, 0,
// 255) is transparent.
#include <QImage>
#include <QList>
#include <QString>

namespace lorvo {

// Limits that keep a broken or hostile file from costing memory for nothing.
inline constexpr int kMaxStripSide = 256;
inline constexpr int kMaxStripPictures = 1024;

// The pictures of a strip file in any format Qt reads (BMP and PNG at
// least), in ARGB. Empty when the file does not read as a picture, has no
// height, a side above kMaxStripSide or more than kMaxStripPictures squares.
QList<QImage> LoadPictureStrip(const QString& fileName);

}  // namespace lorvo
