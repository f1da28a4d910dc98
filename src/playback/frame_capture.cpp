#include "playback/frame_capture.h"

#include "core/message_table.h"
#include "engine/filter_graph.h"
#include "engine/sample_grabber.h"
#include "playback/player.h"
#include "playlist/track_history.h"

namespace lorvo {

FrameCapture::FrameCapture(TFilterGraph& graph, TSampleGrabber& grabber, Player& player, TrackHistory& history,
                           CapturePorts ports)
    : graph_(graph), grabber_(grabber), player_(player), history_(history), ports_(std::move(ports)) {}

QImage FrameCapture::CaptureFrame(bool resize) {
  QImage image;
  const bool attached = grabber_.FilterGraph() != nullptr;
  bool captured = attached && grabber_.GetBitmap(image);
  // The overlay renderer's own picture is never asked for: it has none to give.
  if (!captured && graph_.VideoRenderer() != vrOverlayMixer) captured = graph_.GetCurrentImage(image);
  if (!captured) {
    if (graph_.NativeWidth() <= 0 || graph_.NativeHeight() <= 0)
      ports_.showError(WordingText(Wording::NoVideoToCapture));
    else if (attached)
      ports_.showError(WordingText(Wording::CannotCapture));
    else if (ports_.ask(WordingText(Wording::CaptureWithFilterQuestion)))
      image = CaptureWithFilter();
  }
  const QSize shown = graph_.DestinationRect().size();
  if (!image.isNull() && resize && !shown.isEmpty() && image.size() != shown) {
    // A scaling that fails (no memory for it) leaves the picture as captured.
    QImage scaled = image.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (!scaled.isNull()) image = std::move(scaled);
  }
  return image;
}

QImage FrameCapture::CaptureWithFilter() {
  Rebuild(true);
  QImage image;
  if (!grabber_.GetBitmap(image)) ports_.showError(WordingText(Wording::CannotCapture));
  // The filter goes again, also when it captured nothing.
  Rebuild(false);
  return image;
}

void FrameCapture::Rebuild(bool withFilter) {
  const RecordingSuspension suspension(history_);
  grabber_.SetFilterGraph(withFilter ? &graph_ : nullptr);
  player_.ReloadCurrent();
}

}  // namespace lorvo
