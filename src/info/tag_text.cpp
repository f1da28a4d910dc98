#include "info/tag_text.h"

#include <QtEndian>
#include <optional>

#include "core/text_codec.h"

namespace lorvo {
namespace {

bool IsPadding(QChar c) { return c.unicode() <= 32; }

bool IsUtf16(TagTextEncoding encoding) {
  return encoding == TagTextEncoding::Utf16 || encoding == TagTextEncoding::Utf16Be;
}

// The offset of the first zero byte, or of the first zero character of two
// bytes for UTF-16; the size when there is none.
qsizetype TerminatorAt(QByteArrayView bytes, bool utf16) {
  if (!utf16) {
    const qsizetype at = bytes.indexOf('\0');
    return at < 0 ? bytes.size() : at;
  }
  for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
    if (bytes[i] == 0 && bytes[i + 1] == 0) return i;
  return bytes.size();
}

QString DecodeUtf16(QByteArrayView bytes, bool bigEndian) {
  bytes = bytes.first(TerminatorAt(bytes, true));
  QString text(bytes.size() / 2, Qt::Uninitialized);
  for (qsizetype i = 0; i < text.size(); ++i) {
    const uchar* pair = reinterpret_cast<const uchar*>(bytes.data()) + 2 * i;
    text[i] = QChar(bigEndian ? qFromBigEndian<quint16>(pair) : qFromLittleEndian<quint16>(pair));
  }
  return text;
}

// UTF-16 after its byte-order mark; nothing when there is no mark.
std::optional<QString> DecodeMarkedUtf16(QByteArrayView bytes) {
  if (bytes.startsWith("\xFF\xFE")) return DecodeUtf16(bytes.sliced(2), false);
  // A big-endian text is as valid as a little-endian one: read it the same way.
  if (bytes.startsWith("\xFE\xFF")) return DecodeUtf16(bytes.sliced(2), true);
  return std::nullopt;
}

}  // namespace

QString DecodeTagText(QByteArrayView bytes) { return DecodeTagText(bytes, TagTextEncoding::Ansi); }

QString DecodeTagText(QByteArrayView bytes, TagTextEncoding encoding) {
  switch (encoding) {
    case TagTextEncoding::Ansi:
      if (std::optional<QString> text = DecodeMarkedUtf16(bytes)) return *text;
      return DecodeCp932(bytes.first(TerminatorAt(bytes, false)));
    case TagTextEncoding::Utf16:
      if (std::optional<QString> text = DecodeMarkedUtf16(bytes)) return *text;
      return DecodeUtf16(bytes, false);
    case TagTextEncoding::Utf16Be: return DecodeUtf16(bytes, true);
    case TagTextEncoding::Utf8: return QString::fromUtf8(bytes.first(TerminatorAt(bytes, false)));
  }
  return {};
}

qsizetype TerminatedTagTextLength(QByteArrayView bytes, TagTextEncoding encoding) {
  const bool utf16 = IsUtf16(encoding);
  const qsizetype at = TerminatorAt(bytes, utf16);
  return at == bytes.size() ? at : at + (utf16 ? 2 : 1);
}

QString TrimTagText(QStringView text) {
  while (!text.isEmpty() && IsPadding(text.front())) text = text.sliced(1);
  return TrimTagTextEnd(text);
}

QString TrimTagTextEnd(QStringView text) {
  while (!text.isEmpty() && IsPadding(text.back())) text.chop(1);
  return text.toString();
}

}  // namespace lorvo
