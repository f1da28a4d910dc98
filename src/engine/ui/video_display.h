#pragma once
// The display of the widget renderer: paints the newest frame into the
// destination rectangle and the border colour around it. A frame at the size
// shown is converted straight into the window's back buffer, in one pass. Sinks that draw
// themselves get a native child window of it instead.
#include <QColor>
#include <QImage>
#include <QRect>
#include <QWidget>

#include "engine/frame_store.h"
#include "engine/video_frame.h"
#include "engine/video_target.h"

namespace lorvo {

// The largest rectangle of the video's shape centred in area.
QRect FittedRect(const QSize& video, const QRect& area);

class VideoDisplay : public QWidget, public VideoTarget {
  Q_OBJECT

 public:
  explicit VideoDisplay(QWidget* parent = nullptr);

  FrameStore& Frames() override { return frames_; }
  bool CanEmbedWindows() const override;
  quintptr UseNativeWindow(bool use) override;
  QSize NativeWindowSize() const override;
  void SetExposeHandler(std::function<void()> handler) override { exposed_ = std::move(handler); }
  void SetBorderColor(const QColor& color) override;
  void SetCursorHidden(bool hidden) override;
  // Where the video goes; an empty rectangle fits it to the widget.
  void SetDestination(const QRect& rect) override;
  QRect VideoRect() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool PaintIntoWindow(QPainter& painter, const QRegion& region, const QRect& video);
  void PlaceNativeChild();

  FrameStore frames_;
  FrameConverter converter_;
  QColor border_ = Qt::black;
  QRect destination_;
  VideoFrame current_;
  QImage converted_;  // the current frame, where it cannot be written into the window
  bool firstFramePainted_ = false;  // of the frames since the display was last empty
  QWidget* nativeChild_ = nullptr;
  std::function<void()> exposed_;
};

}  // namespace lorvo
