#pragma once
// The display server's side of global hot keys: a key combination grabbed
// under an identifier, reported whatever window has the focus.
#include <cstdint>
#include <functional>
#include <memory>

namespace lorvo {

class HotKeyGrabber {
 public:
  virtual ~HotKeyGrabber() = default;
  // False where the display server offers no grabs (Wayland, offscreen).
  virtual bool Available() const = 0;
  // False when the key has no grab or another program holds it.
  virtual bool Register(int id, uint16_t code) = 0;
  virtual void Unregister(int id) = 0;
  void SetPressedHandler(std::function<void(int id)> pressed) { pressed_ = std::move(pressed); }

 protected:
  void Pressed(int id) const {
    if (pressed_) pressed_(id);
  }

 private:
  std::function<void(int id)> pressed_;
};

// The grabber for the running display: X11 key grabs under the xcb platform,
// else one that registers nothing.
std::unique_ptr<HotKeyGrabber> MakeHotKeyGrabber();

}  // namespace lorvo
