#pragma once
// What playbin's decoded streams pass through for one render: the common
// filters and the video sink the renderer profile names (one drawing into the
// native window, the widget renderer, or one that only keeps time), the audio
// filters that carry the balance, and the audio output.
#include <gst/gst.h>

#include <QSize>
#include <QStringList>
#include <functional>
#include <memory>

#include "engine/media_backend.h"
#include "engine/video_frame.h"

namespace lorvo {

class FrameDelivery;
class FrameKeeper;

class GstSinks {
 public:
  // Builds them into playbin with the flags that go with them. makeAudioSink,
  // when given, makes the audio output in place of the chosen device.
  GstSinks(GstElement* playbin, const RenderRequest& request, bool stillImage,
           const std::function<GstElement*()>& makeAudioSink);
  ~GstSinks();
  GstSinks(const GstSinks&) = delete;
  GstSinks& operator=(const GstSinks&) = delete;

  GstElement* VideoSink() const { return videoSink_; }
  // videobalance, or a sink that adjusts the picture itself; null without colour.
  GstElement* ColorTarget() const { return colorTarget_; }
  GstElement* Panorama() const { return panorama_; }
  bool DrawsIntoWindow() const { return drawsIntoWindow_; }
  // The sink takes frames made at its window's size (ximagesink).
  bool FramesAtWindowSize() const { return ownConverters_; }

  // The last frame of the common filter keeping frames; null without one.
  VideoFrame KeptFrame() const;
  // The frame the sink shows: the widget renderer's, or the last one a sink
  // drawing into a window was given; null for the sink that shows nothing.
  VideoFrame ShownFrame() const;

  // Redraws the frame of a sink that draws into a native window of this size.
  void RepaintWindow(const QSize& windowSize);

  // The display names of the audio outputs.
  static QStringList AudioDeviceNames();

 private:
  GstElement* MakeVideoSink(const RenderRequest& request);

  std::unique_ptr<FrameDelivery> frameDelivery_;  // the widget renderer's
  std::unique_ptr<FrameKeeper> frameKeeper_;
  GstElement* videoSink_ = nullptr;
  GstElement* shownSink_ = nullptr;  // the sink drawing into a window, inside videoSink_
  GstElement* colorTarget_ = nullptr;
  GstElement* panorama_ = nullptr;
  bool drawsIntoWindow_ = false;
  bool ownConverters_ = false;  // the video sink converts; playbin adds none
};

}  // namespace lorvo
