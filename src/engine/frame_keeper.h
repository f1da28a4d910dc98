#pragma once
// Keeps the last frame that passes a pad, for capturing the picture: each
// frame only replaces a reference, nothing is copied while the video plays.
#include <gst/gst.h>

#include <memory>

#include "engine/video_frame.h"

namespace lorvo {

class FrameKeeper {
 public:
  // Watches the pad from now on; the watch ends with the pad, so the pad may
  // outlive the keeper.
  explicit FrameKeeper(GstPad* pad);
  ~FrameKeeper();
  FrameKeeper(const FrameKeeper&) = delete;
  FrameKeeper& operator=(const FrameKeeper&) = delete;

  VideoFrame Frame() const;  // any thread; null before the first frame

 private:
  struct Kept;
  static GstPadProbeReturn OnProbe(GstPad* pad, GstPadProbeInfo* info, gpointer data);

  std::shared_ptr<Kept> kept_;
};

}  // namespace lorvo
