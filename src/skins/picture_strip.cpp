#include "skins/picture_strip.h"

#include <QImageReader>

#include "input/action_images.h"

namespace lorvo {
namespace {

constexpr QRgb kTransparentKey = qRgb(255, 0, 255);

bool WithinLimits(const QSize& size) {
  const int side = size.height();
  return side > 0 && side <= kMaxStripSide && size.width() / side <= kMaxStripPictures;
}

void MaskMagenta(QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if ((line[x] & RGB_MASK) == (kTransparentKey & RGB_MASK)) line[x] = qRgba(0, 0, 0, 0);
  }
}

}  // namespace

QList<QImage> LoadPictureStrip(const QString& fileName) {
  // The size is checked before decoding where the format tells it; the
  // reader's own allocation limit stays in force for those that do not.
  QImageReader reader(fileName);
  const QSize announced = reader.size();
  if (announced.isValid() && !WithinLimits(announced)) return {};
  QImage image = reader.read();
  if (image.isNull() || !WithinLimits(image.size())) return {};
  image = image.convertToFormat(QImage::Format_ARGB32);
  if (image.isNull()) return {};
  MaskMagenta(image);
  return ActionImages::SplitStrip(image);
}

}  // namespace lorvo
