#pragma once
// Stored files (settings, play lists, histories, favorites) are byte text in
// code page 932 so they move between this program and the Windows original.
// A text that code page 932 cannot hold is written as UTF-8 with a byte-order
// mark instead, whole, so nothing is ever replaced by "?".
#include <QByteArray>
#include <QString>
#include <optional>

namespace lorvo {

// Bytes in code page 932 to text; invalid bytes become U+001A.
QString DecodeCp932(QByteArrayView bytes);

// Text to code page 932, or nothing when any character has no encoding.
std::optional<QByteArray> EncodeCp932(QStringView text);

// Reads a stored file's bytes: a UTF-8 byte-order mark selects UTF-8,
// everything else is code page 932.
QString DecodeStoredText(QByteArrayView bytes);

// Writes a stored file's text: code page 932 when it holds every character,
// else UTF-8 with a byte-order mark.
QByteArray EncodeStoredText(QStringView text);

}  // namespace lorvo
