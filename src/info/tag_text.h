#pragma once
// Texts inside ID3 tags. Tags come from every kind of writer: old ones put
// code page 932 text (sometimes UTF-16 with a byte-order mark) in any field,
// newer ones say per frame which encoding follows.
#include <QByteArrayView>
#include <QString>

namespace lorvo {

// How the bytes of one tag text are encoded.
enum class TagTextEncoding {
  Ansi,     // code page 932, unless it starts with a UTF-16 byte-order mark
  Utf16,    // UTF-16 after a byte-order mark; little-endian when the mark is missing
  Utf16Be,  // UTF-16 big-endian without a mark
  Utf8,
};

// A text field as old writers fill it: UTF-16 when it starts with a
// byte-order mark (read up to its terminating zero character), otherwise code
// page 932 up to the first zero byte.
QString DecodeTagText(QByteArrayView bytes);
// A text in the given encoding, up to its terminator.
QString DecodeTagText(QByteArrayView bytes, TagTextEncoding encoding);

// How many bytes the text at the start of `bytes` takes with its terminator
// (a zero byte, or a zero character for UTF-16); all of them when it has none.
qsizetype TerminatedTagTextLength(QByteArrayView bytes, TagTextEncoding encoding);

// Without the characters of code 0 to 32 at its ends (or at its end only):
// what pads a fixed-size field.
QString TrimTagText(QStringView text);
QString TrimTagTextEnd(QStringView text);

}  // namespace lorvo
