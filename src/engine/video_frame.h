#pragma once
// A decoded picture as the widget renderer delivers it: in the decoder's own
// format, already at the size shown, so that the display converts it once,
// straight into the window. Copies share the picture; the decoder gets its
// buffer back when the last copy is gone.
#include <gst/video/video.h>

#include <QImage>
#include <QSize>
#include <memory>

namespace lorvo {

class VideoFrame {
 public:
  VideoFrame() = default;
  // A picture that is already an image (tests, pictures made by the program).
  explicit VideoFrame(QImage image);
  // Takes the sample's reference; null when the sample holds no raw video.
  static VideoFrame FromSample(GstSample* sample);

  bool IsNull() const { return !data_; }
  QSize Size() const;  // 0 by 0 for no frame
  // The picture as an RGB32 image of its own; null for no frame or one that
  // cannot be converted.
  QImage ToImage() const;

 private:
  friend class FrameConverter;
  struct Data;
  std::shared_ptr<Data> data_;
};

// Writes frames into RGB32 or ARGB32 images (a window's back buffer) in one
// pass from the decoder's format. Keeps the conversion of the last format and
// size, which every frame of a track shares.
class FrameConverter {
 public:
  FrameConverter() = default;
  FrameConverter(const FrameConverter&) = delete;
  FrameConverter& operator=(const FrameConverter&) = delete;
  ~FrameConverter();

  // The frame with its top left at `at` of target; false, with nothing
  // written, when the target's format cannot take it or it does not fit.
  bool Convert(const VideoFrame& frame, QImage& target, QPoint at);

 private:
  GstVideoConverter* Converter(const GstVideoInfo& in, const GstVideoInfo& out);

  GstVideoConverter* converter_ = nullptr;
  GstVideoInfo in_{}, out_{};  // of converter_
};

}  // namespace lorvo
