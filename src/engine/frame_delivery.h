#pragma once
// The widget renderer's frame path: frames scaled to the size the display
// shows, in the decoder's own format, handed from the streaming thread to
// the frame store the display widget paints from.
#include <gst/gst.h>

#include <QObject>

#include "engine/video_frame.h"

namespace lorvo {

class FrameStore;

class FrameDelivery : public QObject {
 public:
  // With colour, a videobalance on the scaled frame takes the adjustments.
  FrameDelivery(FrameStore* frames, bool colour);
  // The frame shown goes with the graph that delivered it.
  ~FrameDelivery() override;

  GstElement* Sink() const { return bin_; }
  GstElement* Balance() const { return balance_; }  // null without colour
  VideoFrame Shown() const;  // the frame the display holds

 private:
  void ApplyTargetSize();

  FrameStore* frames_;
  GstElement* bin_ = nullptr;
  GstElement* appSink_ = nullptr;
  GstElement* sizeFilter_ = nullptr;  // the size frames are delivered at
  GstElement* balance_ = nullptr;
};

}  // namespace lorvo
