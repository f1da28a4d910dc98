#pragma once
// The newest decoded frame of the widget renderer. Frames arrive on a
// streaming thread; the display widget paints the current one. A frame
// refers to the decoder's own buffer, which it keeps until released.
#include <QLoggingCategory>
#include <QObject>
#include <QSize>
#include <atomic>
#include <mutex>

#include "engine/video_frame.h"

namespace lorvo {

// Benchmarks read the display's lines: the first frame painted, the area and
// the size frames are made at, and how many frames of a track were shown of
// those delivered.
Q_DECLARE_LOGGING_CATEGORY(lcDisplay)

class FrameStore : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  void Put(VideoFrame frame);   // any thread
  VideoFrame Current() const;   // takes the pending mark
  VideoFrame Peek() const;      // leaves it: the frame is not being shown
  void Clear();             // also tells the frames shown since the last one

  // The size the display shows frames at, so the renderer scales them once,
  // before the colour conversion. Empty: the video's own size.
  void SetTargetSize(const QSize& size);  // UI thread
  QSize TargetSize() const;

 signals:
  void TargetSizeChanged();
  // At most one is pending until the frame is taken, so a slow painter is not
  // flooded with events.
  void FrameArrived();

 private:
  mutable std::mutex mutex_;
  VideoFrame frame_;
  QSize targetSize_;
  mutable std::atomic<bool> pending_{false};
  std::atomic<int> delivered_{0};
  mutable int shown_ = 0;
};

}  // namespace lorvo
