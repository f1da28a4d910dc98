#pragma once
// The newest decoded frame of the widget renderer. Frames arrive on a
// streaming thread; the display widget paints the current one. An image
// refers to the decoder's own buffer, which it keeps until released.
#include <QImage>
#include <QObject>
#include <QSize>
#include <atomic>
#include <mutex>

namespace lorvo {

class FrameStore : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  void Put(QImage frame);   // any thread
  QImage Current() const;   // takes the pending mark
  void Clear();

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
  QImage frame_;
  QSize targetSize_;
  mutable std::atomic<bool> pending_{false};
};

}  // namespace lorvo
