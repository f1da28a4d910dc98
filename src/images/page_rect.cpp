#include "images/page_rect.h"

#include <cstdint>

namespace lorvo {

namespace {

// The largest size of `shape`'s proportions inside `bounds`; the products of
// two int sizes need 64 bits.
QSize FitInside(QSize bounds, QSize shape) {
  const int64_t bw = bounds.width(), bh = bounds.height(), sw = shape.width(), sh = shape.height();
  // sw / sh > bw / bh, compared without a division.
  if (sw * bh > bw * sh) return {int(bw), int(sh * bw / sw)};
  return {int(sw * bh / sh), int(bh)};
}

}  // namespace

QRect PageRect(QSize page, QSize image, bool centre, bool stretch) {
  if (page.isEmpty() || image.isEmpty()) return {};
  const QSize size = stretch ? page : FitInside(page, image);
  if (!centre) return {QPoint(0, 0), size};
  return {QPoint(page.width() / 2 - size.width() / 2, page.height() / 2 - size.height() / 2), size};
}

QRect PreviewRect(QSize area, QSize page) {
  if (area.isEmpty() || page.isEmpty()) return {};
  const QSize room(int(int64_t(area.width()) * 85 / 100), int(int64_t(area.height()) * 85 / 100));
  if (room.isEmpty()) return {};
  const QSize size = FitInside(room, page);
  return {QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2 + 4), size};
}

QRect PreviewImageRect(QRect preview, QSize image, bool centre, bool stretch) {
  const QRect inner = preview.adjusted(2, 2, -2, -2);
  const QRect rect = PageRect(inner.size(), image, centre, stretch);
  return rect.isEmpty() ? QRect() : rect.translated(inner.topLeft());
}

}  // namespace lorvo
