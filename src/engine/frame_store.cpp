/*
 * Hands the newest frame from the streaming thread to the painter. Put swaps a frame in under the
 * mutex and raises FrameArrived only when no earlier one is pending, Current clears that mark, and
 * Clear empties the store and logs shown against delivered counts.
 */
#include "engine/frame_store.h"

#include <utility>

namespace lorvo {

Q_LOGGING_CATEGORY(lcDisplay, "lorvo.display", QtWarningMsg)

void FrameStore::Put(VideoFrame frame) {
  ++delivered_;
  {
    std::lock_guard lock(mutex_);
    std::swap(frame_, frame);
  }
  // The replaced frame is released here, outside the lock.
  if (!pending_.exchange(true)) emit FrameArrived();
}

VideoFrame FrameStore::Current() const {
  // The mark is taken before the lock, so a frame that Put stores after this raises a new
  // FrameArrived.
  const bool fresh = pending_.exchange(false);
  std::lock_guard lock(mutex_);
  if (fresh && !frame_.IsNull()) ++shown_;
  return frame_;
}

VideoFrame FrameStore::Peek() const {
  std::lock_guard lock(mutex_);
  return frame_;
}

void FrameStore::Clear() {
  VideoFrame old;
  {
    std::lock_guard lock(mutex_);
    std::swap(frame_, old);
  }
  // Logs only when frames were delivered since the last clear, and restarts both counters at zero.
  if (const int delivered = delivered_.exchange(0))
    qCDebug(lcDisplay).nospace() << "frames shown: " << std::exchange(shown_, 0) << " of " << delivered;
  // The painter is woken to fetch the now empty frame.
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
