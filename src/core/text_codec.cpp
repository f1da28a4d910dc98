#include "core/text_codec.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace lorvo {
namespace {
constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";
// ICU's "windows-31j" is Microsoft's code page 932, with its NEC and IBM rows.
constexpr char kCp932Name[] = "windows-31j";

bool IsAscii(QByteArrayView bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// UTF-8, keeping a U+FEFF at the start as the text's own first character.
QStringDecoder Utf8Decoder() {
  return QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
}

// Bytes without the mark that read as UTF-8.
bool ReadsAsUtf8(QByteArrayView bytes) {
  if (IsAscii(bytes)) return false;
  QStringDecoder utf8 = Utf8Decoder();
  const QString text = utf8.decode(bytes);  // decoding happens on conversion
  return !utf8.hasError();
}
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

StoredText ReadStoredText(QByteArrayView bytes) {
  const bool marked = bytes.startsWith(kUtf8Bom);
  if (marked || !IsAscii(bytes)) {
    QStringDecoder utf8 = Utf8Decoder();
    QString text = utf8.decode(marked ? bytes.sliced(3) : bytes);
    if (marked || !utf8.hasError()) return {std::move(text), true, !utf8.hasError()};
  }
  QStringDecoder cp932(kCp932Name, QStringDecoder::Flag::Stateless);
  if (!cp932.isValid()) return {QString::fromLatin1(bytes), false, true};
  // ICU turns a byte that is no character into U+001A and says so.
  QString text = cp932.decode(bytes);
  return {std::move(text), false, !cp932.hasError()};
}

QString DecodeStoredText(QByteArrayView bytes) { return ReadStoredText(bytes).text; }

QByteArray EncodeStoredText(QStringView text) {
  // Rare code page 932 bytes are valid UTF-8 too ("ﾂ｢" is "¢"): such a text
  // is written as UTF-8 with the mark, so it reads back as written.
  const auto cp932 = EncodeCp932(text);
  if (cp932 && !ReadsAsUtf8(*cp932)) return *cp932;
  return EncodeUtf8WithMark(text);
}

QByteArray EncodeUtf8WithMark(QStringView text) { return QByteArray(kUtf8Bom) + text.toUtf8(); }

}  // namespace lorvo
