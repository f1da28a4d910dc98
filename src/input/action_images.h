#pragma once
// The picture lists that every menu and bar showing action pictures shares:
// small (16×16) and large (24×24) action pictures, each in a normal, a
// highlighted (under the pointer) and a disabled variant, and the four state
// pictures of the window and tray icons. The built-in strips are drawn when
// the program is built; the highlighted and disabled variants are derived
// here from the normal ones.
#include <QIcon>
#include <QImage>
#include <QList>
#include <QSize>

namespace lorvo {

class ActionCatalogue;

class ActionImages {
 public:
  static constexpr QSize kSmall{16, 16};
  static constexpr QSize kLarge{24, 24};

  // The built-in pictures.
  ActionImages();

  int Count() const { return static_cast<int>(images_.size()); }
  bool HasLarge() const { return !largeImages_.isEmpty(); }
  // Both sizes, with the highlighted picture as the active mode and the
  // disabled one as the disabled mode. A number outside the list gives the
  // last picture, the one for actions that have none of their own.
  QIcon Icon(int index) const;
  // 0 idle or error, 1 playing, 2 paused, 3 stopped.
  QIcon StatePicture(int index) const;
  // Every action with a picture number shows that picture.
  void ApplyTo(ActionCatalogue& catalogue) const;

  // Derived variants: a lighter, tinted picture under the pointer and a
  // faded grey one when disabled.
  static QImage Hot(const QImage& picture);
  static QImage Disabled(const QImage& picture);
  // The squares of a strip whose height is the side of each picture.
  static QList<QImage> SplitStrip(const QImage& strip);

 private:
  QList<QImage> images_;
  QList<QImage> largeImages_;
  QList<QImage> states_;
};

}  // namespace lorvo
