#pragma once
// Copies files and folders into a folder. Each file is written under a
// temporary name and renamed over its target, so a target is never left half
// written; folders are copied without following their symbolic links (a link
// is copied as a link). A target that is the source itself (same device and
// inode) is skipped, and a folder is never copied into itself.
#include <QString>
#include <QStringList>

namespace lorvo {

class FileOperationUi;

class FileCopier {
 public:
  explicit FileCopier(FileOperationUi& ui) : ui_(ui) {}

  // False when the user cancelled at a replace question or in the progress. Files that could not
  // be copied are told to the user once, at the end.
  bool CopyInto(const QStringList& sources, const QString& folder);

 private:
  bool CopyEntry(const QString& source, const QString& target, bool followLink);
  bool CopyFolder(const QString& source, const QString& target);
  bool CopyLink(const QString& source, const QString& target);
  bool CopyFileContents(const QString& source, const QString& target);
  // Counts `bytes` more as copied; false when the user cancelled.
  bool Advance(qint64 bytes);
  // Whether an existing target may be replaced; false to skip it. Sets
  // cancelled_ on Cancel.
  bool MayReplace(const QString& target);

  FileOperationUi& ui_;
  bool replaceAll_ = false;
  bool cancelled_ = false;
  qint64 done_ = 0;
  qint64 total_ = 0;
  QStringList failed_;
  QStringList refused_;
};

// Whether both names lead to the same file: device and inode, links followed.
bool SameFile(const QString& a, const QString& b);

}  // namespace lorvo
