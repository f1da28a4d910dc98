#pragma once
// Where the three text lines over the display go: the title at the top left,
// the subtitle under it, the information at the bottom left (right of the
// album art when it is shown). A line without text is hidden, and the
// information gives way when it would come close to the lines above it.
#include <QRect>
#include <optional>

namespace lorvo {

struct DisplayTextSizes {
  // Each text's size in its font; nothing when the line has no text.
  std::optional<QSize> Title;
  std::optional<QSize> SubTitle;
  std::optional<QSize> Info;
};

struct DisplayTextPlaces {
  // Nothing: the line is hidden.
  std::optional<QRect> Title;
  std::optional<QRect> SubTitle;
  std::optional<QRect> Info;
};

inline constexpr int kDisplayTextMargin = 20;  // from the display's edges, and the info's distance to the lines above
inline constexpr int kDisplayLineGap = 4;      // between title and subtitle

// albumArtWidth: the width of the album art shown at the bottom left, 0 when none.
DisplayTextPlaces LayoutDisplayTexts(const QSize& display, const DisplayTextSizes& texts, int albumArtWidth);

}  // namespace lorvo
