#include "input/hot_key_grabber.h"

#include <QGuiApplication>

#include "input/xcb_hot_key_grabber.h"

namespace lorvo {
namespace {

// Wayland and the offscreen platform let no program take keys from others.
class NoHotKeyGrabber : public HotKeyGrabber {
 public:
  bool Available() const override { return false; }
  bool Register(int, uint16_t) override { return false; }
  void Unregister(int) override {}
};

}  // namespace

std::unique_ptr<HotKeyGrabber> MakeHotKeyGrabber() {
  if (QGuiApplication::platformName() == QLatin1String("xcb")) {
    auto grabber = std::make_unique<XcbHotKeyGrabber>();
    if (grabber->Available()) return grabber;
  }
  return std::make_unique<NoHotKeyGrabber>();
}

}  // namespace lorvo
