#pragma once
#include <QString>

namespace lorvo {

// An exclusive advisory lock on a file (flock). The kernel drops it when the
// process ends, however it ends, so a crashed holder never blocks the next one.
class LockFile {
 public:
  explicit LockFile(QString path);
  ~LockFile();
  LockFile(const LockFile&) = delete;
  LockFile& operator=(const LockFile&) = delete;

  // Takes the lock without waiting; true when this object holds it now.
  bool TryLock();
  void Unlock();
  bool IsLocked() const { return fd_ >= 0; }
  const QString& Path() const { return path_; }

 private:
  QString path_;
  int fd_ = -1;
};

}  // namespace lorvo
