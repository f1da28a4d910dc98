#include "engine/frame_store.h"

#include <utility>

namespace lorvo {

Q_LOGGING_CATEGORY(lcDisplay, "lorvo.display", QtWarningMsg)

void FrameStore::Put(QImage frame) {
  ++delivered_;
  {
    std::lock_guard lock(mutex_);
    frame_.swap(frame);
  }
  // The replaced frame is released here, outside the lock.
  if (!pending_.exchange(true)) emit FrameArrived();
}

QImage FrameStore::Current() const {
  const bool fresh = pending_.exchange(false);
  std::lock_guard lock(mutex_);
  if (fresh && !frame_.isNull()) ++shown_;
  return frame_;
}

void FrameStore::Clear() {
  QImage old;
  {
    std::lock_guard lock(mutex_);
    frame_.swap(old);
  }
  if (const int delivered = delivered_.exchange(0))
    qCDebug(lcDisplay).nospace() << "frames shown: " << std::exchange(shown_, 0) << " of " << delivered;
  if (!pending_.exchange(true)) emit FrameArrived();
}

void FrameStore::SetTargetSize(const QSize& size) {
  {
    std::lock_guard lock(mutex_);
    if (targetSize_ == size) return;
    targetSize_ = size;
  }
  qCDebug(lcDisplay).noquote() << QStringLiteral("frames sized: %1x%2").arg(size.width()).arg(size.height());
  emit TargetSizeChanged();
}

QSize FrameStore::TargetSize() const {
  std::lock_guard lock(mutex_);
  return targetSize_;
}

}  // namespace lorvo
