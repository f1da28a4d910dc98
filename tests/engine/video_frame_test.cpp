// Frames in the decoder's format, converted straight into an image.
#include "engine/video_frame.h"

#include <gtest/gtest.h>

#include <QColor>
#include <cstring>

#include "test_media.h"

namespace lorvo {
namespace {

// An I420 picture of one colour (video range, BT.601): a sample as the
// widget renderer's sink hands it over.
GstSample* I420Sample(int width, int height, guint8 y, guint8 u, guint8 v) {
  // Builds the sample by hand: the video info gives each plane's offset and stride, and each plane
  // is filled with one value. The chroma planes are half height, rounded up, and the fill covers
  // whole strides, so each plane's padding is set too.
  GstVideoInfo info;
  gst_video_info_set_format(&info, GST_VIDEO_FORMAT_I420, width, height);
  GstBuffer* buffer = gst_buffer_new_allocate(nullptr, info.size, nullptr);
  GstMapInfo map;
  gst_buffer_map(buffer, &map, GST_MAP_WRITE);
  std::memset(map.data + info.offset[0], y, gsize(info.stride[0]) * height);
  std::memset(map.data + info.offset[1], u, gsize(info.stride[1]) * ((height + 1) / 2));
  std::memset(map.data + info.offset[2], v, gsize(info.stride[2]) * ((height + 1) / 2));
  gst_buffer_unmap(buffer, &map);
  // gst_sample_new takes its own references to the buffer and caps, so the local ones are dropped
  // here.
  GstCaps* caps = gst_video_info_to_caps(&info);
  GstSample* sample = gst_sample_new(buffer, caps, nullptr, nullptr);
  gst_caps_unref(caps);
  gst_buffer_unref(buffer);
  return sample;
}

// Conversion from YUV rounds, so pixels are compared channel by channel within a tolerance of
// under 12 rather than for equality.
bool Near(QRgb pixel, const QColor& colour) {
  const QColor c(pixel);
  return std::abs(c.red() - colour.red()) < 12 && std::abs(c.green() - colour.green()) < 12 &&
         std::abs(c.blue() - colour.blue()) < 12;
}

class VideoFrameTest : public ::testing::Test {
 protected:
  // GStreamer must be initialised once before any caps, buffer or sample is made in these tests.
  static void SetUpTestSuite() { gst_init(nullptr, nullptr); }
};

TEST_F(VideoFrameTest, ASampleIsConvertedIntoItsPlaceAndNothingAround) {
  // These Y, U and V values are the ones the test expects to convert to a colour close to pure
  // red.
  const VideoFrame red = VideoFrame::FromSample(I420Sample(16, 8, 81, 90, 240));
  ASSERT_FALSE(red.IsNull());
  EXPECT_EQ(red.Size(), QSize(16, 8));
  EXPECT_TRUE(Near(red.ToImage().pixel(3, 3), Qt::red));

  // Both kinds of back buffer a window has, at an offset, the picture ending
  // at the buffer's last line (its end is not the stride's end).
  for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
    // A 16×8 frame at (10, 5) covers columns 10 to 25 and rows 5 to 12, and row 12 is the last row
    // of the 13-high target. The inside points are two corners and one inner point. The outside
    // points lie one step past an edge or far away.
    QImage target(40, 13, format);
    target.fill(Qt::blue);
    FrameConverter converter;
    ASSERT_TRUE(converter.Convert(red, target, QPoint(10, 5)));
    for (const QPoint inside : {QPoint(10, 5), QPoint(25, 12), QPoint(17, 8)})
      EXPECT_TRUE(Near(target.pixel(inside), Qt::red)) << format << inside.x() << "," << inside.y();
    // Even in the premultiplied format, the written pixels must be fully opaque.
    EXPECT_EQ(qAlpha(target.pixel(17, 8)), 255);
    for (const QPoint outside : {QPoint(9, 5), QPoint(26, 12), QPoint(10, 4), QPoint(39, 12), QPoint(0, 0)})
      EXPECT_EQ(QColor(target.pixel(outside)), QColor(Qt::blue)) << format << outside.x() << "," << outside.y();
    // The next frame of another colour reuses the conversion.
    ASSERT_TRUE(converter.Convert(VideoFrame::FromSample(I420Sample(16, 8, 145, 54, 34)), target, QPoint(10, 5)));
    // Point (12, 6) lies inside the frame, so the second conversion has overwritten the red.
    EXPECT_TRUE(Near(target.pixel(12, 6), Qt::green));
  }
}

// A still picture with transparent parts and an odd size is written opaque:
// a window's buffer holds no transparency.
TEST_F(VideoFrameTest, AStillPictureWithTransparencyIsWrittenOpaque) {
  GstVideoInfo info;
  gst_video_info_set_format(&info, GST_VIDEO_FORMAT_RGBA, 5, 3);
  GstBuffer* buffer = gst_buffer_new_allocate(nullptr, info.size, nullptr);
  gst_buffer_memset(buffer, 0, 0, info.size);  // transparent black
  GstCaps* caps = gst_video_info_to_caps(&info);
  const VideoFrame frame = VideoFrame::FromSample(gst_sample_new(buffer, caps, nullptr, nullptr));
  gst_caps_unref(caps);
  gst_buffer_unref(buffer);
  // Placed at (4, 1) in a 9×4 target, the 5×3 frame covers columns 4 to 8 and rows 1 to 3,
  // reaching the bottom-right pixel. Column 3 is outside it and stays white.
  QImage target(9, 4, QImage::Format_ARGB32_Premultiplied);
  target.fill(Qt::white);
  FrameConverter converter;
  ASSERT_TRUE(converter.Convert(frame, target, QPoint(4, 1)));
  EXPECT_EQ(target.pixel(8, 3), qRgba(0, 0, 0, 255));
  EXPECT_EQ(target.pixel(4, 1), qRgba(0, 0, 0, 255));
  EXPECT_EQ(target.pixel(3, 1), qRgba(255, 255, 255, 255));
  // The frame's own image is opaque as well, not only the converted copy.
  EXPECT_EQ(qAlpha(frame.ToImage().pixel(0, 0)), 255);
}

TEST_F(VideoFrameTest, ATargetThatCannotTakeTheFrameIsLeftAlone) {
  const VideoFrame frame = VideoFrame::FromSample(I420Sample(16, 8, 81, 90, 240));
  FrameConverter converter;
  // The converter does not write a 24-bit format, so it refuses and leaves the target as it was.
  QImage wrongFormat(40, 20, QImage::Format_RGB888);
  wrongFormat.fill(Qt::blue);
  EXPECT_FALSE(converter.Convert(frame, wrongFormat, QPoint()));
  EXPECT_EQ(QColor(wrongFormat.pixel(0, 0)), QColor(Qt::blue));
  QImage small(40, 20, QImage::Format_RGB32);
  small.fill(Qt::blue);
  // Each position puts part of the 16×8 frame outside the 40×20 target: 25 + 16 = 41 columns, 13 +
  // 8 = 21 rows, or a negative column. Each one is refused.
  for (const QPoint at : {QPoint(25, 0), QPoint(0, 13), QPoint(-1, 0)}) {
    EXPECT_FALSE(converter.Convert(frame, small, at)) << at.x() << "," << at.y();
    EXPECT_EQ(QColor(small.pixel(39, 19)), QColor(Qt::blue));
  }
  // A null frame is refused as well.
  EXPECT_FALSE(converter.Convert(VideoFrame(), small, QPoint()));
}

TEST_F(VideoFrameTest, ImagesAndSamplesThatAreNoPictures) {
  QImage image(4, 3, QImage::Format_ARGB32);
  image.fill(Qt::green);
  // A frame made from a QImage converts too. At (2, 2), a 4×3 frame in 6×5 ends at the last pixel
  // (5, 4), and column 1 stays black.
  const VideoFrame frame(image);
  EXPECT_EQ(frame.Size(), QSize(4, 3));
  QImage target(6, 5, QImage::Format_RGB32);
  target.fill(Qt::black);
  FrameConverter converter;
  ASSERT_TRUE(converter.Convert(frame, target, QPoint(2, 2)));
  EXPECT_EQ(QColor(target.pixel(5, 4)), QColor(Qt::green));
  EXPECT_EQ(QColor(target.pixel(1, 4)), QColor(Qt::black));

  EXPECT_TRUE(VideoFrame(QImage()).IsNull());
  EXPECT_TRUE(VideoFrame::FromSample(nullptr).IsNull());
  // A sample whose caps describe encoded H.264 rather than raw video gives a null frame, just as a
  // null image or a null sample does.
  GstCaps* caps = gst_caps_from_string("video/x-h264,width=16,height=8");
  GstBuffer* buffer = gst_buffer_new_allocate(nullptr, 64, nullptr);
  const VideoFrame encoded = VideoFrame::FromSample(gst_sample_new(buffer, caps, nullptr, nullptr));
  gst_caps_unref(caps);
  gst_buffer_unref(buffer);
  EXPECT_TRUE(encoded.IsNull());
}

}  // namespace
}  // namespace lorvo
