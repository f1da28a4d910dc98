#include "controls/display_text_layout.h"

#include <gtest/gtest.h>

namespace lorvo {
namespace {

const DisplayTextSizes kAll{QSize(200, 30), QSize(150, 20), QSize(300, 60)};

TEST(DisplayTextLayoutTest, TitleAndSubtitleAtTheTopInformationAtTheBottom) {
  const DisplayTextPlaces places = LayoutDisplayTexts(QSize(640, 480), kAll, 0);
  EXPECT_EQ(places.Title, QRect(20, 20, 200, 30));
  EXPECT_EQ(places.SubTitle, QRect(20, 54, 150, 20));
  EXPECT_EQ(places.Info, QRect(20, 400, 300, 60));
}

TEST(DisplayTextLayoutTest, TheInformationMakesRoomForTheAlbumArtAndKeepsWithinTheDisplay) {
  const DisplayTextSizes wide{QSize(900, 30), std::nullopt, QSize(1000, 60)};
  const DisplayTextPlaces places = LayoutDisplayTexts(QSize(640, 480), wide, 75);
  EXPECT_EQ(places.Title, QRect(20, 20, 600, 30));
  EXPECT_FALSE(places.SubTitle);
  EXPECT_EQ(places.Info, QRect(115, 400, 505, 60));  // 640 - 40 - 75 - 20
}

TEST(DisplayTextLayoutTest, LinesWithoutTextAreHiddenAndTheInformationGivesWayNearTheLinesAbove) {
  // Subtitle ends at 74; information starting at 94 or later may show.
  EXPECT_TRUE(LayoutDisplayTexts(QSize(640, 174), kAll, 0).Info);
  EXPECT_FALSE(LayoutDisplayTexts(QSize(640, 173), kAll, 0).Info);
  // Alone, the information shows even on a low display.
  const DisplayTextPlaces alone = LayoutDisplayTexts(QSize(640, 90), {std::nullopt, std::nullopt, QSize(300, 60)}, 0);
  EXPECT_FALSE(alone.Title);
  EXPECT_EQ(alone.Info, QRect(20, 10, 300, 60));
  // The subtitle moves up when there is no title.
  EXPECT_EQ(LayoutDisplayTexts(QSize(640, 480), {std::nullopt, QSize(150, 20), std::nullopt}, 0).SubTitle,
            QRect(20, 20, 150, 20));
}

}  // namespace
}  // namespace lorvo
