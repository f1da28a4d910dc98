/*
 * Tests the geometry of printing a frame. PageRect places an image on a page, either keeping its
 * proportions (at the top left or centred) or stretched over the whole page. PreviewRect draws a
 * page at 85 % inside a preview area, and PreviewImageRect lays the image on that drawn page
 * within a 2-pixel inset, in the same way as on paper. Expected rectangles are given in whole
 * pixels, so the tables pin down truncation, centring offsets and 64-bit products. A size that is
 * zero or negative in either dimension must give an empty rectangle.
 */
#include "images/page_rect.h"

#include <gtest/gtest.h>

#include <climits>

namespace lorvo {
namespace {

// One row: the page and image sizes, the centre and stretch flags, and the rectangle PageRect must
// return.
struct PageCase {
  const char* what;
  QSize page, image;
  bool centre, stretch;
  QRect rect;
};

// Traces: a 320x240 image on a 1000x1414 page is limited by width, so its height is 1000*240/320 =
// 750, and centred its top is (1414-750)/2 = 332. A 3x7 image on 100x100 gets width 100*3/7 =
// 42.86, truncated to 42. A 10x10 image on 101x51 gets side 51 and left (101-51)/2 = 25.
TEST(PageRectTest, TheImageKeepsItsProportionsUnlessStretched) {
  const PageCase cases[] = {
      {"a wide image fills the width", {1000, 1414}, {320, 240}, false, false, {0, 0, 1000, 750}},
      {"a wide image centred goes down", {1000, 1414}, {320, 240}, true, false, {0, 332, 1000, 750}},
      {"a tall image fills the height", {1414, 1000}, {240, 320}, false, false, {0, 0, 750, 1000}},
      {"a tall image centred goes right", {1414, 1000}, {240, 320}, true, false, {332, 0, 750, 1000}},
      {"equal proportions fill the page", {200, 100}, {2, 1}, true, false, {0, 0, 200, 100}},
      {"the width is cut to a whole pixel", {100, 100}, {3, 7}, false, false, {0, 0, 42, 100}},
      {"centring halves whole pixels", {101, 51}, {10, 10}, true, false, {25, 0, 51, 51}},
      {"a 1x1 image on a 1x1 page", {1, 1}, {1, 1}, true, false, {0, 0, 1, 1}},
      {"a 1x1 image grows to the height", {1000, 500}, {1, 1}, true, false, {250, 0, 500, 500}},
      {"stretched, the whole page", {1000, 1414}, {320, 240}, false, true, {0, 0, 1000, 1414}},
      {"stretched and centred is still the whole page", {101, 51}, {10, 10}, true, true, {0, 0, 101, 51}},
      // Thinner than a pixel on this page: the height comes out 0 and nothing is drawn.
      {"a line too thin for the page", {100, 100}, {10000, 1}, false, false, {0, 0, 100, 0}},
      // The products need 64 bits; in 32 they wrap and the choice flips.
      {"huge sizes keep their proportions",
       {1500000000, 2000000000},
       {2000000000, 1999999999},
       false,
       false,
       {0, 0, 1500000000, 1499999999}},
      {"huge and centred",
       {INT_MAX, INT_MAX},
       {INT_MAX, 3},
       true,
       false,
       {0, INT_MAX / 2 - 1, INT_MAX, 3}},
  };
  for (const auto& c : cases) EXPECT_EQ(PageRect(c.page, c.image, c.centre, c.stretch), c.rect) << c.what;
}

// Zero and negative widths or heights, on either the page or the image, must give an empty
// rectangle with and without stretching.
TEST(PageRectTest, AnEmptyPageOrImageGivesAnEmptyRect) {
  const QSize sizes[] = {{0, 0}, {0, 100}, {100, 0}, {-5, 100}, {100, -5}};
  for (const QSize& empty : sizes) {
    for (const bool stretch : {false, true}) {
      EXPECT_TRUE(PageRect(empty, {320, 240}, true, stretch).isEmpty()) << empty.width() << "x" << empty.height();
      EXPECT_TRUE(PageRect({1000, 1000}, empty, true, stretch).isEmpty()) << empty.width() << "x" << empty.height();
    }
  }
}

struct PreviewCase {
  const char* what;
  QSize area, page;
  QRect rect;
};

// Traces: for a 400x300 area and a 1414x1000 page, 85 % of 400 is 340 and the height is
// 340*1000/1414 = 240. Centred, the rectangle sits at (30, 30), and the expected top of 34 puts it
// 4 pixels lower. The portrait and square rows show the same: tops of 22+4 = 26 and 15+4 = 19. A
// 1x1 area leaves 85 % as 0, so the result is empty.
TEST(PageRectTest, ThePreviewShowsThePageAt85PercentCentredAndLower) {
  const PreviewCase cases[] = {
      {"a landscape page fills the width", {400, 300}, {1414, 1000}, {30, 34, 340, 240}},
      {"a portrait page fills the height", {400, 300}, {1000, 1414}, {110, 26, 180, 255}},
      {"a square page in a square area", {200, 200}, {50, 50}, {15, 19, 170, 170}},
      {"no area", {0, 300}, {1000, 1414}, {}},
      {"no page", {400, 300}, {0, 0}, {}},
      {"an area too small for 85 %", {1, 1}, {1000, 1414}, {}},
      {"a huge page", {400, 300}, {INT_MAX, INT_MAX / 2}, {30, 69, 340, 169}},
  };
  for (const auto& c : cases) EXPECT_EQ(PreviewRect(c.area, c.page), c.rect) << c.what;
}

// The inside of 336x236 holds the 4:3 image at height 236 and width 236*320/240 = 314.67,
// truncated to 314. Centred, its left is 32 + (336-314)/2 = 43. A 640x100 image is width-limited:
// its height is 336*100/640 = 52, and its top is 36 + (236-52)/2 = 128.
TEST(PageRectTest, ThePreviewLaysTheImageOutAsOnPaperInsideA2PixelInset) {
  const QRect preview(30, 34, 340, 240);  // inside: (32, 36) 336 x 236
  EXPECT_EQ(PreviewImageRect(preview, {320, 240}, false, false), QRect(32, 36, 314, 236));
  EXPECT_EQ(PreviewImageRect(preview, {320, 240}, true, false), QRect(43, 36, 314, 236));
  EXPECT_EQ(PreviewImageRect(preview, {320, 240}, false, true), QRect(32, 36, 336, 236));
  EXPECT_EQ(PreviewImageRect(preview, {640, 100}, true, false), QRect(32, 36 + 118 - 26, 336, 52));
  // A 4x4 preview has nothing left inside a 2-pixel inset on each side, so the image rectangle is
  // empty.
  EXPECT_TRUE(PreviewImageRect(QRect(5, 5, 4, 4), {320, 240}, true, false).isEmpty());
  EXPECT_TRUE(PreviewImageRect(preview, {}, true, true).isEmpty());
}

}  // namespace
}  // namespace lorvo
