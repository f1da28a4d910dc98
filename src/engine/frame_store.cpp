#include "engine/frame_store.h"

namespace lorvo {

void FrameStore::Put(QImage frame) {
  {
    std::lock_guard lock(mutex_);
    frame_.swap(frame);
  }
  // The replaced frame is released here, outside the lock.
  if (!pending_.exchange(true)) emit FrameArrived();
}

QImage FrameStore::Current() const {
  pending_ = false;
  std::lock_guard lock(mutex_);
  return frame_;
}

void FrameStore::Clear() {
  QImage old;
  {
    std::lock_guard lock(mutex_);
    frame_.swap(old);
  }
  if (!pending_.exchange(true)) emit FrameArrived();
}

void FrameStore::SetTargetSize(const QSize& size) {
  {
    std::lock_guard lock(mutex_);
    if (targetSize_ == size) return;
    targetSize_ = size;
  }
  emit TargetSizeChanged();
}

QSize FrameStore::TargetSize() const {
  std::lock_guard lock(mutex_);
  return targetSize_;
}

}  // namespace lorvo
