#include "input/action_images.h"

#include <QAction>
#include <QColor>
#include <QPixmap>

#include "input/action_catalogue.h"
#include "input/action_pictures.h"

namespace lorvo {
namespace {

// The highlight the hot pictures lean to.
constexpr QColor kHotTint{28, 113, 216};
constexpr double kHotMix = 0.65;
constexpr int kDisabledGrey = 160;

template <class PixelFunction>
QImage MapPixels(const QImage& picture, PixelFunction change) {
  QImage image = picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) line[x] = change(line[x]);
  }
  return image;
}

int Mix(int from, int to, double amount) { return static_cast<int>(from + (to - from) * amount + 0.5); }

}  // namespace

ActionImages::ActionImages()
    : images_(SplitStrip(QImage(QStringLiteral(":/pictures/action16.png")))),
      largeImages_(SplitStrip(QImage(QStringLiteral(":/pictures/action24.png")))),
      states_(SplitStrip(QImage(QStringLiteral(":/pictures/state16.png")))) {}

QList<QImage> ActionImages::SplitStrip(const QImage& strip) {
  QList<QImage> squares;
  const int side = strip.height();
  if (side <= 0) return squares;
  for (int x = 0; x + side <= strip.width(); x += side) squares << strip.copy(x, 0, side, side);
  return squares;
}

QImage ActionImages::Hot(const QImage& picture) {
  return MapPixels(picture, [](QRgb pixel) {
    return qRgba(Mix(qRed(pixel), kHotTint.red(), kHotMix), Mix(qGreen(pixel), kHotTint.green(), kHotMix),
                 Mix(qBlue(pixel), kHotTint.blue(), kHotMix), qAlpha(pixel));
  });
}

QImage ActionImages::Disabled(const QImage& picture) {
  return MapPixels(picture, [](QRgb pixel) { return qRgba(kDisabledGrey, kDisabledGrey, kDisabledGrey, qAlpha(pixel) / 2); });
}

QIcon ActionImages::Icon(int index) const {
  QIcon icon;
  if (images_.isEmpty()) return icon;
  const int at = index >= 0 && index < images_.size() ? index : static_cast<int>(images_.size()) - 1;
  for (const QList<QImage>* list : {&images_, &largeImages_}) {
    if (at >= list->size()) continue;
    const QImage& picture = (*list)[at];
    icon.addPixmap(QPixmap::fromImage(picture), QIcon::Normal);
    icon.addPixmap(QPixmap::fromImage(Hot(picture)), QIcon::Active);
    icon.addPixmap(QPixmap::fromImage(Disabled(picture)), QIcon::Disabled);
  }
  return icon;
}

QIcon ActionImages::StatePicture(int index) const {
  if (index < 0 || index >= states_.size()) return {};
  return QIcon(QPixmap::fromImage(states_[index]));
}

void ActionImages::ApplyTo(ActionCatalogue& catalogue) const {
  for (int i = 0; i < catalogue.Count(); ++i) {
    const int index = ActionImageIndex(QLatin1String(catalogue.Info(i).Name));
    if (index >= 0) catalogue.At(i)->setIcon(Icon(index));
  }
}

}  // namespace lorvo
