#pragma once
// The one map between stored Windows virtual-key codes and Qt keys (and the
// X11 key symbols used to grab hot keys). Punctuation keys are matched by the
// key's unshifted symbol on US and Japanese keyboards; where the two layouts
// give one symbol different codes (";"), the Japanese code wins, since
// settings files come from Japanese systems.
#include <Qt>
#include <cstdint>
#include <span>

namespace lorvo {

struct VirtualKeyRow {
  uint8_t Vk;
  int QtKey;            // Qt::Key
  bool Keypad = false;  // Qt reports the key with Qt::KeypadModifier
  uint32_t KeySym = 0;  // X11 key symbol of the unshifted key, 0 none
  // A symbol typed with Shift on this key: matched only while Shift is held,
  // never the key's own name.
  bool Shifted = false;
  const char* Name = nullptr;  // where Qt has no name for the key
};

std::span<const VirtualKeyRow> VirtualKeyTable();

// The key's row for showing or grabbing it (the first in the table), or null.
const VirtualKeyRow* RowOfVirtualKey(uint8_t vk);
// 0 when Qt's key has no code. A keypad key without a keypad row (keypad
// arrows with Num Lock off, keypad Enter) is its main-block key.
uint8_t VirtualKeyOf(int qtKey, bool keypad, bool shiftHeld = false);
uint8_t VirtualKeyOfKeySym(uint32_t keySym);

}  // namespace lorvo
