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
#include <array>

namespace lorvo {

class ActionCatalogue;

class ActionImages {
 public:
  static constexpr QSize kSmall{16, 16};
  static constexpr QSize kLarge{24, 24};

  // The built-in pictures.
  ActionImages();

  int Count() const { return static_cast<int>(lists_[kSmall_].size()); }
  bool HasLarge() const { return !lists_[kLarge_].isEmpty(); }
  // Both sizes, with the highlighted picture as the active mode and the
  // disabled one as the disabled mode. A number outside the list gives the
  // last picture, the one for actions that have none of their own.
  QIcon Icon(int index) const;
  // 0 idle or error, 1 playing, 2 paused, 3 stopped.
  QIcon StatePicture(int index) const;
  // Every action with a picture number shows that picture.
  void ApplyTo(ActionCatalogue& catalogue) const;

  // The seven lists a skin may replace, in this order: small normal,
  // highlighted and disabled; large normal, highlighted and disabled; the
  // state pictures. An empty highlighted or disabled list leaves that mode
  // to the plain picture.
  using Lists = std::array<QList<QImage>, 7>;
  // The lists in use: the built-in ones until a skin replaces them.
  const Lists& CurrentLists() const { return lists_; }
  void SetLists(Lists lists);

  // Derived variants: a lighter, tinted picture under the pointer and a
  // faded grey one when disabled.
  static QImage Hot(const QImage& picture);
  static QImage Disabled(const QImage& picture);
  // The squares of a strip whose height is the side of each picture.
  static QList<QImage> SplitStrip(const QImage& strip);

 private:
  static Lists BuiltInLists();
  // Where each list stands in Lists.
  static constexpr int kSmall_ = 0, kLarge_ = 3, kStates_ = 6;

  Lists lists_;
};

}  // namespace lorvo
