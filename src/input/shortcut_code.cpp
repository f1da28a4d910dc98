/*
 * Converts between 16-bit shortcut codes and Qt keys: the low byte picks a row of the virtual key
 * table, and the bits listed in kModifiers carry Shift, Ctrl and Alt. ShortCutText and
 * ShortCutSequence decode a code through its table row, while ShortCutOf builds one from a key
 * press, preferring the layout's key except on the keypad.
 */
#include "input/shortcut_code.h"

#include "input/virtual_key_table.h"
#include "input/virtual_keys.h"

namespace lorvo {
namespace {

struct ModifierName {
  uint16_t Bit;
  Qt::KeyboardModifier Qt;
  const char* Text;
};
constexpr ModifierName kModifiers[] = {
    {vk::Shift, Qt::ShiftModifier, "Shift+"},
    {vk::Ctrl, Qt::ControlModifier, "Ctrl+"},
    {vk::Alt, Qt::AltModifier, "Alt+"},
};

// A row's own name wins; otherwise Qt's portable text is used, with "Num " before it for keypad
// rows. Empty text makes ShortCutText fall back to the numeric form.
QString KeyName(const VirtualKeyRow& row) {
  if (row.Name) return QLatin1String(row.Name);
  const QString name = QKeySequence(row.QtKey).toString(QKeySequence::PortableText);
  if (name.isEmpty()) return {};
  return row.Keypad ? QStringLiteral("Num ") + name : name;
}

}  // namespace

QString ShortCutText(uint16_t code) {
  if (code == 0) return {};
  const VirtualKeyRow* row = RowOfVirtualKey(code & 0xFF);
  const QString key = row ? KeyName(*row) : QString();
  // The number is the whole code, modifier bits included, not just the key byte.
  if (key.isEmpty()) return QStringLiteral("KeyCode:") + QString::number(code);
  Qt::KeyboardModifiers modifiers;
  for (const ModifierName& modifier : kModifiers)
    if (code & modifier.Bit) modifiers |= modifier.Qt;
  return ModifierText(modifiers) + key;
}

QString ModifierText(Qt::KeyboardModifiers modifiers) {
  QString text;
  for (const ModifierName& modifier : kModifiers)
    if (modifiers.testFlag(modifier.Qt)) text += QLatin1String(modifier.Text);
  return text;
}

uint16_t ShortCutOf(int qtKey, Qt::KeyboardModifiers modifiers, uint8_t layoutKey) {
  const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
  const bool shift = modifiers.testFlag(Qt::ShiftModifier);
  // The keypad's first level is its navigation key; Qt knows it better.
  uint8_t key = keypad ? 0 : layoutKey;
  // The table is consulted when the layout gives no key or the key is on the keypad.
  if (key == 0) key = VirtualKeyOf(qtKey, keypad, shift);
  if (key == 0) return 0;
  uint16_t code = key;
  for (const ModifierName& modifier : kModifiers)
    if (modifiers.testFlag(modifier.Qt)) code |= modifier.Bit;
  return code;
}

QKeySequence ShortCutSequence(uint16_t code) {
  const VirtualKeyRow* row = code ? RowOfVirtualKey(code & 0xFF) : nullptr;
  if (!row) return {};
  // Keypad rows carry KeypadModifier so Qt shows the keypad key rather than the main-block key
  // with the same code.
  Qt::KeyboardModifiers modifiers = row->Keypad ? Qt::KeypadModifier : Qt::NoModifier;
  for (const ModifierName& modifier : kModifiers)
    if (code & modifier.Bit) modifiers |= modifier.Qt;
  return QKeySequence(QKeyCombination(modifiers, Qt::Key(row->QtKey)));
}

}  // namespace lorvo
