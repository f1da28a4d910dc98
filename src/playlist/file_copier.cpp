/*
 * Copies a list of files and folders into one folder, asking before replacing and reporting
 * progress in bytes. CopyInto resets the per-run state and sums the expected bytes. It then hands
 * each source to CopyEntry, which goes on to CopyLink, CopyFolder or CopyFileContents; CopyFolder
 * recurses back into CopyEntry without following links. A false return means only that cancelled_
 * is set, and it stops the whole walk. Other failures collect in failed_ and refused_ and are
 * shown once the walk ends.
 */
#include "playlist/file_copier.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <filesystem>
#include <sys/stat.h>

#include "core/message_table.h"
#include "playlist/file_operation_ui.h"

namespace lorvo {
namespace {

// Bytes read and written per step, 1 MiB. Each chunk is one progress report, so a 5 MiB file
// reports five times.
constexpr qint64 kChunk = 1 << 20;

// Goes through QFile::encodeName so std::filesystem sees the same bytes Qt uses for the name on
// disk.
std::filesystem::path FsPath(const QString& name) { return std::filesystem::path(QFile::encodeName(name).toStdString()); }

// Whether `folder` is `source` or lies inside it (both resolved).
bool InsideOf(const QString& folder, const QString& source) {
  // canonicalFilePath resolves links and is empty for a missing path, so a missing source or
  // folder never counts as inside. With source /a/b, the folder /a/b/c matches the prefix "/a/b/",
  // while /a/bc does not, because of the added slash.
  const QString s = QFileInfo(source).canonicalFilePath();
  const QString f = QFileInfo(folder).canonicalFilePath();
  return !s.isEmpty() && !f.isEmpty() && (f == s || f.startsWith(s + u'/'));
}

// There is something at `name`, a broken link included.
bool Occupied(const QString& name) {
  // symlink_status does not follow the last link, so a link whose target is gone still reports its
  // own type. Any error counts as not occupied.
  std::error_code error;
  return std::filesystem::symlink_status(FsPath(name), error).type() != std::filesystem::file_type::not_found &&
         !error;
}

// The bytes a copy of `sources` writes: files as what they lead to, the
// contents of folders without following their links.
qint64 TotalBytes(const QStringList& sources) {
  // Used only for progress. A chosen file counts at info.size(), which follows a link, while
  // inside folders only regular non-link files count, as CopyFolder copies links as links.
  qint64 total = 0;
  std::error_code error;
  for (const QString& source : sources) {
    const QFileInfo info(source);
    if (!info.isDir()) {
      total += info.size();
      continue;
    }
    for (auto it = std::filesystem::recursive_directory_iterator(
             FsPath(source), std::filesystem::directory_options::skip_permission_denied, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
      if (it->is_regular_file(error) && !it->is_symlink(error)) total += qint64(it->file_size(error));
  }
  return total;
}

}  // namespace

// stat follows links. When either name cannot be stat'ed, as with a target not yet made, the
// answer is false, so a new target is never taken for its source.
bool SameFile(const QString& a, const QString& b) {
  struct stat sa {}, sb {};
  if (::stat(QFile::encodeName(a).constData(), &sa) != 0) return false;
  if (::stat(QFile::encodeName(b).constData(), &sb) != 0) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool FileCopier::CopyInto(const QStringList& sources, const QString& folder) {
  // Clears the previous run's state, so a Yes to all or a cancel never carries over into the next
  // copy.
  replaceAll_ = cancelled_ = false;
  failed_.clear();
  refused_.clear();
  done_ = 0;
  total_ = TotalBytes(sources);
  const QDir target(folder);
  for (const QString& source : sources) {
    const QFileInfo info(source);
    // A folder is refused when the target folder is the folder itself or lies inside it. The
    // exception is a target name that already leads to the source, which CopyEntry then skips as
    // the same file.
    if (info.isDir() && InsideOf(folder, source) && !SameFile(source, target.filePath(info.fileName()))) {
      refused_ << source;
      continue;
    }
    // The chosen files themselves are copied as what they lead to.
    if (!CopyEntry(source, target.filePath(info.fileName()), true)) break;
  }
  // A final report with done equal to total, which the progress contract asks for, even after a
  // cancel or a wrong estimate.
  ui_.Progress(total_, total_);
  if (!refused_.isEmpty())
    ui_.ShowError(WordingText(Wording::CopyIntoItselfRefused).arg(refused_.join(QStringLiteral("\r\n"))));
  if (!failed_.isEmpty())
    ui_.ShowError(WordingText(Wording::FileOperationFailed).arg(failed_.join(QStringLiteral("\r\n"))));
  // Refusals and failed files still give true; only a cancel gives false.
  return !cancelled_;
}

// Chosen sources arrive with followLink true, so a chosen link copies what it leads to. Entries
// met inside folders arrive with false and are copied as links.
bool FileCopier::CopyEntry(const QString& source, const QString& target, bool followLink) {
  const QFileInfo info(source);
  if (!followLink && info.isSymLink()) return CopyLink(source, target);
  // Copying a file onto itself would truncate it: nothing to do.
  if (SameFile(source, target)) return true;
  if (info.isDir()) return CopyFolder(source, target);
  // A declined target is skipped without being listed as failed. On Cancel, MayReplace has set
  // cancelled_, and the false stops the walk.
  if (Occupied(target) && !MayReplace(target)) return !cancelled_;
  if (!CopyFileContents(source, target) && !cancelled_) failed_ << source;
  return !cancelled_;
}

// A link or a non-folder at the target records the source as failed but returns true, so the other
// sources still copy. mkpath succeeds on an existing folder, so folders merge without a replace
// question.
bool FileCopier::CopyFolder(const QString& source, const QString& target) {
  if (QFileInfo(target).isSymLink() || (Occupied(target) && !QFileInfo(target).isDir()) ||
      !QDir().mkpath(target)) {
    failed_ << source;
    return true;
  }
  const QDir from(source);
  const QDir to(target);
  const QStringList names = from.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  for (const QString& name : names)
    if (!CopyEntry(from.filePath(name), to.filePath(name), false)) return false;
  return true;
}

// The link's stored target text is reused unchanged, so a relative link stays relative at its new
// place.
bool FileCopier::CopyLink(const QString& source, const QString& target) {
  if (Occupied(target) && !MayReplace(target)) return !cancelled_;
  std::error_code error;
  const std::filesystem::path link = std::filesystem::read_symlink(FsPath(source), error);
  // A link is put in place under a temporary name too, then renamed over.
  const QString temporary = target + QStringLiteral(".lorvo-link");
  // Each step runs only when the one before left no error.
  if (!error) std::filesystem::create_symlink(link, FsPath(temporary), error);
  if (!error) std::filesystem::rename(FsPath(temporary), FsPath(target), error);
  if (error) {
    // Removing the temporary name is best effort; its own error is discarded.
    std::error_code ignored;
    std::filesystem::remove(FsPath(temporary), ignored);
    failed_ << source;
  }
  return true;
}

bool FileCopier::CopyFileContents(const QString& source, const QString& target) {
  QFile in(source);
  if (!in.open(QIODevice::ReadOnly)) return false;
  // Written whole under a temporary name, then renamed over the target.
  QSaveFile out(target);
  // Without the direct-write fallback, QSaveFile fails instead of writing straight into the target
  // when no temporary file can be made.
  out.setDirectWriteFallback(false);
  if (!out.open(QIODevice::WriteOnly)) return false;
  QByteArray chunk;
  // A cancel leaves the target as it was: the temporary file is dropped.
  while (!(chunk = in.read(kChunk)).isEmpty())
    if (out.write(chunk) != chunk.size() || !Advance(chunk.size())) return false;
  // A read error ends the loop like end of file, so it is checked before commit. Returning here
  // leaves the temporary file uncommitted.
  if (in.error() != QFileDevice::NoError) return false;
  if (!out.commit()) return false;
  QFile::setPermissions(target, in.permissions());
  return true;
}

bool FileCopier::Advance(qint64 bytes) {
  done_ += bytes;
  // done_ is clamped because a file may have grown since TotalBytes measured it. The report must
  // not pass the total.
  if (!ui_.Progress(std::min(done_, total_), total_)) cancelled_ = true;
  return !cancelled_;
}

bool FileCopier::MayReplace(const QString& target) {
  // After Yes to all, every later existing target in this run is replaced without asking.
  if (replaceAll_) return true;
  switch (ui_.AskReplace(WordingText(Wording::ReplaceQuestion).arg(target))) {
    case ReplaceAnswer::YesToAll: replaceAll_ = true; return true;
    case ReplaceAnswer::Yes: return true;
    case ReplaceAnswer::No: return false;
    case ReplaceAnswer::Cancel: cancelled_ = true; return false;
  }
  return false;
}

}  // namespace lorvo
