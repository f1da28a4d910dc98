/*
 * Checks the widget that shows decoded video frames: how a picture size is fitted into a
 * rectangle, which pixels get the frame and which get the border colour, how a frame is scaled
 * when the shown rectangle changes, and that the filter graph drops a display that is destroyed.
 * Frames reach the display through its Frames() store. They are painted on grab(), render() or a
 * real paint event, and painting is what sets VideoRect(). The tests run offscreen, so no native
 * window can be embedded.
 */
#include "engine/ui/video_display.h"

#include <gtest/gtest.h>

#include "engine/fake_backend.h"
#include "engine/filter_graph.h"
#include "test_media.h"

namespace lorvo {
namespace {

TEST(VideoDisplay, FitsThePictureAndPaintsTheBorderAround) {
  // FittedRect scales the size to fit the rectangle while keeping its shape, then centres it.
  // 100×100 in 200×100 stays 100×100 at x = (200 − 100) / 2 = 50. 320×240 in 160×240 halves to
  // 160×120 and sits at y = 10 + (240 − 120) / 2 = 70. An empty size takes the whole rectangle.
  EXPECT_EQ(FittedRect(QSize(100, 100), QRect(0, 0, 200, 100)), QRect(50, 0, 100, 100));
  EXPECT_EQ(FittedRect(QSize(320, 240), QRect(10, 10, 160, 240)), QRect(10, 70, 160, 120));
  EXPECT_EQ(FittedRect(QSize(), QRect(0, 0, 20, 10)), QRect(0, 0, 20, 10));

  VideoDisplay display;
  display.resize(200, 100);
  display.SetBorderColor(Qt::blue);
  QImage frame(50, 50, QImage::Format_RGB32);
  frame.fill(Qt::red);
  // With no destination set, the 50×50 frame is fitted into the whole 200×100 widget, which gives
  // the 100×100 rectangle checked below. Point x = 10 lies in the left border and x = 100 lies in
  // the picture.
  display.Frames().Put(VideoFrame(frame));
  // grab() paints the widget now, and that paint is what fills VideoRect() before it is checked.
  const QImage shown = display.grab().toImage();
  EXPECT_EQ(display.VideoRect(), QRect(50, 0, 100, 100));
  EXPECT_EQ(QColor(shown.pixel(10, 50)), QColor(Qt::blue));
  EXPECT_EQ(QColor(shown.pixel(100, 50)), QColor(Qt::red));

  display.SetDestination(QRect(0, 0, 20, 20));
  // With the store cleared, the whole widget, destination included, is painted in the border
  // colour.
  display.Frames().Clear();
  const QImage cleared = display.grab().toImage();
  EXPECT_EQ(QColor(cleared.pixel(5, 5)), QColor(Qt::blue));
  display.SetCursorHidden(true);
  EXPECT_EQ(display.cursor().shape(), Qt::BlankCursor);
  display.SetCursorHidden(false);
  EXPECT_EQ(display.cursor().shape(), Qt::ArrowCursor);
  EXPECT_FALSE(display.CanEmbedWindows());  // offscreen: nothing to embed
  EXPECT_EQ(display.UseNativeWindow(true), quintptr(0));
}

// A frame at the size shown is written into the painted image where the
// display sits in it, with the border around and nothing else touched.
TEST(VideoDisplay, PaintsAFrameAtItsPlaceInTheWindowImage) {
  // The display is a child at (30, 20) in a 200×120 window, and the window is rendered into a
  // larger image at (5, 7). The frame's first pixel therefore lands at 5 + 30 + 10 = 45 and 7 + 20
  // = 27. The destination is exactly the frame's 100×50, so the frame is copied pixel for pixel.
  QWidget window;
  window.resize(200, 120);
  auto* display = new VideoDisplay(&window);
  display->setGeometry(30, 20, 120, 50);
  display->SetBorderColor(Qt::blue);
  QImage frame(100, 50, QImage::Format_RGB32);
  frame.fill(Qt::red);
  // The green corners show that the frame is neither shifted nor flipped: pixel (99, 49) must land
  // 99 and 49 pixels from the first one.
  frame.setPixel(0, 0, qRgb(0, 255, 0));
  frame.setPixel(99, 49, qRgb(0, 255, 0));
  display->SetDestination(QRect(10, 0, 100, 50));
  display->Frames().Put(VideoFrame(frame));
  for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
    QImage target(220, 140, format);
    target.fill(Qt::white);
    window.render(&target, QPoint(5, 7));
    const QPoint origin(5 + 30 + 10, 7 + 20);  // the frame's first pixel
    EXPECT_EQ(QColor(target.pixel(origin)), QColor(Qt::green)) << format;
    EXPECT_EQ(QColor(target.pixel(origin + QPoint(99, 49))), QColor(Qt::green)) << format;
    EXPECT_EQ(QColor(target.pixel(origin + QPoint(50, 25))), QColor(Qt::red)) << format;
    // One pixel left of the frame is display x = 9, and pixel 100 is display x = 110. Both lie
    // inside the 120-wide display, so both are border.
    EXPECT_EQ(QColor(target.pixel(origin + QPoint(-1, 0))), QColor(Qt::blue)) << format;
    EXPECT_EQ(QColor(target.pixel(origin + QPoint(100, 0))), QColor(Qt::blue)) << format;
    // Below the display: the window's own background.
    EXPECT_EQ(QColor(target.pixel(origin + QPoint(0, 50))), window.palette().color(QPalette::Window)) << format;
  }
  // A frame made before a resize is scaled to the rectangle shown.
  display->SetDestination(QRect(0, 0, 50, 25));
  // The 100×50 frame is now drawn at half size into 50×25. Display point (25, 12) is inside it and
  // red; (60, 12) is outside it and border blue.
  QImage scaled(220, 140, QImage::Format_RGB32);
  window.render(&scaled, QPoint());
  EXPECT_EQ(QColor(scaled.pixel(30 + 25, 20 + 12)), QColor(Qt::red));
  EXPECT_EQ(QColor(scaled.pixel(30 + 60, 20 + 12)), QColor(Qt::blue));
}

// Destroying the display while the graph holds it must leave the graph with no display control.
// Close() then runs with none attached.
TEST(VideoDisplay, FilterGraphForgetsADestroyedDisplay) {
  FakeBackend backend;
  TFilterGraph graph(backend);
  auto display = std::make_unique<VideoDisplay>();
  graph.SetDisplayControl(display.get());
  display.reset();
  EXPECT_EQ(graph.DisplayControl(), nullptr);
  graph.Close();
}

TEST(VideoDisplay, RepaintsWhenAFrameArrives) {
  VideoDisplay display;
  display.resize(40, 40);
  // show() is needed so that a real paint event follows the Put. The 20×40 frame fitted into 40×40
  // sits at x = (40 − 20) / 2 = 10.
  display.show();
  QImage frame(20, 40, QImage::Format_RGB32);
  frame.fill(Qt::green);
  display.Frames().Put(VideoFrame(frame));
  // The display learns the picture's shape when it paints it.
  EXPECT_TRUE(test::WaitUntil([&] { return display.VideoRect() == QRect(10, 0, 20, 40); }, 2000));
}

}  // namespace
}  // namespace lorvo
