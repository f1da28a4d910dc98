/*
 * Stands in for the video display in tests. It keeps each border colour, cursor setting,
 * destination rectangle and expose handler it is given in public fields, so a test can read what
 * the graph sent. Window queries get fixed answers: handle 42 and a 64×48 size while the native
 * window is in use, and 0 and an empty size otherwise.
 */
#pragma once
#include "engine/frame_store.h"
#include "engine/video_target.h"

namespace lorvo::test {

// A display control that may or may not embed windows.
class FakeDisplay : public VideoTarget {
 public:
  explicit FakeDisplay(bool canEmbed) : canEmbed_(canEmbed) {}
  FrameStore& Frames() override { return frames; }
  bool CanEmbedWindows() const override { return canEmbed_; }
  quintptr UseNativeWindow(bool use) override {
    nativeShown = use;
    return use ? 42 : 0;
  }
  QSize NativeWindowSize() const override { return nativeShown ? QSize(64, 48) : QSize(); }
  void SetBorderColor(const QColor& color) override { border = color; }
  void SetCursorHidden(bool hidden) override { cursorHidden = hidden; }
  void SetDestination(const QRect& rect) override { destination = rect; }
  void SetExposeHandler(std::function<void()> handler) override { exposed = std::move(handler); }
  FrameStore frames;
  std::function<void()> exposed;
  bool nativeShown = false;
  QColor border;
  QRect destination;
  bool cursorHidden = false;

 private:
  bool canEmbed_;
};

}  // namespace lorvo::test
