#include "input/xcb_keyboard_layout.h"

#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include "input/virtual_key_table.h"

namespace lorvo {
namespace {

// Keys whose unshifted symbol another key shares, told apart by their
// shifted one: the Japanese ro key types "\\" and "_", the yen key "\\" and "|".
struct SecondLevelKey {
  uint32_t First, Second;
  uint8_t Vk;
};
constexpr SecondLevelKey kSecondLevelKeys[] = {{0x5c, 0x5f, 0xE2}};

}  // namespace

XcbKeyboardLayout::XcbKeyboardLayout(const QByteArray& displayName) {
  xcb_connection_t* connection = xcb_connect(displayName.isEmpty() ? nullptr : displayName.constData(), nullptr);
  if (xcb_connection_has_error(connection)) {
    xcb_disconnect(connection);
    return;
  }
  connection_ = connection;
  symbols_ = xcb_key_symbols_alloc(connection_);
}

XcbKeyboardLayout::~XcbKeyboardLayout() {
  if (!connection_) return;
  xcb_key_symbols_free(symbols_);
  xcb_disconnect(connection_);
}

void XcbKeyboardLayout::Refresh() {
  // Every client is told of a new mapping; only that news matters here.
  bool changed = false;
  while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
    changed = changed || (event->response_type & 0x7F) == XCB_MAPPING_NOTIFY;
    std::free(event);
  }
  if (!changed) return;
  xcb_key_symbols_free(symbols_);
  symbols_ = xcb_key_symbols_alloc(connection_);
}

uint8_t XcbKeyboardLayout::UnshiftedKey(uint32_t keyCode) {
  if (!connection_ || keyCode < 8 || keyCode > 255) return 0;
  Refresh();
  const uint32_t first = xcb_key_symbols_get_keysym(symbols_, xcb_keycode_t(keyCode), 0);
  const uint32_t second = xcb_key_symbols_get_keysym(symbols_, xcb_keycode_t(keyCode), 1);
  for (const SecondLevelKey& key : kSecondLevelKeys)
    if (key.First == first && key.Second == second) return key.Vk;
  return VirtualKeyOfKeySym(first);
}

uint8_t XcbKeyboardLayout::KeyCodeOf(uint32_t keySym) const {
  if (!connection_) return 0;
  std::unique_ptr<xcb_keycode_t, decltype(&std::free)> codes(xcb_key_symbols_get_keycode(symbols_, keySym), &std::free);
  return codes ? *codes : 0;
}

}  // namespace lorvo
