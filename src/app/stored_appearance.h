#pragma once
// Stored colours and fonts as Qt's: a system colour index becomes the colour
// of the matching palette role, and a stored font becomes a QFont whose
// missing parts come from the system font.
#include <QColor>
#include <QFont>
#include <QPalette>

#include <cstdint>

#include "settings/control_section.h"

namespace lorvo {

QColor StoredColor(int32_t value, const QPalette& palette);
QFont StoredFont(const FontSetting& font, const QFont& systemFont);

}  // namespace lorvo
