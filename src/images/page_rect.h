#pragma once
// Where a printed frame lands on the page, and how the print dialog's preview
// shows the page and the frame on it. All in whole device pixels.
#include <QRect>
#include <QSize>

namespace lorvo {

// With `stretch` the whole page; otherwise the largest rectangle of the
// image's proportions, at the top left or, with `centre`, in the middle (whole
// halves). Empty when the page or the image is.
QRect PageRect(QSize page, QSize image, bool centre, bool stretch);

// The page's proportions at 85 % of the area, centred and 4 pixels lower.
QRect PreviewRect(QSize area, QSize page);

// The image inside the preview's page, laid out as on paper within a 2-pixel
// inset of that page.
QRect PreviewImageRect(QRect preview, QSize image, bool centre, bool stretch);

}  // namespace lorvo
