/*
 * Reads a skin folder's strip files into optional lists and swaps them into the live picture
 * lists. Before a list is first replaced, a copy of its content is kept so that Restore can put it
 * back.
 */
#include "skins/skin_pictures.h"

#include <QDir>

#include "skins/picture_strip.h"

namespace lorvo {
namespace {

// Indexed by PictureList, so this order must match the enum's.
constexpr const char* kStripFiles[kPictureListCount] = {
    "Action.bmp", "ActionHot.bmp", "ActionDisable.bmp", "ActionL.bmp", "ActionHotL.bmp", "ActionDisableL.bmp",
    "NotifyIcon.bmp"};

constexpr PictureList kActionLists[] = {PictureList::Images,      PictureList::HotImages,
                                        PictureList::DisabledImages, PictureList::LargeImages,
                                        PictureList::LargeHotImages, PictureList::LargeDisabledImages};

}  // namespace

QString SkinStripFile(PictureList list) { return QString::fromLatin1(kStripFiles[static_cast<int>(list)]); }

SkinStrips SkinStrips::Read(const QString& skinFolder) {
  SkinStrips skin;
  if (skinFolder.isEmpty()) return skin;
  const QDir folder(skinFolder);
  for (int i = 0; i < kPictureListCount; ++i) {
    Pictures pictures = LoadPictureStrip(folder.filePath(SkinStripFile(static_cast<PictureList>(i))));
    // An empty result stays unset, so the passes treat it as a missing strip.
    if (!pictures.isEmpty()) skin.Strips[i] = std::move(pictures);
  }
  return skin;
}

void SkinPictureLists::Replace(PictureList list, Pictures pictures) {
  const int i = static_cast<int>(list);
  // Only the first replacement saves, so later skins never overwrite the built-in copy.
  if (!saved_[i]) saved_[i] = lists_[i];
  lists_[i] = std::move(pictures);
}

bool SkinPictureLists::Restore(PictureList list) {
  const int i = static_cast<int>(list);
  if (!saved_[i]) return false;
  lists_[i] = std::move(*saved_[i]);
  saved_[i].reset();
  return true;
}

bool SkinPictureLists::LoadActionPictures(const SkinStrips& skin) {
  if (!skin.Strip(PictureList::Images)) {
    for (const PictureList list : kActionLists) Restore(list);
    return false;
  }
  // A missing secondary strip becomes an empty list rather than keeping the previous skin's.
  for (const PictureList list : kActionLists) Replace(list, skin.Strip(list).value_or(Pictures()));
  return true;
}

bool SkinPictureLists::LoadStatePictures(const SkinStrips& skin) {
  if (const auto& states = skin.Strip(PictureList::NotifyIconImages)) {
    Replace(PictureList::NotifyIconImages, *states);
    return true;
  }
  // True only when a copy existed, that is when a skin's state pictures had been shown.
  return Restore(PictureList::NotifyIconImages);
}

}  // namespace lorvo
