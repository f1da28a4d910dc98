/*
 * Builds ID3 tag bytes for the tests by hand. Frame writes one frame header in the layout of the
 * given major version: a 3-byte size for version 2, 4 plain bytes for 3, syncsafe for 4. Id3v1
 * pads each field to its fixed width, and Id3v2 wraps the frames and padding in a 10-byte header.
 */
#include "tag_bytes.h"

#include "core/text_codec.h"

namespace lorvo::test {
namespace {

// Writes the most significant byte first; char() keeps the low 8 bits. For example, 300 with 3
// bytes gives 00 01 2C.
QByteArray BigEndian(quint32 value, int bytes) {
  QByteArray out;
  for (int i = bytes - 1; i >= 0; --i) out += char(value >> (8 * i));
  return out;
}

// Puts 7 bits in each byte with the high bit clear, so 200 gives 00 00 01 48.
QByteArray Syncsafe(quint32 value) {
  QByteArray out;
  for (int i = 3; i >= 0; --i) out += char((value >> (7 * i)) & 0x7F);
  return out;
}

// resize also cuts longer input, so each field is exactly `size` bytes.
QByteArray Padded(QByteArray bytes, int size) {
  bytes.resize(size, '\0');
  return bytes;
}

}  // namespace

QByteArray Cp932(const QString& text) { return EncodeCp932(text).value(); }

QByteArray Utf16(const QString& text) {
  QByteArray out("\xFF\xFE");
  for (QChar c : text) out += char(c.unicode() & 0xFF), out += char(c.unicode() >> 8);
  return out;
}

QByteArray Utf16Be(const QString& text) {
  QByteArray out;
  for (QChar c : text) out += char(c.unicode() >> 8), out += char(c.unicode() & 0xFF);
  return out;
}

QByteArray Id3v1(const QByteArray& title, const QByteArray& artist, const QByteArray& album,
                 const QByteArray& year, const QByteArray& comment, uint8_t genre) {
  return "TAG" + Padded(title, 30) + Padded(artist, 30) + Padded(album, 30) + Padded(year, 4) +
         Padded(comment, 30) + char(genre);
}

QByteArray Frame(int version, const QByteArray& id, const QByteArray& content, qint64 size, uint8_t flags) {
  // A negative size means the content's own size. Any other value is cut to 32 bits, so 0x80000000
  // is written as given.
  const quint32 written = quint32(size < 0 ? content.size() : size);
  if (version == 2) return id + BigEndian(written, 3) + content;
  // Versions 3 and 4 have two flag bytes after the size: the first is 0 and the second carries
  // `flags`.
  return id + (version == 4 ? Syncsafe(written) : BigEndian(written, 4)) + char(0) + char(flags) + content;
}

QByteArray TextFrame(int version, const QByteArray& id, char encoding, const QByteArray& text) {
  return Frame(version, id, encoding + text);
}

QByteArray Id3v2(int version, std::initializer_list<QByteArray> frames, int padding, uint8_t flags) {
  QByteArray body;
  for (const QByteArray& frame : frames) body += frame;
  body += QByteArray(padding, '\0');
  // "ID3", the major version, revision 0 and the flags come first. The syncsafe size counts only
  // the body, not these 10 header bytes.
  return "ID3" + QByteArray(1, char(version)) + char(0) + char(flags) + Syncsafe(quint32(body.size())) + body;
}

}  // namespace lorvo::test
