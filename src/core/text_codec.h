#pragma once
// Stored files (settings, play lists, histories, favorites) are byte text in
// code page 932 so they read the same on Linux and on Windows.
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

// A stored file's bytes as text, and how they were read.
struct StoredText {
  QString text;
  bool utf8 = false;      // read as UTF-8 (with or without a byte-order mark)
  bool lossless = true;   // false when some bytes decoded in neither encoding
};

// Reads a stored file's bytes: a UTF-8 byte-order mark selects UTF-8; bytes
// that are valid UTF-8 and hold more than ASCII are UTF-8 too (what Linux
// editors and programs write: text in code page 932 is in practice never
// valid UTF-8); everything else is code page 932.
StoredText ReadStoredText(QByteArrayView bytes);
// The text alone; bytes valid in neither encoding become substitutes.
QString DecodeStoredText(QByteArrayView bytes);

// Writes a stored file's text: code page 932 when it holds every character,
// else UTF-8 with a byte-order mark.
QByteArray EncodeStoredText(QStringView text);
// UTF-8 with a byte-order mark, for a file that was read as UTF-8.
QByteArray EncodeUtf8WithMark(QStringView text);

}  // namespace lorvo
