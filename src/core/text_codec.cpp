#include "core/text_codec.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace lorvo {
namespace {
constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";
// ICU's "windows-31j" is Microsoft's code page 932, with its NEC and IBM rows.
constexpr char kCp932Name[] = "windows-31j";
}  // namespace

QString DecodeCp932(QByteArrayView bytes) {
  QStringDecoder decoder(kCp932Name, QStringDecoder::Flag::Stateless);
  if (!decoder.isValid()) return QString::fromLatin1(bytes);
  return decoder.decode(bytes);
}

std::optional<QByteArray> EncodeCp932(QStringView text) {
  QStringEncoder encoder(kCp932Name, QStringEncoder::Flag::Stateless);
  if (!encoder.isValid()) return std::nullopt;
  QByteArray bytes = encoder.encode(text);
  if (encoder.hasError()) return std::nullopt;
  return bytes;
}

QString DecodeStoredText(QByteArrayView bytes) {
  if (bytes.startsWith(kUtf8Bom)) {
    // The mark is gone; a U+FEFF that follows it is the text's own first character.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(bytes.sliced(3));
  }
  return DecodeCp932(bytes);
}

QByteArray EncodeStoredText(QStringView text) {
  if (auto cp932 = EncodeCp932(text)) return *cp932;
  return QByteArray(kUtf8Bom) + text.toUtf8();
}

}  // namespace lorvo
