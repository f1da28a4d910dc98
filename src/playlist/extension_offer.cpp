#include "playlist/extension_offer.h"

#include "core/path_rules.h"
#include "playlist/file_types.h"

namespace lorvo {
namespace {

constexpr qsizetype kMaxExtensionLength = 5;  // with its dot

const char* KindWord(FileKind kind) {
  switch (kind) {
    case FileKind::Video: return "ビデオ";
    case FileKind::Audio: return "オーディオ";
    default: return "画像";
  }
}

}  // namespace

FileKind ExtensionOffer::KindOf(const QString& fileName, bool hasVideo, bool hasDuration) const {
  if (hasVideo && (!hasDuration || types_.IsImageFile(fileName))) return FileKind::Image;
  return hasVideo ? FileKind::Video : FileKind::Audio;
}

bool ExtensionOffer::OfferExtension(const QString& fileName, FileKind kind) {
  if (kind == FileKind::PlayList || types_.IsKnownType(fileName)) return false;
  const QString extension = FileExtension(fileName).toLower();
  if (extension.size() < 1 || extension.size() > kMaxExtensionLength) return false;
  if (FileTypes::HasExt(fileName, types_.List(kind))) return false;
  const QString text = QStringLiteral("選択されたファイルは未登録の拡張子 (") + extension.mid(1) +
                       QStringLiteral(") です。\r\n\r\n") + QString::fromUtf8(KindWord(kind)) +
                       QStringLiteral("ファイルとして再生可能ですが、この拡張子を登録しますか？");
  if (!question_.AskWarning(text)) return false;
  for (FileKind each : {FileKind::Video, FileKind::Audio, FileKind::Image, FileKind::PlayList}) {
    QStringList list = types_.List(each);
    list.removeIf([&](const QString& item) { return ExtensionKey(item) == ExtensionKey(extension); });
    if (each == kind) list.append(extension);
    types_.SetList(each, list);
  }
  return true;
}

}  // namespace lorvo
