#pragma once
// Names of saved frames: the track's caption with the position after it,
// "clip (01m02s345ms).jpg". A caption can be a whole Internet address, so the
// name is made safe to be one file name inside the image folder.
#include <QString>
#include <cstdint>

namespace lorvo {

// The position in the pattern the track's length chooses: hours when the
// track lasts an hour or more, else minutes, else seconds, else milliseconds
// alone ("01h02m03s004ms", "02m03s004ms", "03s004ms", "004ms").
QString ImagePositionText(int32_t positionMs, int32_t lengthMs);

// caption + " (" + position + ")" + extension (one of the image formats'), as
// one file name: path separators, NUL, control characters and \ : * ? " < > |
// become "_", leading dots and spaces go, and the caption is cut (on a
// character) so the name fits a file system's 255 bytes. Never empty, never "." or "..".
QString ImageFileName(const QString& caption, int32_t positionMs, int32_t lengthMs, const QString& extension);

// The file's path in `folder`; empty when the name would not lie directly in
// it.
QString ImagePathInside(const QString& folder, const QString& fileName);

}  // namespace lorvo
