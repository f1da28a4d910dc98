/*
 * Walks a folder tree with POSIX calls and appends accepted files to the caller's list. Accepts
 * admits only extensions in extensions_, so SetScanExtensions must run before a scan; hidden
 * entries follow includeHidden_. ScanFolder packs the exclude items, the set of visited folders
 * and the target into one Scan. That Scan is passed down ScanLevel's recursion, which keeps to
 * FindLevel.
 */
#include "playlist/folder_scanner.h"

#include <QFile>
#include <QFileInfo>
#include <dirent.h>
#include <memory>
#include <sys/stat.h>

#include "core/path_rules.h"
#include "playlist/file_types.h"
#include "playlist/track_text.h"

namespace lorvo {
namespace {

QStringList FilterItems(const QString& filter) {
  QStringList items = SplitTrackItems(filter);
  // An empty item ("") names nothing; as a substring it would exclude every file.
  items.removeAll(QString());
  return items;
}

struct DirCloser {
  void operator()(DIR* dir) const { closedir(dir); }
};

}  // namespace

bool FolderScanner::IncludeHiddenFor(const QString& firstItem) {
  // Only the file part of the item is looked at.
  const QString path = TrackFileName(firstItem);
  if (IsInternetAddress(path) || !QFileInfo::exists(path)) return true;
  return FileNamePart(WithoutTrailingDelimiter(path)).startsWith(u'.');
}

void FolderScanner::SetScanExtensions(const QStringList& extensions) {
  extensions_.clear();
  // Stored as keys, so Accepts compares without case or a leading dot.
  for (const QString& extension : extensions) extensions_.insert(ExtensionKey(extension));
}

bool FolderScanner::Excluded(const QString& name, const QStringList& filters) {
  // A filter without wildcards or sets matches as a mask only where it also occurs.
  for (const QString& item : filters)
    if (name.contains(item, Qt::CaseInsensitive) ||
        ((HasWildcard(item) || item.contains(u'[')) && MatchesMask(name, item)))
      return true;
  return false;
}

bool FolderScanner::IsExcluded(const QString& name) const { return Excluded(name, FilterItems(settings_.ExcludeFilter)); }

bool FolderScanner::Accepts(const QString& name, const QStringList& filters) const {
  return extensions_.contains(ExtensionKey(FileExtension(name))) && !Excluded(name, filters);
}

bool FolderScanner::ScanFolder(const QString& folder, QStringList& target) const {
  // True only when this call added files; names already in target do not count.
  const qsizetype before = target.size();
  Scan scan{FilterItems(settings_.ExcludeFilter), {}, target};
  ScanLevel(WithTrailingDelimiter(folder), 0, scan);
  return target.size() > before;
}

void FolderScanner::ScanLevel(const QString& folder, int depth, Scan& scan) const {
  const QByteArray encoded = QFile::encodeName(folder);
  struct stat info;
  // stat follows links, so a link to a folder is scanned as that folder.
  if (stat(encoded.constData(), &info) != 0 || !S_ISDIR(info.st_mode)) return;
  // A symbolic link back up the tree would otherwise be followed forever.
  if (!scan.visited.insert({info.st_dev, info.st_ino}).second) return;
  std::unique_ptr<DIR, DirCloser> dir(opendir(encoded.constData()));
  if (!dir) return;
  // With FindLevel 3, depths 0 to 2 descend, so files three levels below the start are collected
  // but none deeper. 0 keeps to the start folder.
  const bool descend = settings_.FindLevel < 0 || depth < settings_.FindLevel;
  while (const dirent* entry = readdir(dir.get())) {
    const char* raw = entry->d_name;
    // Skips "." and "..", judged by their raw bytes.
    if (raw[0] == '.' && (raw[1] == 0 || (raw[1] == '.' && raw[2] == 0))) continue;
    if (raw[0] == '.' && !includeHidden_) continue;
    const QString name = QFile::decodeName(raw);
    const QString path = folder + name;
    bool isFolder = entry->d_type == DT_DIR;
    bool isFile = entry->d_type == DT_REG;
    // A link, or an entry whose type the file system leaves unknown, needs stat to tell what it
    // leads to. A broken link fails stat and is passed over.
    if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
      struct stat target;
      if (stat(QFile::encodeName(path).constData(), &target) != 0) continue;
      isFolder = S_ISDIR(target.st_mode);
      isFile = S_ISREG(target.st_mode);
    }
    if (isFolder) {
      // The added slash is needed because ScanLevel joins folder and name directly.
      if (descend) ScanLevel(path + u'/', depth + 1, scan);
    } else if (isFile && Accepts(name, scan.filters)) {
      scan.target.append(path);
    }
  }
}

}  // namespace lorvo
