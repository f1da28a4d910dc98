/*
 * Computes the window rectangle whose display panel holds the picture at its own size, kept within
 * the screen's work area and no smaller than the system's minimum frame. Everything around the
 * panel is taken as fixed, so the frame is the picture plus that extra. With KeepShape, an axis
 * out of range is clamped and the other axis rescaled to the picture's proportions; a final bound
 * enforces both limits regardless. The frame is then centred on the old panel when asked and
 * pushed inside the work area.
 */
#include "app/window_fit.h"

#include <algorithm>
#include <cmath>

namespace lorvo {
namespace {

int Round(double value) { return int(std::nearbyint(value)); }

}  // namespace

WindowFitResult FitWindow(const WindowFitInput& in) {
  // Everything around the panel: the frame, bars and panels beside it.
  const QSize extra = in.Frame.size() - in.Panel.size();
  const QSize lowest = in.MinimumFrame;
  // Expanding to the minimum keeps highest at least lowest, which std::clamp requires.
  const QSize highest = in.WorkArea.size().expandedTo(lowest);
  QSize frame = in.Picture + extra;
  bool limited = false;
  if (in.KeepShape) {
    const double across = double(in.Picture.width()), down = double(in.Picture.height());
    // Example: picture 1920x1080, extra 16x100, work area 1280x1000: width 1936 clamps to 1280,
    // picture width 1264, height round(1264*1080/1920)+100 = 811.
    if (frame.width() < lowest.width() || frame.width() > highest.width()) {
      const int width = std::clamp(frame.width(), lowest.width(), highest.width());
      const int pictureWidth = width - extra.width();
      frame = QSize(width, Round(pictureWidth * down / across) + extra.height());
      limited = true;
    }
    if (frame.height() < lowest.height() || frame.height() > highest.height()) {
      const int height = std::clamp(frame.height(), lowest.height(), highest.height());
      const int pictureHeight = height - extra.height();
      frame = QSize(Round(pictureHeight * across / down) + extra.width(), height);
      limited = true;
    }
  }
  // The height step can push the width out of range again; this bound catches that, and any change
  // here also counts as limited.
  const QSize bounded = frame.expandedTo(lowest).boundedTo(highest);
  limited = limited || bounded != frame;
  frame = bounded;

  QPoint topLeft = in.Frame.topLeft();
  if (in.ResizeCenter) {
    // The panel keeps its offset in the frame; its centre stays put.
    const QPoint offset = in.Panel.topLeft() - in.Frame.topLeft();
    const QSize panel = frame - extra;
    const QPoint centre(Round(in.Panel.x() + in.Panel.width() * 0.5), Round(in.Panel.y() + in.Panel.height() * 0.5));
    // The new panel is centred on the old panel's centre, then the panel's offset inside the frame
    // is taken off to get the frame's corner.
    topLeft = centre - offset - QPoint(Round(panel.width() * 0.5), Round(panel.height() * 0.5));
  }
  // Inside the work area; the left and top edges win.
  topLeft.setX(std::max(std::min(topLeft.x(), in.WorkArea.right() + 1 - frame.width()), in.WorkArea.left()));
  topLeft.setY(std::max(std::min(topLeft.y(), in.WorkArea.bottom() + 1 - frame.height()), in.WorkArea.top()));
  return {QRect(topLeft, frame), frame - extra, limited};
}

}  // namespace lorvo
