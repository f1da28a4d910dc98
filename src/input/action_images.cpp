/*
 * Builds and holds the seven picture lists that action icons are made from. The built-in strips
 * are cut into squares, and the highlighted and disabled variants are derived pixel by pixel from
 * the normal squares. Icon combines the small and large lists at one index into a QIcon with
 * normal, active and disabled modes. ApplyTo hands such icons to catalogue actions found by name.
 * A skin replaces all seven lists at once through SetLists.
 */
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
  // Converting first lets every scan line be read as 32-bit QRgb words, whatever format the source
  // had.
  QImage image = picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) line[x] = change(line[x]);
  }
  return image;
}

// Adding 0.5 before the cast rounds to nearest, because the channel results stay non-negative.
int Mix(int from, int to, double amount) { return static_cast<int>(from + (to - from) * amount + 0.5); }

}  // namespace

ActionImages::ActionImages() : lists_(BuiltInLists()) {}

ActionImages::Lists ActionImages::BuiltInLists() {
  const auto derived = [](const QList<QImage>& pictures, QImage (*make)(const QImage&)) {
    QList<QImage> variants;
    for (const QImage& picture : pictures) variants << make(picture);
    return variants;
  };
  const QList<QImage> small = SplitStrip(QImage(QStringLiteral(":/pictures/action16.png")));
  const QList<QImage> large = SplitStrip(QImage(QStringLiteral(":/pictures/action24.png")));
  // The order must match Lists: the three small lists, then the three large lists, then the state
  // pictures.
  return {small, derived(small, Hot), derived(small, Disabled), large, derived(large, Hot), derived(large, Disabled),
          SplitStrip(QImage(QStringLiteral(":/pictures/state16.png")))};
}

void ActionImages::SetLists(Lists lists) { lists_ = std::move(lists); }

QList<QImage> ActionImages::SplitStrip(const QImage& strip) {
  QList<QImage> squares;
  const int side = strip.height();
  if (side <= 0) return squares;
  // A strip 100 pixels wide and 16 high gives six squares, at x 0 to 80; the four pixels left over
  // are dropped.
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
  // Colour is discarded and alpha is halved, so an alpha of 255 becomes 127.
  return MapPixels(picture, [](QRgb pixel) { return qRgba(kDisabledGrey, kDisabledGrey, kDisabledGrey, qAlpha(pixel) / 2); });
}

QIcon ActionImages::Icon(int index) const {
  QIcon icon;
  const QList<QImage>& small = lists_[kSmall_];
  if (small.isEmpty()) return icon;
  // Index -1 and any index past the end both choose the last small picture.
  const int at = index >= 0 && index < small.size() ? index : static_cast<int>(small.size()) - 1;
  // Each size: its normal, highlighted and disabled list.
  for (const int first : {kSmall_, kLarge_}) {
    const QIcon::Mode modes[] = {QIcon::Normal, QIcon::Active, QIcon::Disabled};
    for (int variant = 0; variant < 3; ++variant) {
      const QList<QImage>& list = lists_[first + variant];
      // A shorter or empty list, such as a skin without large pictures, adds no pixmap for that
      // mode.
      if (at < list.size()) icon.addPixmap(QPixmap::fromImage(list[at]), modes[variant]);
    }
  }
  return icon;
}

QIcon ActionImages::StatePicture(int index) const {
  const QList<QImage>& states = lists_[kStates_];
  if (index < 0 || index >= states.size()) return {};
  return QIcon(QPixmap::fromImage(states[index]));
}

void ActionImages::ApplyTo(ActionCatalogue& catalogue) const {
  for (int i = 0; i < catalogue.Count(); ++i) {
    const int index = ActionImageIndex(QLatin1String(catalogue.Info(i).Name));
    // Pictures are found by the action's name through the picture table; an action with no picture
    // number keeps whatever icon it already had.
    if (index >= 0) catalogue.At(i)->setIcon(Icon(index));
  }
}

}  // namespace lorvo
