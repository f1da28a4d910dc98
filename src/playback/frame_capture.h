#pragma once
// Capturing the picture shown, for saving, copying and printing: from the
// capture filter when it is attached, else from the renderer, else, if the
// user agrees, by building the track again with the capture filter for one
// frame.
#include <QImage>
#include <functional>

namespace lorvo {

class Player;
class TFilterGraph;
class TSampleGrabber;
class TrackHistory;

struct CapturePorts {
  std::function<void(const QString&)> showError;
  std::function<bool(const QString&)> ask;  // yes/no
};

class FrameCapture {
 public:
  FrameCapture(TFilterGraph& graph, TSampleGrabber& grabber, Player& player, TrackHistory& history,
               CapturePorts ports);

  // The picture at the video's own size, or with resize at the size shown;
  // null when nothing was captured (the user has been told why, if at all).
  QImage CaptureFrame(bool resize);

 private:
  QImage CaptureWithFilter();
  // Builds the track again, back at its position and state, without a
  // history entry.
  void Rebuild(bool withFilter);

  TFilterGraph& graph_;
  TSampleGrabber& grabber_;
  Player& player_;
  TrackHistory& history_;
  CapturePorts ports_;
};

}  // namespace lorvo
