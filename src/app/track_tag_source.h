#pragma once
// Where every consumer (clipboard, properties dialog, display, MPRIS) takes a
// track's tags from: the ID3 tags in the file, or the container's tags as
// the media framework reads them when the file has none.
#include <QString>

#include "info/track_tags.h"

namespace lorvo {

TrackTags ReadTags(const QString& fileName);

}  // namespace lorvo
