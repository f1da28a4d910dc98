#pragma once
// The caption of a track text as the list view, the title, menus and message
// boxes show it: the caption option, an address as written, or the file or
// folder's own name with the selection or resume position after it.
#include <QString>
#include <functional>

namespace lorvo {

// Width of a text in pixels on the canvas the caption is drawn on.
using TextMeasure = std::function<int(const QString&)>;

enum class ExtensionMode {
  DropForExistingFile = 0,  // hide the extension only when the name is an existing file
  AlwaysDrop = 1,
};

// The text as it is when it fits `width`, else its longest start that fits
// with "..." after it.
QString CutToWidth(const QString& text, int width, const TextMeasure& measure);

// With a positive width and a measure, a name too wide for the width (less
// the suffix) loses characters at its end and gets "..." until it fits.
QString MakeTrackCaption(const QString& text, bool showExt, ExtensionMode mode, int width = 0,
                         const TextMeasure& measure = {});

}  // namespace lorvo
