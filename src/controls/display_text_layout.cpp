/*
 * Places the title and subtitle from the top down and the information at the bottom, right of the
 * album art. Each line's width is cut to the display less its margins; the information is dropped
 * if it would come within one margin of the lines above.
 */
#include "controls/display_text_layout.h"

#include <algorithm>

namespace lorvo {

DisplayTextPlaces LayoutDisplayTexts(const QSize& display, const DisplayTextSizes& texts, int albumArtWidth) {
  const int lineWidth = std::max(0, display.width() - 2 * kDisplayTextMargin);
  DisplayTextPlaces places;
  int top = kDisplayTextMargin;
  // Bottom of the lines at the top, for the information's distance to them.
  int linesBottom = 0;
  const auto placeLine = [&](const std::optional<QSize>& size) -> std::optional<QRect> {
    if (!size) return std::nullopt;
    const QRect line(kDisplayTextMargin, top, std::min(size->width(), lineWidth), size->height());
    // The next line starts one gap below this one.
    top = line.y() + line.height() + kDisplayLineGap;
    linesBottom = line.y() + line.height();
    return line;
  };
  places.Title = placeLine(texts.Title);
  places.SubTitle = placeLine(texts.SubTitle);

  if (texts.Info) {
    const int artSpace = albumArtWidth > 0 ? albumArtWidth + kDisplayTextMargin : 0;
    const int width = std::max(0, std::min(texts.Info->width(), lineWidth - artSpace));
    const QRect info(kDisplayTextMargin + artSpace, display.height() - texts.Info->height() - kDisplayTextMargin, width,
                     texts.Info->height());
    // Example: display height 300, info height 20 gives y 260; lines ending at 50 need y of at
    // least 70, so it shows.
    const bool clear = linesBottom == 0 || info.y() >= linesBottom + kDisplayTextMargin;
    if (clear) places.Info = info;
  }
  return places;
}

}  // namespace lorvo
