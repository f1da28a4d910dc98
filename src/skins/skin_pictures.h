#pragma once
// The seven picture lists a skin can replace, and the copies of their
// built-in content that bring it back. A skin with "Action.bmp" replaces all
// six action lists (a missing strip empties its list, so the bars fall back
// to their plain drawing or to the small pictures); a skin without it puts
// the built-in lists back. "NotifyIcon.bmp" replaces the state pictures the
// same way. Copies are taken only of built-in content, so any number of
// skin changes ends with the built-in pictures under "デフォルト".
#include <QImage>
#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace lorvo {

// In the order of their files (SkinStripFile).
enum class PictureList { Images, HotImages, DisabledImages, LargeImages, LargeHotImages, LargeDisabledImages, NotifyIconImages };
inline constexpr int kPictureListCount = 7;

using Pictures = QList<QImage>;
using PictureLists = std::array<Pictures, kPictureListCount>;

// "Action.bmp", "ActionHot.bmp", … "NotifyIcon.bmp".
QString SkinStripFile(PictureList list);

// What a skin folder offers: the strips that exist and load. A strip file
// that does not load counts as missing.
struct SkinStrips {
  std::array<std::optional<Pictures>, kPictureListCount> Strips;

  // An empty folder name reads nothing.
  static SkinStrips Read(const QString& skinFolder);
  const std::optional<Pictures>& Strip(PictureList list) const { return Strips[static_cast<int>(list)]; }
};

class SkinPictureLists {
 public:
  explicit SkinPictureLists(PictureLists builtIn) : lists_(std::move(builtIn)) {}

  const Pictures& List(PictureList list) const { return lists_[static_cast<int>(list)]; }
  bool HasSavedCopy(PictureList list) const { return saved_[static_cast<int>(list)].has_value(); }

  // The action-picture pass; true when the skin's action pictures were
  // loaded (then its version is checked).
  bool LoadActionPictures(const SkinStrips& skin);
  // The state-picture pass; true when the state pictures changed (then the
  // state picture is refreshed).
  bool LoadStatePictures(const SkinStrips& skin);

 private:
  void Replace(PictureList list, Pictures pictures);
  bool Restore(PictureList list);

  PictureLists lists_;
  std::array<std::optional<Pictures>, kPictureListCount> saved_;
};

}  // namespace lorvo
