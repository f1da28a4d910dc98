// The picture in the display panel: the geometry's sizes and places, and the
// zoom, aspect and position actions over the real player and a scripted
// engine.
#include <gtest/gtest.h>

#include <QAction>
#include <cmath>
#include <limits>

#include "core/message_table.h"
#include "engine/fake_backend.h"
#include "engine/filter_graph.h"
#include "input/action_catalogue.h"
#include "playback/picture_controls.h"
#include "playback/player.h"
#include "playback/video_geometry.h"
#include "playlist/file_types.h"
#include "skips_fixture.h"

namespace lorvo {
namespace {

using test::kSecond;

// Window that answers whether it may follow the picture and records the trackStart flag of each
// fit request.
class RecordingWindow : public PictureWindow {
 public:
  bool MayFollowPicture() const override { return follows; }
  void FitWindowToPicture(bool trackStart) override { fits << trackStart; }
  bool follows = true;
  QList<bool> fits;
};

// The player over the scripted engine, as the skips see it, with the
// picture's geometry and actions on a 640×480 panel.
class PictureTest : public test::SkipsFixture {
 protected:
  // Natural size keeps the 720 width and takes the height from 4:3, 720 × 3 / 4 = 540, checked
  // below against the 640×480 panel.
  PictureTest() {
    // 720×480 at a pixel aspect of 8:9: a 4:3 picture.
    backend.AddMedia(dvd, {10 * kSecond, 0.04, QSize(720, 480), result::kOk, false, QSize(4, 3)});
    geometry.SetPanelSize(QSize(640, 480));
  }

  // Opens and plays `file` as the only entry.
  void Open(const QString& file) {
    list.ClearList();
    list.AddTracks({file});
    ASSERT_TRUE(list.PlayTrack(0));
  }
  // Stored values as the settings file gives them.
  void Take(const std::function<void(GeometryValues&)>& change) {
    // Going through Restore puts the values through the same checks as values read from the
    // settings file.
    GeometryValues values = geometry.Values();
    change(values);
    geometry.Restore(values);
  }
  QRect Shown() const { return graph.DestinationRect(); }

  QString dvd = folder.Write("dvd.mkv", "x");
  QStringList shown;  // the messages, by their status text
  VideoGeometry geometry{graph, [this](const Message& message) { shown << message.Status; }};
  RecordingWindow window;
  PictureControls controls{catalogue, player, geometry, window, [this](const Message& m) { shown << m.Status; }};
};

// 16:9 gives 720 × 9 / 16 = 405 high; SetAspect(0, 0) takes the panel's 640:480, stored reduced to
// 4:3, and a negative ratio falls back to the video's own.
TEST_F(PictureTest, NaturalSizeFollowsThePictureAspectOrTheRatioInUse) {
  Open(dvd);
  EXPECT_EQ(geometry.NaturalSize(), QSize(720, 540));
  geometry.SetAspect(16, 9);
  EXPECT_EQ(geometry.NaturalSize(), QSize(720, 405));
  geometry.SetZoomStretch(false, false);
  geometry.SetZoom(1.0);
  // Wider than the panel: centred across and clamped; 75 × 0.5 rounds to even.
  EXPECT_EQ(Shown(), QRect(-40, 38, 720, 405));
  geometry.SetAspect(0, 0);  // the panel's own shape
  EXPECT_EQ(QSize(geometry.Values().AspectX, geometry.Values().AspectY), QSize(4, 3));
  geometry.SetAspect(16, 9);
  geometry.SetAspect(-1, 5);  // the video's own
  EXPECT_EQ(QSize(geometry.Values().AspectX, geometry.Values().AspectY), QSize(4, 3));
}

// Zoom 0 fits the whole picture: 640 / 720 scales 720×540 to exactly 640×480; -1 and -2 fit one
// side only.
TEST_F(PictureTest, FittingTheZoomFillsThePanel) {
  Open(dvd);
  geometry.SetZoom(0);
  EXPECT_NEAR(geometry.Values().Zoom, 640.0 / 720.0, 1e-12);
  EXPECT_EQ(Shown(), QRect(0, 0, 640, 480));
  geometry.SetZoom(-1);  // the width only
  EXPECT_EQ(Shown().width(), 640);
  geometry.SetZoom(-2);  // the height only
  EXPECT_EQ(Shown().height(), 480);
}

// Zoom 2.0 of 720×540 in 640×480: the point VideoPosX of the picture sits at
// the panel's centre, and the picture always covers the panel.
TEST_F(PictureTest, ALargerPictureIsPlacedByItsPositionAndClamped) {
  Open(dvd);
  // At zoom 2 the picture is 1440×1080; 0.5 puts its pixel 720 at the panel's 320, so x = -400,
  // while 0.0 would give 320 and 1.0 -1120, clamped to 0 and -800 so no panel edge shows; y = 240
  // - 540 = -300.
  const struct {
    double PosX;
    int X;
  } cases[] = {{0.5, -400}, {0.0, 0}, {1.0, -800}};
  for (const auto& c : cases) {
    Take([&](GeometryValues& v) {
      v.ZoomStretch = false;
      v.Zoom = 2.0;
      v.VideoPosX = c.PosX;
    });
    EXPECT_EQ(Shown(), QRect(c.X, -300, 1440, 1080)) << c.PosX;
  }
}

// The new 320×240 at 16:9 fills the 640 width and 640 × 9 / 16 = 360 high, centred at y = 60, and
// the refit sends no messages.
TEST_F(PictureTest, APictureChangingItsSizeWhilePlayingIsFittedAgain) {
  Open(dvd);
  shown.clear();
  backend.ChangeVideoSize(QSize(320, 240), QSize(16, 9));
  EXPECT_EQ(QSize(geometry.Values().AspectX, geometry.Values().AspectY), QSize(16, 9));
  EXPECT_EQ(Shown(), QRect(0, 60, 640, 360));
  EXPECT_TRUE(shown.isEmpty());
}

// NaN zoom becomes 1.0, infinite x 0.5, y -7 becomes 0.0 and custom aspect -5 becomes 1; at zoom 1
// the 720×540 picture sits at x -40 and at the top.
TEST_F(PictureTest, StoredValuesThatAreNoNumbersTakeTheirDefaults) {
  Open(dvd);
  Take([](GeometryValues& v) {
    v.ZoomStretch = false;
    v.Zoom = std::nan("");
    v.VideoPosX = std::numeric_limits<double>::infinity();
    v.VideoPosY = -7;
    v.AspectX = 0;
    v.AspectY = 0;
    v.CustomAspectX = -5;
  });
  EXPECT_DOUBLE_EQ(geometry.Values().Zoom, 1.0);
  EXPECT_DOUBLE_EQ(geometry.Values().VideoPosX, 0.5);
  EXPECT_DOUBLE_EQ(geometry.Values().VideoPosY, 0.0);
  EXPECT_EQ(geometry.Values().CustomAspectX, 1);
  EXPECT_EQ(Shown(), QRect(-40, 0, 720, 540));
}

// With audio there is no picture, so LaidOut never fires and the natural size is 0×0.
TEST_F(PictureTest, NothingIsLaidOutWithoutAPicture) {
  Open(song);
  int layouts = 0;
  QObject::connect(&geometry, &VideoGeometry::LaidOut, [&layouts] { ++layouts; });
  geometry.SetZoom(2.0);
  geometry.SetAspect(16, 9);
  EXPECT_EQ(layouts, 0);
  EXPECT_EQ(geometry.NaturalSize(), QSize(0, 0));
  EXPECT_FALSE(geometry.LargerThanPanel());
}

// Layout waits while any freeze is alive and runs once when the outer one ends: 720×405 at zoom
// 1.5 is 1080×607.5, rounded to 608; a surplus ReleaseLayout does nothing.
TEST_F(PictureTest, AFreezeLaysOutOnceAtItsLastRelease) {
  Open(dvd);
  int layouts = 0;
  QObject::connect(&geometry, &VideoGeometry::LaidOut, [&layouts] { ++layouts; });
  {
    LayoutFreeze outer(geometry);
    {
      LayoutFreeze inner(geometry);
      geometry.SetZoomStretch(false, false);
      geometry.SetZoom(1.5);
      geometry.SetAspect(16, 9);
    }
    EXPECT_EQ(layouts, 0);
  }
  EXPECT_EQ(layouts, 1);
  EXPECT_EQ(Shown().size(), QSize(1080, 608));
  geometry.ReleaseLayout();  // never below nothing
  EXPECT_EQ(layouts, 1);
}

TEST_F(PictureTest, ZoomIsClampedAndOnlyAChangeTellsTheUser) {
  Open(dvd);
  geometry.SetZoomStretch(false, false);
  shown.clear();
  const struct {
    double Asked, Kept;
  } cases[] = {{200, 99.4}, {0.001, 0.01}, {-3, 0.01}, {1.25, 1.25}, {1.25, 1.25}};
  for (const auto& c : cases) {
    geometry.SetZoom(c.Asked);
    EXPECT_DOUBLE_EQ(geometry.Values().Zoom, c.Kept) << c.Asked;
  }
  EXPECT_EQ(shown, QStringList({"ズーム: 9940%", "ズーム: 1%", "ズーム: 125%"}));
}

// Stretch fits the panel without losing the zoom: a 360×400 panel scales 720×540 by 0.5 to
// 360×270, and turning stretch off brings 1.5 back and reports it.
TEST_F(PictureTest, StretchRemembersTheZoomAndThePanelRefitsIt) {
  Open(dvd);
  geometry.SetZoomStretch(false, false);
  geometry.SetZoom(1.5);
  geometry.SetZoomStretch(true, true);
  EXPECT_EQ(Shown(), QRect(0, 0, 640, 480));
  shown.clear();
  geometry.SetPanelSize(QSize(360, 400));
  EXPECT_EQ(Shown().size(), QSize(360, 270));
  EXPECT_TRUE(shown.isEmpty());  // a resize is no change of the user's
  geometry.SetZoomStretch(false, true);
  EXPECT_DOUBLE_EQ(geometry.Values().Zoom, 1.5);
  EXPECT_EQ(shown.last(), QStringLiteral("ズーム: 150%"));
}

// Turning aspect-from-video on shows the video's 4:3, and turning it off brings back the 16:9 set
// before.
TEST_F(PictureTest, AspectFromTheVideoRemembersTheRatioItReplaced) {
  Open(dvd);
  geometry.SetAspectVideo(false, false);
  geometry.SetAspect(16, 9);
  geometry.SetAspectVideo(true, true);
  EXPECT_EQ(QSize(geometry.Values().AspectX, geometry.Values().AspectY), QSize(4, 3));
  EXPECT_EQ(shown.last(), QStringLiteral("比率: ビデオ (4:3)"));
  geometry.SetAspectVideo(false, true);
  EXPECT_EQ(QSize(geometry.Values().AspectX, geometry.Values().AspectY), QSize(16, 9));
}

TEST_F(PictureTest, VideoPositionIsKeptWithinThePictureEdges) {
  Open(dvd);
  Take([](GeometryValues& v) {
    v.ZoomStretch = false;
    v.Zoom = 2.0;
  });
  shown.clear();
  geometry.SetVideoPos(-1, 2);
  const VideoGeometry::Limits limits = geometry.PositionLimits();
  EXPECT_DOUBLE_EQ(limits.MinX, 640.0 / 1440 * 0.5);
  EXPECT_DOUBLE_EQ(geometry.Values().VideoPosX, limits.MinX);
  EXPECT_DOUBLE_EQ(geometry.Values().VideoPosY, limits.MaxY);
  EXPECT_EQ(Shown().topLeft(), QPoint(0, 480 - 1080));
  EXPECT_EQ(shown, QStringList({"映像移動"}));
  geometry.SetVideoPos(-1, 2);  // the same place again
  EXPECT_EQ(shown.size(), 1);
}

// Zoom steps round to tenths and stay within 0.01 and 99.4, e.g. 0.05 + 0.1 = 0.15 becomes 0.2 and
// 0.05 - 0.1 stops at 0.01; the step is 0.2 at 2.0. DragZoom gives 1.005 at 1.0 for 0, 0.995² for
// -1, and stays at the 0.01 floor.
TEST_F(PictureTest, ZoomStepsLandOnTenthsWithinTheLimits) {
  const struct {
    double From, In, Out;
  } cases[] = {
      {1.0, 1.1, 0.9}, {1.1, 1.2, 1.0}, {0.05, 0.2, 0.01}, {0.01, 0.1, 0.01}, {99.4, 99.4, 90.4}, {2.0, 2.2, 1.8},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(PictureControls::ZoomedIn(c.From), c.In, 1e-9) << c.From;
    EXPECT_NEAR(PictureControls::ZoomedOut(c.From), c.Out, 1e-9) << c.From;
  }
  EXPECT_NEAR(PictureControls::DragZoom(1.0, 0), 1.005, 1e-12);
  EXPECT_NEAR(PictureControls::DragZoom(1.0, -1), 0.995 * 0.995, 1e-12);
  EXPECT_DOUBLE_EQ(PictureControls::DragZoom(0.01, -500), 0.01);
}

TEST_F(PictureTest, ZoomActionsStepCheckAndTogglePresetsToTheWindow) {
  Open(dvd);
  ASSERT_TRUE(Run("Zoom100Action"));
  EXPECT_FALSE(geometry.Values().ZoomStretch);
  EXPECT_TRUE(Action("Zoom100Action")->isChecked());
  ASSERT_TRUE(Run("ZoomUpAction"));
  ASSERT_TRUE(Run("ZoomUpAction"));
  EXPECT_NEAR(geometry.Values().Zoom, 1.2, 1e-9);
  EXPECT_FALSE(Action("Zoom100Action")->isChecked());
  // The preset in use again: the zoom follows the window instead.
  ASSERT_TRUE(Run("Zoom200Action"));
  ASSERT_TRUE(Run("Zoom200Action"));
  EXPECT_TRUE(geometry.Values().ZoomStretch);
  EXPECT_TRUE(Action("ZoomStretchAction")->isChecked());
  geometry.SetZoom(99.4);
  EXPECT_FALSE(Action("ZoomUpAction")->isEnabled());
  geometry.SetZoom(0.01);
  EXPECT_FALSE(Action("ZoomDownAction")->isEnabled());
  EXPECT_TRUE(Action("ZoomUpAction")->isEnabled());
}

// A second 16:9 goes back to the video's 4:3 and 720×540; the custom action's caption shows the
// custom ratio.
TEST_F(PictureTest, ChoosingTheRatioInUseGoesBackToTheVideosOwn) {
  Open(dvd);
  ASSERT_TRUE(Run("Aspect16x9Action"));
  EXPECT_FALSE(geometry.Values().AspectVideo);
  EXPECT_TRUE(Action("Aspect16x9Action")->isChecked());
  EXPECT_EQ(geometry.NaturalSize(), QSize(720, 405));
  ASSERT_TRUE(Run("Aspect16x9Action"));
  EXPECT_TRUE(geometry.Values().AspectVideo);
  EXPECT_TRUE(Action("AspectVideoAction")->isChecked());
  EXPECT_FALSE(Action("Aspect16x9Action")->isChecked());
  EXPECT_EQ(geometry.NaturalSize(), QSize(720, 540));
  geometry.SetCustomAspect(21, 9);
  EXPECT_EQ(Action("AspectCustomAction")->text(), QStringLiteral("21:9(&U)"));
}

// Arrows are disabled and do nothing while the picture fits; moving left raises x. On a 640×600
// panel at zoom 1 the 720×540 picture is wider but not taller, so up leaves it and right lowers x.
TEST_F(PictureTest, ArrowsMoveOnlyAPictureLargerThanThePanel) {
  Open(dvd);
  EXPECT_FALSE(Action("VideoLeftAction")->isEnabled());
  EXPECT_FALSE(Run("VideoLeftAction"));
  ASSERT_TRUE(Run("Zoom200Action"));
  ASSERT_TRUE(Action("VideoLeftAction")->isEnabled());
  const int before = Shown().x();
  ASSERT_TRUE(Run("VideoLeftAction"));
  EXPECT_GT(Shown().x(), before);  // more of the left side shows
  ASSERT_TRUE(Run("VideoCenterAction"));
  EXPECT_EQ(Shown().x(), -400);
  // Wider than the panel only: it moves across, never up.
  geometry.SetPanelSize(QSize(640, 600));
  Take([](GeometryValues& v) { v.Zoom = 1.0; });
  const QRect before2 = Shown();
  ASSERT_TRUE(Run("VideoUpAction"));
  EXPECT_EQ(Shown(), before2);
  ASSERT_TRUE(Run("VideoRightAction"));
  EXPECT_LT(Shown().x(), before2.x());
}

// VideoMode 1 resets the stored zoom 3.0 and x 0.2 to 1.0 and 0.5, mode 2 stretches to the panel,
// mode 0 keeps the stored 0.5, and none of the three opens asks the window to fit.
TEST_F(PictureTest, ANewTrackIsLaidOutByTheVideoMode) {
  Take([](GeometryValues& v) {
    v.ZoomStretch = false;
    v.Zoom = 3.0;
    v.VideoPosX = 0.2;
  });
  player.Settings().VideoMode = 1;
  shown.clear();
  Open(dvd);
  EXPECT_DOUBLE_EQ(geometry.Values().Zoom, 1.0);
  EXPECT_DOUBLE_EQ(geometry.Values().VideoPosX, 0.5);
  EXPECT_TRUE(shown.filter(QStringLiteral("ズーム")).isEmpty());  // no messages at a track's start
  player.Settings().VideoMode = 2;
  Open(dvd);
  EXPECT_TRUE(geometry.Values().ZoomStretch);
  EXPECT_EQ(Shown(), QRect(0, 0, 640, 480));
  player.Settings().VideoMode = 0;
  Take([](GeometryValues& v) {
    v.ZoomStretch = false;
    v.Zoom = 0.5;
  });
  Open(dvd);
  EXPECT_DOUBLE_EQ(geometry.Values().Zoom, 0.5);
  EXPECT_TRUE(window.fits.isEmpty());
}

// With AutoSizeForm on, a zoom preset asks the window to fit with trackStart false and keeps
// stretch, and a new track asks with true.
TEST_F(PictureTest, TheWindowFollowsThePictureWhenAsked) {
  Open(dvd);
  ASSERT_TRUE(Run("AutoSizeFormAction"));
  EXPECT_TRUE(player.Settings().AutoSizeForm);
  EXPECT_EQ(shown.last(), QStringLiteral("ウィンドウ連動"));
  ASSERT_TRUE(Run("Zoom150Action"));
  EXPECT_EQ(window.fits, QList<bool>({false}));
  EXPECT_TRUE(geometry.Values().ZoomStretch);  // the window governs: the stretch stays
  Open(dvd);
  EXPECT_EQ(window.fits.last(), true);  // a track's start keeps the shape
  // With VideoMode 1 switching it off goes back to the picture's own size.
  player.Settings().VideoMode = 1;
  ASSERT_TRUE(Run("AutoSizeFormAction"));
  EXPECT_FALSE(geometry.Values().ZoomStretch);
  EXPECT_DOUBLE_EQ(geometry.Values().Zoom, 1.0);
}

// Full screen with these flags takes the 1280×800 screen shape and sets VideoMode to 0; leaving
// with the same flags brings back the video's aspect, zoom 1.0 without stretch and VideoMode 1.
TEST_F(PictureTest, FullScreenTakesTheScreensShapeAndLeavingRestoresIt) {
  Open(dvd);
  player.Settings().VideoMode = 1;
  Take([](GeometryValues& v) {
    v.ZoomStretch = false;
    v.Zoom = 1.0;
  });
  controls.EnterFullScreen(fsHideControls | fsFitPicture | fsScreenAspect, QSize(1280, 800));
  geometry.SetPanelSize(QSize(1280, 800));
  EXPECT_EQ(Shown(), QRect(0, 0, 1280, 800));
  EXPECT_EQ(player.Settings().VideoMode, 0);
  EXPECT_FALSE(geometry.Values().AspectVideo);
  controls.LeaveFullScreen(fsHideControls | fsFitPicture | fsScreenAspect);
  geometry.SetPanelSize(QSize(640, 480));
  EXPECT_TRUE(geometry.Values().AspectVideo);
  EXPECT_EQ(geometry.NaturalSize(), QSize(720, 540));
  EXPECT_FALSE(geometry.Values().ZoomStretch);
  EXPECT_DOUBLE_EQ(geometry.Values().Zoom, 1.0);
  EXPECT_EQ(player.Settings().VideoMode, 1);
}

}  // namespace
}  // namespace lorvo
