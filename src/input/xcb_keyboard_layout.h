#pragma once
// Reads the X11 keyboard mapping so that a key is named by its unshifted
// symbol: Shift+2 is the code of "2" whether the layout types "@" (US) or a
// double quote (Japanese) for it.
#include <QByteArray>
#include <cstdint>

struct xcb_connection_t;
struct _XCBKeySymbols;

namespace lorvo {

class XcbKeyboardLayout {
 public:
  // An empty name is $DISPLAY. Without a display every key answers 0.
  explicit XcbKeyboardLayout(const QByteArray& displayName = {});
  ~XcbKeyboardLayout();
  XcbKeyboardLayout(const XcbKeyboardLayout&) = delete;
  XcbKeyboardLayout& operator=(const XcbKeyboardLayout&) = delete;

  bool Available() const { return connection_ != nullptr; }
  // The code of the key by its unshifted symbol from Qt's native scan code
  // (the X key code), or 0. The mapping is read again when the layout changed.
  uint8_t UnshiftedKey(uint32_t keyCode);
  // The X key code that types the symbol, or 0 (for tests and hot keys).
  uint8_t KeyCodeOf(uint32_t keySym) const;

 private:
  void Refresh();

  xcb_connection_t* connection_ = nullptr;
  _XCBKeySymbols* symbols_ = nullptr;
};

}  // namespace lorvo
