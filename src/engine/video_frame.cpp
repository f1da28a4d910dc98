#include "engine/video_frame.h"

#include <cstring>

namespace lorvo {

struct VideoFrame::Data {
  GstSample* sample = nullptr;  // with info, or null for an image
  GstVideoInfo info{};
  QImage image;  // the picture, for a frame that is an image

  Data() = default;
  Data(const Data&) = delete;
  Data& operator=(const Data&) = delete;
  ~Data() {
    if (sample) gst_sample_unref(sample);
  }
};

VideoFrame::VideoFrame(QImage image) {
  if (image.isNull()) return;
  data_ = std::make_shared<Data>();
  data_->image = image.convertToFormat(QImage::Format_RGB32);
}

VideoFrame VideoFrame::FromSample(GstSample* sample) {
  VideoFrame frame;
  if (!sample) return frame;
  auto data = std::make_shared<Data>();
  data->sample = sample;
  GstCaps* caps = gst_sample_get_caps(sample);
  if (!gst_sample_get_buffer(sample) || !caps || !gst_video_info_from_caps(&data->info, caps) ||
      GST_VIDEO_INFO_FORMAT(&data->info) == GST_VIDEO_FORMAT_ENCODED)
    return frame;
  frame.data_ = std::move(data);
  return frame;
}

QSize VideoFrame::Size() const {
  if (!data_) return {0, 0};
  if (!data_->sample) return data_->image.size();
  return {GST_VIDEO_INFO_WIDTH(&data_->info), GST_VIDEO_INFO_HEIGHT(&data_->info)};
}

QImage VideoFrame::ToImage() const {
  const QSize size = Size();
  if (size.isEmpty()) return {};
  QImage image(size, QImage::Format_RGB32);
  if (image.isNull()) return {};
  FrameConverter converter;
  return converter.Convert(*this, image, QPoint()) ? image : QImage();
}

FrameConverter::~FrameConverter() {
  if (converter_) gst_video_converter_free(converter_);
}

GstVideoConverter* FrameConverter::Converter(const GstVideoInfo& in, const GstVideoInfo& out) {
  if (converter_ && gst_video_info_is_equal(&in, &in_) && gst_video_info_is_equal(&out, &out_)) return converter_;
  if (converter_) gst_video_converter_free(converter_);
  // Frames come at the size shown: no scaling here, and no dithering of the
  // 8-bit result. One thread: the window's own, between two paints.
  GstStructure* options = gst_structure_new(
      "options", GST_VIDEO_CONVERTER_OPT_DITHER_METHOD, GST_TYPE_VIDEO_DITHER_METHOD, GST_VIDEO_DITHER_NONE,
      GST_VIDEO_CONVERTER_OPT_THREADS, G_TYPE_UINT, 1u, nullptr);
  converter_ = gst_video_converter_new(const_cast<GstVideoInfo*>(&in), const_cast<GstVideoInfo*>(&out), options);
  in_ = in;
  out_ = out;
  return converter_;
}

bool FrameConverter::Convert(const VideoFrame& frame, QImage& target, QPoint at) {
  // QImage's RGB32 and premultiplied ARGB32 are BGRA in memory on little-endian
  // machines; the picture is opaque, so premultiplying changes nothing.
  const bool rgb32 = target.format() == QImage::Format_RGB32 ||
                     target.format() == QImage::Format_ARGB32_Premultiplied ||
                     target.format() == QImage::Format_ARGB32;
  const QSize size = frame.Size();
  if (frame.IsNull() || !rgb32 || Q_BYTE_ORDER != Q_LITTLE_ENDIAN ||
      !target.rect().contains(QRect(at, size)))
    return false;
  const int stride = static_cast<int>(target.bytesPerLine());
  uchar* origin = target.bits() + qsizetype(at.y()) * stride + qsizetype(at.x()) * 4;
  const VideoFrame::Data& data = *frame.data_;
  if (!data.sample) {
    const QImage& image = data.image;
    for (int y = 0; y < size.height(); ++y)
      std::memcpy(origin + qsizetype(y) * stride, image.constScanLine(y), size_t(size.width()) * 4);
    return true;
  }
  GstVideoInfo out;
  gst_video_info_set_format(&out, GST_VIDEO_FORMAT_BGRA, size.width(), size.height());
  // A conversion keeps the rate and the interlacing.
  GST_VIDEO_INFO_FPS_N(&out) = GST_VIDEO_INFO_FPS_N(&data.info);
  GST_VIDEO_INFO_FPS_D(&out) = GST_VIDEO_INFO_FPS_D(&data.info);
  GST_VIDEO_INFO_INTERLACE_MODE(&out) = GST_VIDEO_INFO_INTERLACE_MODE(&data.info);
  // The last line ends where the picture does, not at the stride.
  out.stride[0] = stride;
  out.size = gsize(stride) * size_t(size.height() - 1) + size_t(size.width()) * 4;
  GstVideoConverter* converter = Converter(data.info, out);
  if (!converter) return false;
  GstVideoFrame source;
  if (!gst_video_frame_map(&source, const_cast<GstVideoInfo*>(&data.info), gst_sample_get_buffer(data.sample),
                           GST_MAP_READ))
    return false;
  // The target's memory, lent to a buffer for the time of the conversion.
  GstBuffer* buffer = gst_buffer_new_wrapped_full(GstMemoryFlags(0), origin, out.size, 0, out.size, nullptr, nullptr);
  GstVideoFrame destination;
  const bool mapped = gst_video_frame_map(&destination, &out, buffer, GST_MAP_WRITE);
  if (mapped) {
    gst_video_converter_frame(converter, &source, &destination);
    gst_video_frame_unmap(&destination);
    // The window's buffer holds no transparency: a still image's transparent
    // parts are written opaque (the conversion copies the alpha it finds).
    if (GST_VIDEO_INFO_HAS_ALPHA(&data.info))
      for (int y = 0; y < size.height(); ++y)
        for (uchar *pixel = origin + qsizetype(y) * stride, *end = pixel + qsizetype(size.width()) * 4; pixel < end;
             pixel += 4)
          pixel[3] = 0xff;
  }
  gst_buffer_unref(buffer);
  gst_video_frame_unmap(&source);
  return mapped;
}

}  // namespace lorvo
