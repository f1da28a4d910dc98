#pragma once
// The whole-tag text the clipboard takes: seven labelled lines, CR LF between
// them, as other programs expect it when pasted.
#include <QString>

#include "info/track_tags.h"

namespace lorvo {

QString TagInfoText(const TagFields& fields);

}  // namespace lorvo
