#pragma once
// Where the on-screen display sits over the video: at (10, 10), its label at
// (5, 5) inside, as wide as the label plus 10 but within the display less 20.
#include <QRect>
#include <algorithm>

namespace lorvo {

inline constexpr int kOsdMargin = 10;
inline constexpr int kOsdPadding = 5;

inline QRect OsdPanelRect(const QSize& label, int displayWidth) {
  const int width = std::max(0, std::min(label.width() + 2 * kOsdPadding, displayWidth - 2 * kOsdMargin));
  return QRect(kOsdMargin, kOsdMargin, width, label.height() + 2 * kOsdPadding);
}

}  // namespace lorvo
