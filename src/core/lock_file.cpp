/*
 * Holds an exclusive, non-blocking flock on a file it opens or creates with owner-only
 * permissions, and keeps the descriptor open for as long as the lock is held.
 */
#include "core/lock_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QFile>

namespace lorvo {

LockFile::LockFile(QString path) : path_(std::move(path)) {}

LockFile::~LockFile() { Unlock(); }

bool LockFile::TryLock() {
  if (fd_ >= 0) return true;
  const QByteArray name = QFile::encodeName(path_);
  const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  // On failure the descriptor is closed, so a failed TryLock leaves nothing open.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return false;
  }
  fd_ = fd;
  return true;
}

void LockFile::Unlock() {
  if (fd_ < 0) return;
  ::flock(fd_, LOCK_UN);
  ::close(fd_);
  fd_ = -1;
}

}  // namespace lorvo
