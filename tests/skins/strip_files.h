#pragma once
// Picture strips written for the skin tests: `count` squares of `side`, each
// filled with its own colour, so a test can tell which square went where.
#include <QColor>
#include <QImage>
#include <QImageWriter>
#include <QString>

namespace lorvo::test {

inline QRgb SquareColour(int index) { return qRgb(10 + index % 200, 40 + index / 200, 90); }

inline QImage StripImage(int count, int side) {
  QImage strip(count * side, side, QImage::Format_RGB32);
  for (int i = 0; i < count; ++i)
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x) strip.setPixel(i * side + x, y, SquareColour(i));
  return strip;
}

inline bool WriteStrip(const QString& path, const QImage& strip, const char* format = "bmp") {
  return QImageWriter(path, format).write(strip);
}

}  // namespace lorvo::test
