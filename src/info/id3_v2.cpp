#include "info/id3_v2.h"

#include <QFile>
#include <QtEndian>
#include <array>
#include <optional>

#include "info/tag_text.h"

namespace lorvo {
namespace {

constexpr qint64 kHeaderSize = 10;
// Only the start of a frame is read: tag texts are short, and a frame size
// is never trusted for an allocation.
constexpr qint64 kFrameTextLimit = 250;

enum class Field { Title, Artist, Album, Track, Year, Genre, Comment, Count };

// The frame that holds each field, per major version.
struct FrameRow {
  Field field;
  const char* v22;
  const char* v23;
  const char* v24;
};
constexpr FrameRow kFrames[] = {
    {Field::Title, "TT2", "TIT2", "TIT2"},  {Field::Artist, "TP1", "TPE1", "TPE1"},
    {Field::Album, "TAL", "TALB", "TALB"},  {Field::Track, "TRK", "TRCK", "TRCK"},
    {Field::Year, "TYE", "TYER", "TDRC"},   {Field::Genre, "TCO", "TCON", "TCON"},
    {Field::Comment, "COM", "COMM", "COMM"},
};

// How frames are laid out in each major version.
struct Layout {
  int idSize;  // the size that follows has as many bytes
  int headerSize;
  bool syncsafeSizes;
};

std::optional<Layout> LayoutOf(uint8_t version) {
  switch (version) {
    case 2: return Layout{3, 6, false};
    case 3: return Layout{4, 10, false};
    case 4: return Layout{4, 10, true};
    default: return std::nullopt;  // a layout we do not know: its texts stay empty
  }
}

std::optional<Field> FieldOf(uint8_t version, QByteArrayView id) {
  for (const FrameRow& row : kFrames) {
    const char* name = version == 2 ? row.v22 : version == 3 ? row.v23 : row.v24;
    if (id == QByteArrayView(name)) return row.field;
  }
  return std::nullopt;
}

quint32 BigEndian(QByteArrayView bytes) {
  quint32 value = 0;
  for (char byte : bytes) value = value << 8 | uchar(byte);
  return value;
}

quint32 Syncsafe(QByteArrayView bytes) {
  quint32 value = 0;
  for (char byte : bytes) value = value << 7 | (uchar(byte) & 0x7F);
  return value;
}

// Version 2.4 inserts a zero after every 0xFF byte of an unsynchronised frame.
QByteArray Resynchronised(const QByteArray& bytes) {
  QByteArray out;
  out.reserve(bytes.size());
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    out += bytes[i];
    if (uchar(bytes[i]) == 0xFF && i + 1 < bytes.size() && bytes[i + 1] == 0) ++i;
  }
  return out;
}

// A frame's text: its first byte says the encoding. A first byte that is no
// known encoding is read with the text, as code page 932.
struct FrameText {
  TagTextEncoding encoding = TagTextEncoding::Ansi;
  QByteArrayView bytes;
};

FrameText SplitEncoding(QByteArrayView content, uint8_t version) {
  if (content.isEmpty()) return {};
  switch (uchar(content[0])) {
    case 0: return {TagTextEncoding::Ansi, content.sliced(1)};
    case 1: return {TagTextEncoding::Utf16, content.sliced(1)};
    case 2: if (version >= 4) return {TagTextEncoding::Utf16Be, content.sliced(1)}; break;
    case 3: if (version >= 4) return {TagTextEncoding::Utf8, content.sliced(1)}; break;
  }
  return {TagTextEncoding::Ansi, content};
}

QString FrameString(QByteArrayView content, uint8_t version) {
  const FrameText text = SplitEncoding(content, version);
  return TrimTagText(DecodeTagText(text.bytes, text.encoding));
}

// A comment frame holds a language, a description ended by its terminator,
// and then the comment's text.
QString CommentString(QByteArrayView content, uint8_t version) {
  FrameText text = SplitEncoding(content, version);
  if (text.bytes.size() <= 3) return {};
  QByteArrayView rest = text.bytes.sliced(3);
  rest = rest.sliced(TerminatedTagTextLength(rest, text.encoding));
  return TrimTagText(DecodeTagText(rest, text.encoding));
}

}  // namespace

void TID3v2::Reset() { *this = TID3v2(); }

bool TID3v2::ReadFromFile(const QString& fileName) {
  Reset();
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) return false;
  return Read(file);
}

bool TID3v2::Read(QIODevice& device) {
  Reset();
  const qint64 fileSize = device.size();
  if (!device.seek(0)) return false;
  const QByteArray header = device.read(kHeaderSize);
  if (header.size() < kHeaderSize) return false;
  if (!header.startsWith("ID3")) return true;
  Exists = true;
  Version = uint8_t(header[3]);
  const uint8_t flags = uchar(header[5]);
  // The four size bytes are taken whole, as writers that ignore the syncsafe rule expect.
  const qint64 size = (qint64(uchar(header[6])) << 21) + (qint64(uchar(header[7])) << 14) +
                      (qint64(uchar(header[8])) << 7) + uchar(header[9]) + kHeaderSize;
  Size = size > fileSize ? 0 : int32_t(size);
  const std::optional<Layout> layout = LayoutOf(Version);
  if (!layout || Size == 0) return true;

  qint64 at = kHeaderSize;
  if (Version == 4 && (flags & 0x40)) {  // an extended header, counted in its own size
    if (!device.seek(at)) return true;
    at += Syncsafe(device.read(4));
  }
  std::array<std::optional<QByteArray>, size_t(Field::Count)> frames;
  // Each step moves forward and stays inside the tag and the file, so no
  // frame size, however broken, makes the walk loop or read elsewhere.
  while (at < Size && at < fileSize) {
    if (!device.seek(at)) break;
    const QByteArray frameHeader = device.read(layout->headerSize);
    if (frameHeader.size() < layout->headerSize) break;
    if (frameHeader[0] < 'A' || frameHeader[0] > 'Z') break;  // padding or garbage
    const QByteArrayView id = QByteArrayView(frameHeader).first(layout->idSize);
    const QByteArrayView sizeBytes = QByteArrayView(frameHeader).sliced(layout->idSize, layout->idSize);
    const quint32 contentSize = layout->syncsafeSizes ? Syncsafe(sizeBytes) : BigEndian(sizeBytes);
    const qint64 textSize = std::min<qint64>(contentSize, kFrameTextLimit);
    QByteArray content = device.read(textSize);
    if (content.size() < textSize) break;
    const std::optional<Field> field = FieldOf(Version, id);
    const uint8_t frameFlags = Version == 4 ? uchar(frameHeader[9]) : 0;
    // A compressed or encrypted frame holds no text we can read.
    if (field && !(frameFlags & 0x0C)) {
      if (frameFlags & 0x02 || (Version == 4 && flags & 0x80)) content = Resynchronised(content);
      if (frameFlags & 0x01) content = content.mid(4);  // the data length comes first
      frames[size_t(*field)] = content;  // a later frame replaces an earlier one
    }
    const qint64 next = at + layout->headerSize + qint64(contentSize);
    if (next <= at || next > Size || next > fileSize) break;
    at = next;
  }

  auto text = [&frames, this](Field field) {
    const std::optional<QByteArray>& content = frames[size_t(field)];
    return content ? FrameString(*content, Version) : QString();
  };
  Title = text(Field::Title);
  Artist = text(Field::Artist);
  Album = text(Field::Album);
  Year = text(Field::Year);
  if (Version == 4) Year = Year.section(u'-', 0, 0);  // a recording time: the year leads it
  Track = text(Field::Track).section(u'/', 0, 0).toInt();
  const QString genre = text(Field::Genre);
  Genre = genre.mid(genre.lastIndexOf(u')') + 1);
  if (const std::optional<QByteArray>& comment = frames[size_t(Field::Comment)]) Comment = CommentString(*comment, Version);
  return true;
}

}  // namespace lorvo
