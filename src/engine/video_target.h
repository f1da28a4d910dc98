#pragma once
// What the engine draws into: the display control of the main window.
#include <QColor>
#include <QRect>
#include <QSize>
#include <functional>

namespace lorvo {

class FrameStore;

class VideoTarget {
 public:
  virtual ~VideoTarget() = default;
  // Frames of the widget renderer.
  virtual FrameStore& Frames() = 0;
  // False where native windows cannot be embedded (offscreen, Wayland).
  virtual bool CanEmbedWindows() const = 0;
  // Shows the native child window for sinks that draw themselves and returns
  // its handle, or hides it and returns 0.
  virtual quintptr UseNativeWindow(bool use) = 0;
  // The native child window's size, empty while there is none.
  virtual QSize NativeWindowSize() const = 0;
  // Called each time the native child window is exposed, so that a sink
  // drawing there draws its picture again: one drawn before the window was
  // shown would otherwise stay unseen while paused. Empty: nobody asks.
  virtual void SetExposeHandler(std::function<void()> handler) = 0;
  // Where the picture goes, relative to the display; it may reach beyond
  // the display's edges. A native child window covers exactly this
  // rectangle, so a sink drawing there stretches its frame over it.
  virtual void SetDestination(const QRect& rect) = 0;
  // The colour around the picture, and the pointer over it.
  virtual void SetBorderColor(const QColor& color) = 0;
  virtual void SetCursorHidden(bool hidden) = 0;
};

}  // namespace lorvo
