#pragma once
// Shortcut codes (virtual_keys.h) to and from Qt key presses, and their text.
#include <QKeySequence>
#include <QString>
#include <Qt>
#include <cstdint>

namespace lorvo {

// "Shift", "Ctrl", "Alt" joined by "+" before the key's name; a key without a
// name shows as "KeyCode:" and the whole code in decimal; 0 is empty.
QString ShortCutText(uint16_t code);
// The key field while only modifiers are held: "Shift+Ctrl+" and so on.
QString ModifierText(Qt::KeyboardModifiers modifiers);
// The code of a key press; 0 for a modifier alone or a key without a code.
// `layoutKey` is the code the keyboard layout gives the pressed key by its
// unshifted symbol, where the layout can be read (then Shift+2 is "2" on
// every layout), else 0 and the table names the key from Qt's key alone.
uint16_t ShortCutOf(int qtKey, Qt::KeyboardModifiers modifiers, uint8_t layoutKey = 0);
// For showing the code beside a menu item; empty when Qt cannot express it.
QKeySequence ShortCutSequence(uint16_t code);

}  // namespace lorvo
