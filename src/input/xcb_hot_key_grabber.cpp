/*
 * Grabs hot keys on the X root window through an xcb connection of its own, whose socket a
 * QSocketNotifier watches, and reports each matching press through Pressed with the id it was
 * registered under. Register turns a stored code into the X key codes that type its row's symbol
 * plus an X modifier mask, then grabs each key code under each Caps Lock and Num Lock combination;
 * one refusal undoes the whole registration. ReadEvents matches presses after masking off lock
 * bits and reloads the key symbols when the mapping changes. Without a connection Register fails
 * and Unregister finds nothing.
 */
#include "input/xcb_hot_key_grabber.h"

#include <QSocketNotifier>
#include <QTimer>
#include <cstdlib>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include "input/virtual_key_table.h"
#include "input/virtual_keys.h"

namespace lorvo {
namespace {

// The modifier bits a grab can carry; masking an event's state with them drops Caps Lock, Num Lock
// and the rest, so a press under any lock combination compares equal to the grab's modifiers.
constexpr uint16_t kHotKeyModifiers = XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1;
constexpr uint32_t kNumLockSym = 0xff7f;

// Ctrl+Alt+F5, stored as 0xC074, gives Control | Mod1, with Alt always mapped to Mod1; the key
// byte is ignored here.
uint16_t GrabModifiers(uint16_t code) {
  uint16_t modifiers = 0;
  if (code & vk::Shift) modifiers |= XCB_MOD_MASK_SHIFT;
  if (code & vk::Ctrl) modifiers |= XCB_MOD_MASK_CONTROL;
  if (code & vk::Alt) modifiers |= XCB_MOD_MASK_1;
  return modifiers;
}

}  // namespace

// Picks the root of the screen the display name selects; on any failure connection_ stays null and
// Available reports false.
XcbHotKeyGrabber::XcbHotKeyGrabber(const QByteArray& displayName) {
  int screenNumber = 0;
  xcb_connection_t* connection = xcb_connect(displayName.isEmpty() ? nullptr : displayName.constData(), &screenNumber);
  if (xcb_connection_has_error(connection)) {
    xcb_disconnect(connection);
    return;
  }
  xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(connection));
  for (int i = 0; i < screenNumber && screen.rem; ++i) xcb_screen_next(&screen);
  if (!screen.rem) {
    xcb_disconnect(connection);
    return;
  }
  connection_ = connection;
  root_ = screen.data->root;
  symbols_ = xcb_key_symbols_alloc(connection_);
  // Wakes ReadEvents whenever the connection's socket has data.
  notifier_ = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(connection_), QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { ReadEvents(); });
}

// The notifier goes first so it cannot fire for the descriptor that disconnect closes.
XcbHotKeyGrabber::~XcbHotKeyGrabber() {
  if (!connection_) return;
  notifier_.reset();
  xcb_key_symbols_free(symbols_);
  xcb_disconnect(connection_);  // the server drops the grabs with the connection
}

// The modifier bit the server maps Num Lock to, found by looking for any of its key codes in the
// eight rows of the modifier mapping; Num Lock in row 4 (Mod2) gives 1 << 4. Returns 0 when no key
// types Num Lock, no modifier holds it or the reply fails. Both lists come back malloc'd, hence
// the unique_ptrs with free.
uint16_t XcbHotKeyGrabber::NumLockMask() const {
  std::unique_ptr<xcb_keycode_t, decltype(&std::free)> numLock(xcb_key_symbols_get_keycode(symbols_, kNumLockSym),
                                                               &std::free);
  std::unique_ptr<xcb_get_modifier_mapping_reply_t, decltype(&std::free)> mapping(
      xcb_get_modifier_mapping_reply(connection_, xcb_get_modifier_mapping(connection_), nullptr), &std::free);
  if (!numLock || !mapping) return 0;
  const xcb_keycode_t* keys = xcb_get_modifier_mapping_keycodes(mapping.get());
  const int perModifier = mapping->keycodes_per_modifier;
  for (int modifier = 0; modifier < 8; ++modifier)
    for (int i = 0; i < perModifier; ++i)
      for (const xcb_keycode_t* key = numLock.get(); *key != XCB_NO_SYMBOL; ++key)
        if (keys[modifier * perModifier + i] == *key) return uint16_t(1u << modifier);
  return 0;
}

// The lock states every grab is repeated under: none and Caps Lock, plus Num Lock alone and with
// Caps Lock when Num Lock has a modifier, so two or four.
QList<uint16_t> XcbHotKeyGrabber::LockCombinations() const {
  const uint16_t numLock = NumLockMask();
  QList<uint16_t> combinations{0, XCB_MOD_MASK_LOCK};
  if (numLock) combinations << numLock << uint16_t(numLock | XCB_MOD_MASK_LOCK);
  return combinations;
}

// Fails for a missing connection, a reused id, a key byte with no row or no symbol, or a symbol no
// key types. Ctrl+A (0x4141) grabs every key code typing the lower-case symbol with Control, four
// times each when Num Lock is mapped.
bool XcbHotKeyGrabber::Register(int id, uint16_t code) {
  if (!connection_ || grabs_.contains(id)) return false;
  const VirtualKeyRow* row = RowOfVirtualKey(code & 0xFF);
  if (!row || row->KeySym == 0) return false;
  std::unique_ptr<xcb_keycode_t, decltype(&std::free)> keyCodes(xcb_key_symbols_get_keycode(symbols_, row->KeySym),
                                                                &std::free);
  if (!keyCodes || *keyCodes == XCB_NO_SYMBOL) return false;
  Grab grab{{}, GrabModifiers(code)};
  for (const xcb_keycode_t* key = keyCodes.get(); *key != XCB_NO_SYMBOL; ++key) grab.KeyCodes << *key;

  // Checked requests turn each refusal into an error returned by xcb_request_check; all requests
  // go out before any answer is awaited.
  QList<xcb_void_cookie_t> cookies;
  for (uint8_t key : grab.KeyCodes)
    for (uint16_t locks : LockCombinations())
      cookies << xcb_grab_key_checked(connection_, 1, root_, grab.Modifiers | locks, key, XCB_GRAB_MODE_ASYNC,
                                      XCB_GRAB_MODE_ASYNC);
  bool refused = false;
  for (xcb_void_cookie_t cookie : cookies)
    if (xcb_generic_error_t* error = xcb_request_check(connection_, cookie)) {
      refused = true;  // another program holds the combination
      std::free(error);
    }
  // Waiting for the answers may have queued key events without the socket
  // telling; read them on the next turn of the event loop.
  QTimer::singleShot(0, notifier_.get(), [this] { ReadEvents(); });
  // All or nothing: the combinations that did take are released again and the id is not kept.
  if (refused) {
    Ungrab(grab);
    return false;
  }
  grabs_.insert(id, grab);
  return true;
}

// An unknown id is ignored.
void XcbHotKeyGrabber::Unregister(int id) {
  const auto found = grabs_.constFind(id);
  if (found == grabs_.constEnd()) return;
  Ungrab(*found);
  grabs_.erase(found);
}

// Releases each key code under the lock combinations as read now, then flushes because no reply is
// awaited.
void XcbHotKeyGrabber::Ungrab(const Grab& grab) {
  for (uint8_t key : grab.KeyCodes)
    for (uint16_t locks : LockCombinations()) xcb_ungrab_key(connection_, key, root_, grab.Modifiers | locks);
  xcb_flush(connection_);
}

// Drains every queued event; the 0x7F mask drops the bit X sets on events that another client
// sent.
void XcbHotKeyGrabber::ReadEvents() {
  while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
    const uint8_t type = event->response_type & 0x7F;
    if (type == XCB_KEY_PRESS) {
      const auto* press = reinterpret_cast<const xcb_key_press_event_t*>(event);
      const uint16_t modifiers = press->state & kHotKeyModifiers;
      int pressed = -1;
      // Modifiers must match exactly after masking; the first grab in hash order that holds the
      // key code wins.
      for (auto grab = grabs_.cbegin(); grab != grabs_.cend() && pressed < 0; ++grab)
        if (grab->Modifiers == modifiers && grab->KeyCodes.contains(press->detail)) pressed = grab.key();
      std::free(event);
      if (pressed >= 0) Pressed(pressed);  // may unregister keys: nothing of ours is held here
      continue;
    }
    // Later Register calls look up key codes in the refreshed mapping.
    if (type == XCB_MAPPING_NOTIFY) xcb_refresh_keyboard_mapping(symbols_, reinterpret_cast<xcb_mapping_notify_event_t*>(event));
    std::free(event);
  }
}

}  // namespace lorvo
