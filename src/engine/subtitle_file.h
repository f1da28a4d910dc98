#pragma once
// A subtitle file beside a video, named like it ("film.mkv" and "film.srt"),
// which the graph offers as one more subtitle stream.
#include <QString>

namespace lorvo {

// The first existing regular file with the media file's base name and one of
// the subtitle extensions, in lower or upper case; empty for an address, a
// subtitle file itself, or when there is none.
QString SubtitleFileBeside(const QString& mediaFile);

}  // namespace lorvo
