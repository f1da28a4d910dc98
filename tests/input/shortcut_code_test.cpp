/*
 * Checks the conversions between key presses and the 16-bit shortcut codes kept in the catalogue.
 * One conversion renders a code as display text, with or without its key; another turns a Qt key,
 * its modifiers and the layout's unshifted key into a code; a third maps a code back to a
 * QKeySequence. A code is a key value in the low byte combined with Shift, Ctrl and Alt flag bits.
 */
#include "input/shortcut_code.h"

#include <gtest/gtest.h>

#include "input/virtual_keys.h"

namespace lorvo {
namespace {

using namespace vk;

// Modifiers are always written Shift, Ctrl, Alt, whatever order they were combined in. Keypad and
// OEM keys have names of their own, two different codes can both read as a backslash, and 0 gives
// an empty string.
TEST(ShortCutText, ModifiersInOrderThenTheKeyName) {
  const std::pair<uint16_t, const char*> cases[] = {
      {Ctrl | Alt | Right, "Ctrl+Alt+Right"},
      {Shift | Alt | Right, "Shift+Alt+Right"},
      {Shift | Ctrl | Alt | 'A', "Shift+Ctrl+Alt+A"},
      {Space, "Space"},
      {Ctrl | Space, "Ctrl+Space"},
      {Next, "PgDown"},
      {Alt | F4, "Alt+F4"},
      {Add, "Num +"},
      {Numpad0, "Num 0"},
      {Multiply, "Num *"},
      {Oem4, "["},
      {Oem7, "^"},
      {Oem5, "\\"},
      {0xE2, "\\"},
      {0xBA, ":"},
      {Ctrl | '0', "Ctrl+0"},
      {0x5B, "Left Windows"},
      {0, ""},
  };
  for (const auto& [code, text] : cases) EXPECT_EQ(ShortCutText(code), QString::fromUtf8(text)) << code;
}

// The whole code, flags included, is printed in decimal: Ctrl | 0x07 is 0x4007, which is 16391,
// and Shift | Ctrl | Alt | 0xFF is 0xE0FF, which is 57599.
TEST(ShortCutText, KeysWithoutANameShowTheWholeCode) {
  EXPECT_EQ(ShortCutText(0x07), QLatin1String("KeyCode:7"));
  EXPECT_EQ(ShortCutText(Ctrl | 0x07), QLatin1String("KeyCode:16391"));
  EXPECT_EQ(ShortCutText(Shift | Ctrl | Alt | 0xFF), QLatin1String("KeyCode:57599"));
}

TEST(ShortCutText, ModifiersAloneAsTheKeyFieldShowsThem) {
  // Shift comes first even though Alt was given first, and Qt's Meta modifier is dropped. The text
  // ends in "+" so a key name can follow.
  EXPECT_EQ(ModifierText(Qt::AltModifier | Qt::ShiftModifier), QLatin1String("Shift+Alt+"));
  EXPECT_EQ(ModifierText(Qt::ControlModifier | Qt::MetaModifier), QLatin1String("Ctrl+"));
  EXPECT_EQ(ModifierText(Qt::NoModifier), QString());
}

TEST(ShortCutOf, KeyPressesToCodes) {
  struct Case {
    int Key;
    Qt::KeyboardModifiers Modifiers;
    uint8_t Unshifted;
    uint16_t Code;
  };
  // Meta never adds a bit. Keypad digits and operators become numpad codes, while a keypad arrow
  // stays an ordinary arrow. A modifier key pressed alone, or an unknown key, gives 0.
  const Case cases[] = {
      {Qt::Key_Right, Qt::ControlModifier | Qt::AltModifier, 0, Ctrl | Alt | Right},
      {Qt::Key_A, Qt::ShiftModifier | Qt::ControlModifier, 0, Shift | Ctrl | 'A'},
      {Qt::Key_Space, Qt::MetaModifier, 0, Space},  // the Windows key is no part of a code
      {Qt::Key_8, Qt::KeypadModifier, 0, Numpad8},
      {Qt::Key_Plus, Qt::KeypadModifier | Qt::ControlModifier, 0, Ctrl | Add},
      {Qt::Key_Up, Qt::KeypadModifier, 0, Up},
      // Shift+2 on a US keyboard; the layout's first level wins over the table.
      {Qt::Key_At, Qt::ShiftModifier, '2', Shift | '2'},
      {Qt::Key_At, Qt::ShiftModifier, 0, Shift | '2'},
      // Shift+2 on a Japanese keyboard.
      {Qt::Key_QuoteDbl, Qt::ShiftModifier, '2', Shift | '2'},
      {Qt::Key_Backtab, Qt::ShiftModifier, 0x09, Shift | 0x09},
      // The layout tells the Japanese ro key from the yen key; both type "\\".
      {Qt::Key_Backslash, Qt::NoModifier, 0xE2, 0xE2},
      {Qt::Key_Backslash, Qt::NoModifier, 0, 0xDC},
      // Keypad keys are Qt's: their first level is the navigation key.
      {Qt::Key_8, Qt::KeypadModifier, vk::Up, Numpad8},
      {Qt::Key_Shift, Qt::ShiftModifier, 0, 0},
      {Qt::Key_Control, Qt::ControlModifier, 0, 0},
      {Qt::Key_unknown, Qt::NoModifier, 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ShortCutOf(c.Key, c.Modifiers, c.Unshifted), c.Code) << std::hex << c.Key << " " << c.Modifiers.toInt();
}

TEST(ShortCutSequence, CarriesTheKeypadAndTheModifiers) {
  EXPECT_EQ(ShortCutSequence(Ctrl | Alt | Right), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Right));
  // Add comes back as Key_Plus with KeypadModifier, so it is not confused with the main-keyboard
  // plus.
  EXPECT_EQ(ShortCutSequence(Add), QKeySequence(QKeyCombination(Qt::KeypadModifier, Qt::Key_Plus)));
  EXPECT_TRUE(ShortCutSequence(0).isEmpty());
  // A code with no name, like one of 0, gives an empty sequence.
  EXPECT_TRUE(ShortCutSequence(0x07).isEmpty());
}

}  // namespace
}  // namespace lorvo
