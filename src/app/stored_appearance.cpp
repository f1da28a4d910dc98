#include "app/stored_appearance.h"

#include <algorithm>

namespace lorvo {
namespace {

struct SystemRole {
  QPalette::ColorGroup group;
  QPalette::ColorRole role;
};

constexpr QPalette::ColorGroup A = QPalette::Active;
constexpr QPalette::ColorGroup D = QPalette::Disabled;

// By system colour index: scroll bar, desktop, active caption, inactive
// caption, menu, window, window frame, menu text, window text, caption text,
// active border, inactive border, application workspace, highlight,
// highlighted text, button face, button shadow, grey text, button text,
// inactive caption text, button highlight, dark shadow, light, tooltip text,
// tooltip background, (unused), hot light, the two caption gradients, menu
// highlight, menu bar.
constexpr SystemRole kSystemRoles[] = {
    {A, QPalette::Button},      {A, QPalette::Window},        {A, QPalette::Highlight},
    {A, QPalette::Mid},         {A, QPalette::Window},        {A, QPalette::Base},
    {A, QPalette::Shadow},      {A, QPalette::WindowText},    {A, QPalette::Text},
    {A, QPalette::HighlightedText}, {A, QPalette::Window},    {A, QPalette::Window},
    {A, QPalette::Mid},         {A, QPalette::Highlight},     {A, QPalette::HighlightedText},
    {A, QPalette::Button},      {A, QPalette::Dark},          {D, QPalette::Text},
    {A, QPalette::ButtonText},  {D, QPalette::WindowText},    {A, QPalette::Light},
    {A, QPalette::Shadow},      {A, QPalette::Midlight},      {A, QPalette::ToolTipText},
    {A, QPalette::ToolTipBase}, {A, QPalette::Window},        {A, QPalette::Link},
    {A, QPalette::Highlight},   {A, QPalette::Mid},           {A, QPalette::Highlight},
    {A, QPalette::Window},
};

// Stored sizes beyond this are a damaged file, not a wish; such fonts would
// only exhaust memory when drawn.
constexpr int kLargestFont = 500;

}  // namespace

QColor StoredColor(int32_t value, const QPalette& palette) {
  if (value < 0) {
    const int index = value & 0xFF;
    if (index >= static_cast<int>(std::size(kSystemRoles))) return Qt::black;
    return palette.color(kSystemRoles[index].group, kSystemRoles[index].role);
  }
  return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

QFont StoredFont(const FontSetting& font, const QFont& systemFont) {
  QFont result = systemFont;
  if (!font.Name.isEmpty()) result.setFamily(font.Name);
  // A negative size is a height in pixels, as the stored font format allows.
  if (font.Size > 0)
    result.setPointSize(std::min(font.Size, kLargestFont));
  else if (font.Size < 0)
    result.setPixelSize(std::min(-static_cast<int64_t>(font.Size), int64_t{kLargestFont}));
  result.setBold(font.Style & kFontBold);
  result.setItalic(font.Style & kFontItalic);
  result.setUnderline(font.Style & kFontUnderline);
  result.setStrikeOut(font.Style & kFontStrikeOut);
  return result;
}

}  // namespace lorvo
