#pragma once
// Collects the files of the chosen types below a folder, in the order the
// file system lists them.
#include <QSet>
#include <QString>
#include <QStringList>
#include <set>
#include <utility>

namespace lorvo {

// The settings values a scan reads (General: FindLevel, ExcludeFilter).
struct ScanSettings {
  int FindLevel = 3;        // levels of sub-folders; 0 none, negative without limit
  QString ExcludeFilter;    // blank-separated names or masks; quoted items may hold blanks
};

class FolderScanner {
 public:
  explicit FolderScanner(const ScanSettings& settings) : settings_(settings) {}

  // Whether a scan for an open or add request includes hidden entries: as the
  // first item is hidden, and on when it cannot be looked at (missing, an address).
  static bool IncludeHiddenFor(const QString& firstItem);

  void SetScanExtensions(const QStringList& extensions);
  // Hidden entries are those whose name starts with a dot.
  void SetIncludeHidden(bool include) { includeHidden_ = include; }
  bool IncludeHidden() const { return includeHidden_; }

  // Appends the matching files below `folder`; true when any was added. A
  // folder that cannot be listed adds nothing. Folders reached again through
  // symbolic links are not scanned twice.
  bool ScanFolder(const QString& folder, QStringList& target) const;

  // A file name (without folder) is excluded when a filter item occurs in it
  // or matches it as a mask, ignoring case.
  bool IsExcluded(const QString& name) const;

 private:
  using FolderId = std::pair<unsigned long long, unsigned long long>;  // device, inode
  struct Scan {
    QStringList filters;
    std::set<FolderId> visited;
    QStringList& target;
  };
  void ScanLevel(const QString& folder, int depth, Scan& scan) const;
  bool Accepts(const QString& name, const QStringList& filters) const;
  static bool Excluded(const QString& name, const QStringList& filters);

  const ScanSettings& settings_;
  QSet<QString> extensions_;
  bool includeHidden_ = false;
};

}  // namespace lorvo
