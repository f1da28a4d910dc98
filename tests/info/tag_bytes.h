#pragma once
// ID3 tags written byte by byte, as the writers found on disks lay them out.
#include <QByteArray>
#include <QString>
#include <initializer_list>

namespace lorvo::test {

QByteArray Cp932(const QString& text);
// UTF-16 little-endian with its byte-order mark, without a terminator.
QByteArray Utf16(const QString& text);
QByteArray Utf16Be(const QString& text);

// A 128-byte version 1 block; `comment` is the whole 30-byte area.
QByteArray Id3v1(const QByteArray& title, const QByteArray& artist, const QByteArray& album,
                 const QByteArray& year, const QByteArray& comment, uint8_t genre);

// One frame of the given major version: its size as written (which may lie)
// or, by default, the content's size.
QByteArray Frame(int version, const QByteArray& id, const QByteArray& content, qint64 size = -1,
                 uint8_t flags = 0);
// A text frame: the encoding byte, then the text.
QByteArray TextFrame(int version, const QByteArray& id, char encoding, const QByteArray& text);

// A tag of the given major version around its frames, with `padding` zero bytes after them.
QByteArray Id3v2(int version, std::initializer_list<QByteArray> frames, int padding = 0, uint8_t flags = 0);

}  // namespace lorvo::test
