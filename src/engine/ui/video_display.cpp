#include "engine/ui/video_display.h"

#include <QGuiApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QPaintEvent>

namespace lorvo {

QRect FittedRect(const QSize& video, const QRect& area) {
  if (video.isEmpty() || area.isEmpty()) return area;
  const QSize size = video.scaled(area.size(), Qt::KeepAspectRatio);
  return QRect(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2,
               size.width(), size.height());
}

VideoDisplay::VideoDisplay(QWidget* parent) : QWidget(parent) {
  // Every pixel is painted here: no background erase, so video does not flicker.
  setAttribute(Qt::WA_OpaquePaintEvent);
  connect(&frames_, &FrameStore::FrameArrived, this, [this] { update(); }, Qt::QueuedConnection);
}

void VideoDisplay::SetBorderColor(const QColor& color) {
  border_ = color;
  update();
}

void VideoDisplay::SetCursorHidden(bool hidden) {
  if (hidden)
    setCursor(Qt::BlankCursor);
  else
    unsetCursor();
}

void VideoDisplay::SetDestination(const QRect& rect) {
  destination_ = rect;
  PlaceNativeChild();
  update();
}

// The child window is the picture: the sink stretches its frame over it, and
// the display clips it. X11 sizes stop at 32767 pixels.
void VideoDisplay::PlaceNativeChild() {
  if (!nativeChild_) return;
  constexpr int kLargest = 32767;
  const QRect place = destination_.isEmpty() ? rect() : destination_;
  nativeChild_->setGeometry(QRect(place.topLeft(), place.size().boundedTo(QSize(kLargest, kLargest))));
}

QRect VideoDisplay::VideoRect() const {
  return destination_.isEmpty() ? FittedRect(current_.Size(), rect()) : destination_;
}

bool VideoDisplay::CanEmbedWindows() const { return QGuiApplication::platformName() == QLatin1String("xcb"); }

quintptr VideoDisplay::UseNativeWindow(bool use) {
  if (!use || !CanEmbedWindows()) {
    if (nativeChild_) nativeChild_->hide();
    return 0;
  }
  if (!nativeChild_) {
    // Input over the video reaches this widget: the child handles none itself.
    nativeChild_ = new QWidget(this);
    nativeChild_->setAttribute(Qt::WA_NativeWindow);
    nativeChild_->setAttribute(Qt::WA_OpaquePaintEvent);
    nativeChild_->setAttribute(Qt::WA_NoSystemBackground);
    nativeChild_->setAttribute(Qt::WA_TransparentForMouseEvents);
    PlaceNativeChild();
    nativeChild_->installEventFilter(this);
  }
  nativeChild_->show();
  return nativeChild_->winId();
}

QSize VideoDisplay::NativeWindowSize() const {
  return nativeChild_ && nativeChild_->isVisible() ? nativeChild_->size() : QSize();
}

// The child paints nothing itself; an expose asks the sink to draw again.
bool VideoDisplay::eventFilter(QObject* watched, QEvent* event) {
  if (watched == nativeChild_ && event->type() == QEvent::Paint && exposed_) exposed_();
  return QWidget::eventFilter(watched, event);
}

void VideoDisplay::resizeEvent(QResizeEvent*) {
  PlaceNativeChild();
  qCDebug(lcDisplay).noquote() << QStringLiteral("display area: %1x%2").arg(width()).arg(height());
}

void VideoDisplay::paintEvent(QPaintEvent* event) {
  current_ = frames_.Current();
  QPainter painter(this);
  const QRect video = current_.IsNull() ? QRect() : VideoRect();
  // The border around the picture only; the picture covers the rest.
  painter.setClipRegion(event->region().subtracted(video));
  painter.fillRect(event->rect(), border_);
  if (video.isEmpty()) {
    firstFramePainted_ = false;
    return;
  }
  // Benchmarks time the start to the first picture by this line.
  if (!firstFramePainted_) qCDebug(lcDisplay) << "first frame painted";
  firstFramePainted_ = true;
  // Frames come scaled to the size shown; only a frame made before a resize
  // is scaled here. A picture larger than the display (zoomed in) comes at
  // the video's own size and is scaled here, only where it is seen.
  frames_.SetTargetSize(rect().contains(video) ? video.size() : QSize());
  painter.setClipping(false);
  if (PaintIntoWindow(painter, event->region(), video)) return;
  // Otherwise through an image of the frame, reused from paint to paint (a
  // scaled screen takes this path for every frame).
  if (converted_.size() != current_.Size()) converted_ = QImage(current_.Size(), QImage::Format_RGB32);
  if (!converter_.Convert(current_, converted_, QPoint())) return;
  if (video.size() != current_.Size()) painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(video, converted_);
}

// Only when the whole picture is to be painted, so that nothing outside the
// region (another widget's pixels) is overwritten, and only into an image
// reached without scaling (not a printer, not a scaled screen).
bool VideoDisplay::PaintIntoWindow(QPainter& painter, const QRegion& region, const QRect& video) {
  if (current_.Size() != video.size() || !QRegion(video).subtracted(region).isEmpty()) return false;
  QPaintDevice* device = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
  if (!device || device->devType() != QInternal::Image || painter.deviceTransform().type() > QTransform::TxTranslate)
    return false;
  painter.beginNativePainting();
  const bool painted =
      converter_.Convert(current_, *static_cast<QImage*>(device), painter.deviceTransform().map(video.topLeft()));
  painter.endNativePainting();
  return painted;
}

}  // namespace lorvo
