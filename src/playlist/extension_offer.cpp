/*
 * Decides which kind of media a played file turned out to be, from whether it had video and a
 * duration. For a file whose extension no list knows, it asks whether to register the extension
 * under that kind, and on Yes moves the extension out of every other list.
 */
#include "playlist/extension_offer.h"

#include "core/message_table.h"
#include "core/path_rules.h"
#include "playlist/file_types.h"

namespace lorvo {
namespace {

constexpr qsizetype kMaxExtensionLength = 5;  // with its dot

Wording KindWord(FileKind kind) {
  switch (kind) {
    case FileKind::Video: return Wording::VideoKind;
    case FileKind::Audio: return Wording::AudioKind;
    default: return Wording::ImageKind;
  }
}

}  // namespace

FileKind ExtensionOffer::KindOf(const QString& fileName, bool hasVideo, bool hasDuration) const {
  // Video without a duration counts as a still image, and so does video whose file has an image
  // extension; for example, a file with video and a duration and no image extension is Video.
  if (hasVideo && (!hasDuration || types_.IsImageFile(fileName))) return FileKind::Image;
  return hasVideo ? FileKind::Video : FileKind::Audio;
}

bool ExtensionOffer::OfferExtension(const QString& fileName, FileKind kind) {
  // Play lists, and files whose type is already known, are never asked about.
  if (kind == FileKind::PlayList || types_.IsKnownType(fileName)) return false;
  const QString extension = FileExtension(fileName).toLower();
  // The extension includes its dot, so an empty one, or one such as ".abcdef" longer than five
  // characters, gets no question.
  if (extension.size() < 1 || extension.size() > kMaxExtensionLength) return false;
  if (FileTypes::HasExt(fileName, types_.List(kind))) return false;
  const QString text =
      WordingText(Wording::UnknownExtensionQuestion).arg(extension.mid(1), WordingText(KindWord(kind)));
  if (!question_.AskWarning(text)) return false;
  for (FileKind each : {FileKind::Video, FileKind::Audio, FileKind::Image, FileKind::PlayList}) {
    QStringList list = types_.List(each);
    // The extension is removed from every list by its ExtensionKey and then appended only to its
    // own kind's list, so it ends up in exactly one list.
    list.removeIf([&](const QString& item) { return ExtensionKey(item) == ExtensionKey(extension); });
    if (each == kind) list.append(extension);
    types_.SetList(each, list);
  }
  return true;
}

}  // namespace lorvo
