/*
 * Tests the action pictures. ActionImageIndex maps an action name, ignoring case, to a picture
 * slot or to -1. ActionImages holds every picture at a small and a large size, derives hot and
 * disabled variants, supplies state pictures, and cuts skin strips into squares. ApplyTo then
 * gives the catalogue's actions their icons.
 */
#include "input/action_images.h"

#include <QAction>
#include <gtest/gtest.h>

#include "input/action_catalogue.h"
#include "input/action_pictures.h"

namespace lorvo {
namespace {

// Counts pixels with alpha above 128, a rough measure of how much of a picture is actually drawn.
int OpaquePixels(const QImage& picture) {
  int count = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) count += qAlpha(picture.pixel(x, y)) > 128;
  return count;
}

TEST(ActionPictures, CommonActionsHavePicturesAndEveryPictureIsUsed) {
  const char* withPictures[] = {"PlayOrPauseAction", "PlayAction",         "PauseAction",        "StopAction",
                                "NextAction",        "PreviousAction",     "MediumForwardAction", "MediumBackwardAction",
                                "MuteChangeAction",  "VolumeUpAction",     "VolumeDownAction",   "FullScreenAction",
                                "OpenFileAction",    "OpenDirectoryAction", "ListPanelAction",   "OptionAction",
                                "PreviousHistoryAction", "NextHistoryAction", "ZoomStretchAction", "Zoom100Action",
                                "AspectMenuAction",  "RateMenuAction",     "ColorInputAction",   "StreamChangeAction",
                                "PropertyAction",    "ExitAction"};
  for (const char* name : withPictures) EXPECT_GE(ActionImageIndex(QLatin1String(name)), 0) << name;
  EXPECT_EQ(ActionImageIndex(u"playaction"), ActionImageIndex(u"PlayAction"));
  EXPECT_EQ(ActionImageIndex(u"NoSuchAction"), -1);

  // A picture that no action of the catalogue names is a misspelt row; the
  // last picture stands for the actions without one.
  const int count = static_cast<int>(ActionPictureIcons().size());
  // used[i] marks each slot named by at least one table entry. Every slot but the last must be
  // marked, and the last must not be, since it belongs to actions without a picture.
  std::vector<bool> used(count);
  for (const ActionInfo& info : ActionTable()) {
    const int index = ActionImageIndex(QLatin1String(info.Name));
    if (index >= 0) used[index] = true;
  }
  for (int index = 0; index + 1 < count; ++index) EXPECT_TRUE(used[index]) << index;
  EXPECT_FALSE(used[count - 1]);
}

// Every picture must render at exactly kSmall and kLarge, with more than 4 opaque pixels, and the
// large one must cover more pixels than the small one. Of the state pictures, indexes 0 to 3 are
// drawn and index 4 is null.
TEST(ActionImages, BuiltInStripsHoldEveryPictureInBothSizes) {
  const ActionImages images;
  ASSERT_EQ(images.Count(), static_cast<int>(ActionPictureIcons().size()));
  EXPECT_TRUE(images.HasLarge());
  for (int index = 0; index < images.Count(); ++index) {
    const QIcon icon = images.Icon(index);
    const QImage small = icon.pixmap(ActionImages::kSmall).toImage();
    const QImage large = icon.pixmap(ActionImages::kLarge).toImage();
    EXPECT_EQ(small.size(), ActionImages::kSmall);
    EXPECT_EQ(large.size(), ActionImages::kLarge);
    EXPECT_GT(OpaquePixels(small), 4) << index;
    EXPECT_GT(OpaquePixels(large), OpaquePixels(small)) << index;
  }
  for (int state = 0; state < 4; ++state)
    EXPECT_GT(OpaquePixels(images.StatePicture(state).pixmap(16, 16).toImage()), 4) << state;
  EXPECT_TRUE(images.StatePicture(4).isNull());
  // Out of the list: the last picture.
  EXPECT_EQ(images.Icon(-1).pixmap(16, 16).toImage(), images.Icon(images.Count() - 1).pixmap(16, 16).toImage());
  EXPECT_EQ(images.Icon(999).pixmap(16, 16).toImage(), images.Icon(images.Count() - 1).pixmap(16, 16).toImage());
}

// A two-pixel picture checks both filters: one pixel is opaque dark grey and the other fully
// transparent. Hot lifts blue by more than 80 and above red and keeps alpha 255. Disabled makes
// the channels equal and turns alpha 255 into 127. The transparent pixel stays at alpha 0 in both.
TEST(ActionImages, HotIsTintedAndDisabledIsFadedGreyOfTheSameShape) {
  QImage picture(2, 1, QImage::Format_ARGB32);
  picture.setPixel(0, 0, qRgba(46, 52, 54, 255));
  picture.setPixel(1, 0, qRgba(0, 0, 0, 0));
  const QImage hot = ActionImages::Hot(picture);
  EXPECT_GT(qBlue(hot.pixel(0, 0)), qBlue(picture.pixel(0, 0)) + 80);
  EXPECT_GT(qBlue(hot.pixel(0, 0)), qRed(hot.pixel(0, 0)));
  EXPECT_EQ(qAlpha(hot.pixel(0, 0)), 255);
  EXPECT_EQ(qAlpha(hot.pixel(1, 0)), 0);
  const QImage disabled = ActionImages::Disabled(picture);
  EXPECT_EQ(qRed(disabled.pixel(0, 0)), qGreen(disabled.pixel(0, 0)));
  EXPECT_EQ(qGreen(disabled.pixel(0, 0)), qBlue(disabled.pixel(0, 0)));
  EXPECT_EQ(qAlpha(disabled.pixel(0, 0)), 127);
  EXPECT_EQ(qAlpha(disabled.pixel(1, 0)), 0);
}

// SplitStrip cuts squares as wide as the strip is high and drops a partial remainder. A 400 by 20
// strip gives 20 squares; a 45 by 16 strip gives 2, using 32 columns and leaving 13; a null image
// gives none.
TEST(ActionImages, ASkinStripIsCutIntoSquaresOfItsHeight) {
  EXPECT_EQ(ActionImages::SplitStrip(QImage(400, 20, QImage::Format_ARGB32)).size(), 20);
  EXPECT_EQ(ActionImages::SplitStrip(QImage(45, 16, QImage::Format_ARGB32)).size(), 2);
  EXPECT_TRUE(ActionImages::SplitStrip(QImage()).isEmpty());
}

// ApplyTo sets each action's icon from its slot, so StopAction matches images.Icon for its index
// and differs from PlayAction. Rate10Action has no picture and keeps a null icon rather than the
// fallback.
TEST(ActionImages, ActionsShowTheirPicturesInMenusAndButtons) {
  ActionCatalogue catalogue;
  const ActionImages images;
  images.ApplyTo(catalogue);
  EXPECT_FALSE(catalogue.Find(u"StopAction")->icon().isNull());
  EXPECT_EQ(catalogue.Find(u"StopAction")->icon().pixmap(16, 16).toImage(),
            images.Icon(ActionImageIndex(u"StopAction")).pixmap(16, 16).toImage());
  EXPECT_NE(catalogue.Find(u"StopAction")->icon().pixmap(16, 16).toImage(),
            catalogue.Find(u"PlayAction")->icon().pixmap(16, 16).toImage());
  EXPECT_TRUE(catalogue.Find(u"Rate10Action")->icon().isNull());
}

}  // namespace
}  // namespace lorvo
