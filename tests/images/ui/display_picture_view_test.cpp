// The picture and lines over the display panel follow the display's
// information, its size and the stretch setting, and answer whether a point
// lies on them (where a dropped cover is taken).
#include <QImageWriter>
#include <QLabel>
#include <gtest/gtest.h>

#include "images/display_information.h"
#include "images/ui/display_picture_view.h"
#include "support/temp_folder.h"

namespace lorvo {
namespace {

using test::TempFolder;

// Members are initialised in declaration order. `panel_` and `information_` therefore exist before
// `view_` is built over them, and `view_` is destroyed before them.
class DisplayPictureViewTest : public ::testing::Test {
 protected:
  // The three callbacks set up the display information. The second one answers every tag request
  // with version-2 tags, and the first two of those lines are what Label(0) and Label(1) are
  // expected to show.
  DisplayPictureViewTest()
      : information_({[] { return QStringList(); },
                      [](const QString&) {
                        TrackTags tags;
                        tags.HasV2 = true;
                        tags.V2 = {QStringLiteral("夜明け"), QStringLiteral("テスト"), QStringLiteral("朝")};
                        return tags;
                      },
                      [] { return false; }}),
        view_(panel_, information_) {
    // A red 300x300 JPEG named Folder.jpg goes into the same temporary folder as song.mp3. The
    // write is checked, so a failure shows up here rather than as a missing picture later.
    QImage cover(300, 300, QImage::Format_RGB32);
    cover.fill(Qt::red);
    EXPECT_TRUE(QImageWriter(folder_.File(QStringLiteral("Folder.jpg")), "jpeg").write(cover));
    song_ = folder_.Write(QStringLiteral("song.mp3"), "x");
    // The geometry expectations below are worked out for this 640x500 panel.
    panel_.resize(640, 500);
    panel_.show();
  }

  TempFolder folder_;
  QWidget panel_;
  DisplayInformation information_;
  DisplayPictureView view_;
  QString song_;
};

TEST_F(DisplayPictureViewTest, AThumbnailAtTheBottomLeftWithTheLinesBesideIt) {
  view_.SetZoomStretch(false);
  information_.ShowAudioDisplay(song_);
  EXPECT_TRUE(view_.PictureBox()->isVisible());
  // The 75x75 thumbnail sits 20 pixels from the left edge, and its bottom is 405 + 75 = 480, which
  // is 20 pixels above the 500-pixel bottom edge.
  EXPECT_EQ(view_.PictureBox()->geometry(), QRect(20, 405, 75, 75));
  EXPECT_EQ(view_.Label(0)->text(), QStringLiteral("夜明け"));
  EXPECT_EQ(view_.Label(1)->text(), QStringLiteral("テスト"));
  EXPECT_TRUE(view_.Label(0)->isVisible());
  EXPECT_EQ(view_.Label(2)->x(), 20 + 75 + 20) << "the information keeps clear of the thumbnail";

  // Covers takes global coordinates, so panel points are mapped first. The panel centre, away from
  // both the picture and the lines, is not covered.
  EXPECT_TRUE(view_.Covers(panel_.mapToGlobal(QPoint(50, 440))));
  EXPECT_TRUE(view_.Covers(panel_.mapToGlobal(view_.Label(0)->geometry().center())));
  EXPECT_FALSE(view_.Covers(panel_.mapToGlobal(QPoint(320, 250))));

  // Too low a panel hides the thumbnail; stretching brings the cover back large.
  panel_.resize(640, 290);
  EXPECT_FALSE(view_.PictureBox()->isVisible());
  panel_.resize(640, 480);
  view_.SetZoomStretch(true);
  // When stretched, the 280x280 picture is centred in 640x480: (640-280)/2 = 180 and (480-280)/2 =
  // 100.
  EXPECT_EQ(view_.PictureBox()->geometry(), QRect(180, 100, 280, 280));
}

TEST_F(DisplayPictureViewTest, IdleHidesTheLinesAndVideoHidesThePicture) {
  information_.ShowAudioDisplay(song_);
  // While idle is shown, all three lines must be hidden.
  information_.ShowIdleDisplay(true);
  for (int line = 0; line < 3; ++line) EXPECT_FALSE(view_.Label(line)->isVisible()) << line;
  information_.ShowIdleDisplay(false);
  // After ShowIdleDisplay(false) following an audio display, the picture box is expected to be
  // hidden.
  EXPECT_FALSE(view_.PictureBox()->isVisible());
}

}  // namespace
}  // namespace lorvo
