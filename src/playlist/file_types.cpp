/*
 * Keeps four extension lists indexed by FileKind, starting from kDefaults. Every change goes
 * through SetList, which sorts each list and removes same-key repeats. Matching compares a file's
 * ExtensionKey (ASCII lower case, no leading dot) with each stored item, so stored items may keep
 * their own case and dot. The lists also give the extensions a folder scan collects and the open
 * dialog's filters.
 */
#include "playlist/file_types.h"

#include <algorithm>

#include "core/path_rules.h"

namespace lorvo {
namespace {

// The classic types, and the formats the engine's plugins play today.
constexpr const char* kDefaults[4] = {
    ".asf,.wm,.wmv,.avi,.mpeg,.mpg,.mpe,.m1v,.m2v,.mod,.mpv2,.mp2v,.ivf,"
    ".mp4,.m4v,.mkv,.webm,.ogv,.mov,.ts,.m2ts,.flv,.3gp",
    ".wma,.wav,.mp2,.mp3,.mpa,.mid,.midi,.rmi,.aif,.aifc,.aiff,.au,.snd,"
    ".ogg,.oga,.opus,.flac,.m4a,.aac",
    ".bmp,.jpg,.jpeg,.gif,.tga,.png,.webp",
    ".m3u,.m3u8,.pls,.asx",
};

// The order of kFilterLabels is the order the per-kind filters appear in the dialog.
struct FilterLabel {
  FileKind kind;
  const char* label;
};
constexpr FilterLabel kFilterLabels[] = {{FileKind::Video, "ビデオファイル"},
                                         {FileKind::Audio, "オーディオファイル"},
                                         {FileKind::Image, "画像ファイル"},
                                         {FileKind::PlayList, "プレイリストファイル"}};

// An item against an extension key, without building the item's key.
bool SameExtension(QStringView item, QStringView key) {
  // Applies to the item the same rule as ExtensionKey, so `key` must already be a key. For
  // example, item ".MP3" against key "mp3" matches character by character.
  if (item.startsWith(u'.')) item = item.mid(1);
  if (item.size() != key.size()) return false;
  for (qsizetype i = 0; i < item.size(); ++i) {
    const char16_t c = item[i].unicode();
    if ((c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c) != key[i].unicode()) return false;
  }
  return true;
}

// Orders by key, then by exact text. Items that differ only in case or dot thus sit side by side
// in a fixed order, which std::unique relies on.
bool LessIgnoringAsciiCase(const QString& a, const QString& b) {
  return ExtensionKey(a) < ExtensionKey(b) || (ExtensionKey(a) == ExtensionKey(b) && a < b);
}

// "*.a *.b" for a list; empty when the list is.
QString Patterns(const QStringList& list) {
  QStringList patterns;
  // Both "mp3" and ".mp3" become "*.mp3".
  for (const QString& item : list) patterns.append(QStringLiteral("*.") + (item.startsWith(u'.') ? item.mid(1) : item));
  return patterns.join(u' ');
}

}  // namespace

QString ExtensionKey(QStringView extension) {
  if (extension.startsWith(u'.')) extension = extension.mid(1);
  // Only A to Z are folded, and only one leading dot is removed, so "..x" gives ".x".
  QString key = extension.toString();
  for (QChar& c : key)
    if (c >= u'A' && c <= u'Z') c = QChar(c.unicode() + 32);
  return key;
}

FileTypes::FileTypes() {
  for (FileKind kind : {FileKind::Video, FileKind::Audio, FileKind::Image, FileKind::PlayList})
    SetList(kind, DefaultList(kind));
}

QStringList FileTypes::DefaultList(FileKind kind) {
  // FileKind values 0 to 3 index kDefaults in the same order.
  return QString::fromLatin1(kDefaults[static_cast<int>(kind)]).split(u',');
}

void FileTypes::SetList(FileKind kind, const QStringList& items) {
  QStringList list = items;
  // The first of each same-key group survives, which is the smallest exact text. Given ".mp3" and
  // ".MP3", ".MP3" stays, since 'M' sorts before 'm'.
  std::sort(list.begin(), list.end(), LessIgnoringAsciiCase);
  list.erase(std::unique(list.begin(), list.end(),
                         [](const QString& a, const QString& b) { return ExtensionKey(a) == ExtensionKey(b); }),
             list.end());
  lists_[static_cast<int>(kind)] = list;
}

QString FileTypes::ListText(FileKind kind) const { return List(kind).join(u','); }

void FileTypes::SetListText(FileKind kind, const QString& text) {
  // An empty text gives an empty list rather than one empty item.
  SetList(kind, text.isEmpty() ? QStringList() : text.split(u','));
}

bool FileTypes::HasExt(QStringView fileName, const QStringList& list) {
  const QString extension = ExtensionKey(FileExtension(fileName));
  return std::any_of(list.begin(), list.end(), [&](const QString& item) { return SameExtension(item, extension); });
}

bool FileTypes::IsMediaFile(QStringView fileName) const {
  return HasExt(fileName, List(FileKind::Video)) || HasExt(fileName, List(FileKind::Audio)) ||
         HasExt(fileName, List(FileKind::Image));
}

bool FileTypes::IsKnownType(QStringView fileName) const {
  return std::any_of(lists_.begin(), lists_.end(), [&](const QStringList& list) { return HasExt(fileName, list); });
}

QStringList FileTypes::MediaExtensions() const {
  return List(FileKind::Video) + List(FileKind::Audio) + List(FileKind::Image);
}

QStringList FileTypes::ScanExtensions(const QString& fileName) const {
  // A file of a known media kind limits the scan to that kind's list, checked in the order video,
  // audio, image. An empty name falls through to all media extensions. A name with an unknown
  // extension gets all media extensions plus its own.
  if (!fileName.isEmpty())
    for (FileKind kind : {FileKind::Video, FileKind::Audio, FileKind::Image})
      if (HasExt(fileName, List(kind))) return List(kind);
  QStringList extensions = MediaExtensions();
  if (!fileName.isEmpty()) extensions.append(FileExtension(fileName));
  return extensions;
}

QStringList FileTypes::MediaFilter() const {
  QStringList filters;
  // The all-types entry adds play list extensions and is left out when all lists are empty. Each
  // kind's entry is likewise left out when its list is empty, and the any-file entry always ends
  // the list.
  const QString all = Patterns(MediaExtensions() + List(FileKind::PlayList));
  if (!all.isEmpty()) filters.append(QStringLiteral("メディアファイル (すべての種類) (%1)").arg(all));
  for (const FilterLabel& label : kFilterLabels) {
    const QString patterns = Patterns(List(label.kind));
    if (!patterns.isEmpty()) filters.append(QStringLiteral("%1 (%2)").arg(QString::fromUtf8(label.label), patterns));
  }
  filters.append(QStringLiteral("すべてのファイル (*)"));
  return filters;
}

}  // namespace lorvo
