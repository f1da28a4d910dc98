// The picture lists a skin replaces and the copies that give the built-in
// pictures back.
#include "skins/skin_pictures.h"

#include <gtest/gtest.h>

#include "strip_files.h"
#include "support/temp_folder.h"

namespace lorvo {
namespace {

using test::TempFolder;

// count copies of one square picture of the given side in one colour.
Pictures Filled(int count, QRgb colour, int side = 16) {
  QImage picture(side, side, QImage::Format_ARGB32);
  picture.fill(colour);
  return Pictures(count, picture);
}

// List i is filled with qRgb(i, 0, 0): 60 pictures, except list 6 with 4. LargeImages is refilled
// with 24-pixel squares. The expected qRgb(6, 0, 0) for NotifyIconImages below shows it is list 6.
PictureLists BuiltIn() {
  PictureLists lists;
  for (int i = 0; i < kPictureListCount; ++i) lists[i] = Filled(i == 6 ? 4 : 60, qRgb(i, 0, 0));
  lists[int(PictureList::LargeImages)] = Filled(60, qRgb(3, 0, 0), 24);
  return lists;
}

// Only the named lists get a strip; the others stay unset.
SkinStrips Skin(std::initializer_list<PictureList> lists, QRgb colour) {
  SkinStrips skin;
  for (const PictureList list : lists) skin.Strips[int(list)] = Filled(list == PictureList::NotifyIconImages ? 4 : 60, colour);
  return skin;
}

QRgb First(const SkinPictureLists& lists, PictureList list) {
  return lists.List(list).isEmpty() ? 0 : lists.List(list).first().pixel(0, 0);
}

// Loading Images and HotImages returns true. The four other action lists are emptied, not left
// built-in.
TEST(SkinPictureLists, AnActionStripReplacesAllSixActionListsAndMissingOnesAreEmptied) {
  SkinPictureLists lists(BuiltIn());
  const QRgb skin = qRgb(0, 200, 0);
  EXPECT_TRUE(lists.LoadActionPictures(Skin({PictureList::Images, PictureList::HotImages}, skin)));
  EXPECT_EQ(First(lists, PictureList::Images), skin);
  EXPECT_EQ(First(lists, PictureList::HotImages), skin);
  for (const PictureList emptied : {PictureList::DisabledImages, PictureList::LargeImages, PictureList::LargeHotImages,
                                    PictureList::LargeDisabledImages})
    EXPECT_TRUE(lists.List(emptied).isEmpty()) << int(emptied);
  // The state pictures belong to the other pass.
  EXPECT_EQ(First(lists, PictureList::NotifyIconImages), qRgb(6, 0, 0));
  // The action pass leaves the state list alone and keeps no copy of it.
  EXPECT_FALSE(lists.HasSavedCopy(PictureList::NotifyIconImages));
}

TEST(SkinPictureLists, BuiltInPicturesSurviveAnyNumberOfSkinChanges) {
  const PictureLists builtIn = BuiltIn();
  SkinPictureLists lists(builtIn);
  const auto all = {PictureList::Images, PictureList::HotImages, PictureList::DisabledImages, PictureList::LargeImages,
                    PictureList::LargeHotImages, PictureList::LargeDisabledImages, PictureList::NotifyIconImages};
  // Two skins in a row: the copies are of the built-in lists, not of the first skin.
  lists.LoadActionPictures(Skin(all, qRgb(0, 1, 0)));
  EXPECT_TRUE(lists.LoadStatePictures(Skin(all, qRgb(0, 1, 0))));
  // The second skin loads over the first, yet the saved copies stay those of the built-in lists.
  lists.LoadActionPictures(Skin({PictureList::Images}, qRgb(0, 2, 0)));
  EXPECT_TRUE(lists.LoadStatePictures(Skin(all, qRgb(0, 2, 0))));
  EXPECT_EQ(First(lists, PictureList::NotifyIconImages), qRgb(0, 2, 0));
  for (const PictureList list : all) EXPECT_TRUE(lists.HasSavedCopy(list)) << int(list);

  // A skin without the strips puts every list back and drops the copies.
  EXPECT_FALSE(lists.LoadActionPictures(Skin({PictureList::HotImages}, qRgb(0, 3, 0))));
  EXPECT_TRUE(lists.LoadStatePictures(SkinStrips()));
  for (const PictureList list : all) {
    EXPECT_EQ(lists.List(list), builtIn[int(list)]) << int(list);
    EXPECT_FALSE(lists.HasSavedCopy(list)) << int(list);
  }
  // With nothing saved there is nothing to put back.
  EXPECT_FALSE(lists.LoadStatePictures(SkinStrips()));
  EXPECT_FALSE(lists.LoadActionPictures(SkinStrips()));
  for (const PictureList list : all) EXPECT_EQ(lists.List(list), builtIn[int(list)]) << int(list);
}

// Action.bmp, ActionL.bmp and NotifyIcon.bmp decode. ActionHot.bmp is unreadable and no disabled
// strip exists, so both stay unset. An empty folder path sets no strip at all.
TEST(SkinStrips, ReadsTheStripsThatExistAndLoad) {
  TempFolder folder;
  ASSERT_TRUE(test::WriteStrip(folder.File(QStringLiteral("Action.bmp")), test::StripImage(60, 16)));
  ASSERT_TRUE(test::WriteStrip(folder.File(QStringLiteral("ActionL.bmp")), test::StripImage(60, 24)));
  ASSERT_TRUE(test::WriteStrip(folder.File(QStringLiteral("NotifyIcon.bmp")), test::StripImage(4, 16)));
  folder.Write(QStringLiteral("ActionHot.bmp"), "broken");
  const SkinStrips skin = SkinStrips::Read(folder.Path());
  ASSERT_TRUE(skin.Strip(PictureList::Images));
  EXPECT_EQ(skin.Strip(PictureList::Images)->size(), 60);
  // The square side follows the strip height: a 60*24 by 24 strip gives 24x24 pictures.
  EXPECT_EQ(skin.Strip(PictureList::LargeImages)->first().size(), QSize(24, 24));
  EXPECT_EQ(skin.Strip(PictureList::NotifyIconImages)->size(), 4);
  EXPECT_FALSE(skin.Strip(PictureList::HotImages));
  EXPECT_FALSE(skin.Strip(PictureList::DisabledImages));
  for (const auto& strip : SkinStrips::Read(QString()).Strips) EXPECT_FALSE(strip);
}

}  // namespace
}  // namespace lorvo
