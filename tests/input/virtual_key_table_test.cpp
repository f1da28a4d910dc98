/*
 * Checks the tables that translate between the program's shortcut codes, Qt keys and X11 key
 * symbols. One test sends every default shortcut of the action table through ShortCutSequence and
 * back through ShortCutOf. Another walks each unshifted row of VirtualKeyTable and checks that
 * RowOfVirtualKey and VirtualKeyOf agree. Two case tables check VirtualKeyOf from a Qt key with
 * its keypad and Shift flags, and RowOfVirtualKey from a code. A last test checks
 * VirtualKeyOfKeySym and the KeySym field of rows.
 */
#include "input/virtual_key_table.h"

#include <gtest/gtest.h>

#include "input/action_table.h"
#include "input/shortcut_code.h"
#include "input/virtual_keys.h"

namespace lorvo {
namespace {

// An action whose ShortCut is zero has no default key and is skipped. Every other one must become
// a one-chord QKeySequence whose key and modifiers ShortCutOf turns back into the same code.
TEST(VirtualKeyTable, EveryDefaultShortcutOfTheCatalogueMapsToAQtKeyAndBack) {
  int checked = 0;
  for (const ActionInfo& info : ActionTable()) {
    if (info.ShortCut == 0) continue;
    const QKeySequence sequence = ShortCutSequence(info.ShortCut);
    // This is an ASSERT because reading sequence[0] needs at least one chord.
    ASSERT_EQ(sequence.count(), 1) << info.Name;
    const QKeyCombination key = sequence[0];
    EXPECT_EQ(ShortCutOf(key.key(), key.keyboardModifiers()), info.ShortCut) << info.Name;
    ++checked;
  }
  // The count pins how many actions carry a default shortcut, so adding or removing one in the
  // action table must change this number too.
  EXPECT_EQ(checked, 116);
}

TEST(VirtualKeyTable, EveryCodeNamesOneQtKeyThatMapsBack) {
  for (const VirtualKeyRow& row : VirtualKeyTable()) {
    // Only unshifted rows are required to round-trip through their code.
    if (row.Shifted) continue;
    // The row found by code may differ from the row being iterated, so the round trip goes through
    // the found row's QtKey and Keypad.
    const VirtualKeyRow* named = RowOfVirtualKey(row.Vk);
    ASSERT_NE(named, nullptr);
    // The Japanese "ro" key types the yen key's backslash; only its name is its own.
    if (row.Vk == 0xE2) continue;
    EXPECT_EQ(VirtualKeyOf(named->QtKey, named->Keypad), row.Vk) << int(row.Vk);
  }
}

// One case pairs a Qt key and its keypad and Shift state with the expected code. A Vk of zero
// means no code.
struct QtKeyCase {
  int QtKey;
  bool Keypad;
  bool Shift;
  uint8_t Vk;
};

// The keypad flag changes the answer: Key_8 gives 0x68 on the keypad but '8' otherwise. Key_yen
// and Key_Backslash both give 0xDC, and Key_MediaTogglePlayPause and Key_MediaPlay share 0xB3, so
// the map from Qt keys to codes is many to one.
TEST(VirtualKeyTable, QtKeysToCodes) {
  const QtKeyCase cases[] = {
      // Keypad: digits with Num Lock on, the navigation keys without it.
      {Qt::Key_8, true, false, 0x68},
      {Qt::Key_0, true, false, 0x60},
      {Qt::Key_8, false, false, '8'},
      {Qt::Key_Up, true, false, vk::Up},
      {Qt::Key_Enter, true, false, vk::Return},
      {Qt::Key_Asterisk, true, false, 0x6A},
      {Qt::Key_Plus, true, false, 0x6B},
      {Qt::Key_Minus, true, false, 0x6D},
      {Qt::Key_Period, true, false, 0x6E},
      {Qt::Key_Slash, true, false, 0x6F},
      // Japanese punctuation by the key's own symbol.
      {Qt::Key_Colon, false, false, 0xBA},
      {Qt::Key_Semicolon, false, false, 0xBB},
      {Qt::Key_Comma, false, false, 0xBC},
      {Qt::Key_Minus, false, false, 0xBD},
      {Qt::Key_Period, false, false, 0xBE},
      {Qt::Key_Slash, false, false, 0xBF},
      {Qt::Key_At, false, false, 0xC0},
      {Qt::Key_BracketLeft, false, false, 0xDB},
      {Qt::Key_yen, false, false, 0xDC},
      {Qt::Key_Backslash, false, false, 0xDC},
      {Qt::Key_BracketRight, false, false, 0xDD},
      {Qt::Key_AsciiCircum, false, false, 0xDE},
      // Symbols only the US layout has unshifted.
      {Qt::Key_Equal, false, false, 0xBB},
      {Qt::Key_QuoteLeft, false, false, 0xC0},
      {Qt::Key_Apostrophe, false, false, 0xDE},
      // With Shift the symbol names the key it is typed on.
      {Qt::Key_Exclam, false, true, '1'},
      {Qt::Key_At, false, true, '2'},
      {Qt::Key_Plus, false, true, 0xBB},
      {Qt::Key_Asterisk, false, true, 0xBA},
      {Qt::Key_Underscore, false, true, 0xE2},
      {Qt::Key_AsciiTilde, false, true, 0xDE},
      {Qt::Key_Bar, false, true, 0xDC},
      {Qt::Key_Question, false, true, 0xBF},
      {Qt::Key_Backtab, false, true, 0x09},
      {Qt::Key_A, false, true, 'A'},
      // Browser and media keys.
      {Qt::Key_Back, false, false, 0xA6},
      {Qt::Key_HomePage, false, false, 0xAC},
      {Qt::Key_VolumeMute, false, false, 0xAD},
      {Qt::Key_VolumeUp, false, false, 0xAF},
      {Qt::Key_MediaNext, false, false, 0xB0},
      {Qt::Key_MediaTogglePlayPause, false, false, 0xB3},
      {Qt::Key_MediaPlay, false, false, 0xB3},
      {Qt::Key_Launch1, false, false, 0xB7},
      // No code.
      {Qt::Key_Shift, false, true, 0},
      {Qt::Key_Control, false, false, 0},
      {Qt::Key_Alt, false, false, 0},
      {Qt::Key_unknown, false, false, 0},
  };
  // The failure message prints the Qt key in hex with both flags, which identifies the failing
  // case.
  for (const QtKeyCase& c : cases)
    EXPECT_EQ(VirtualKeyOf(c.QtKey, c.Keypad, c.Shift), c.Vk)
        << std::hex << c.QtKey << " keypad " << c.Keypad << " shift " << c.Shift;
}

// This checks the reverse direction, where each code must return a row whose QtKey and Keypad
// match. Both 0xDC and 0xE2 name Key_Backslash, which is why the round-trip test skips 0xE2.
TEST(VirtualKeyTable, CodesToQtKeys) {
  const QtKeyCase cases[] = {
      {Qt::Key_Space, false, false, 0x20},       {Qt::Key_PageUp, false, false, 0x21},
      {Qt::Key_0, true, false, 0x60},            {Qt::Key_9, true, false, 0x69},
      {Qt::Key_Asterisk, true, false, 0x6A},     {Qt::Key_Plus, true, false, 0x6B},
      {Qt::Key_F1, false, false, 0x70},          {Qt::Key_F24, false, false, 0x87},
      {Qt::Key_Colon, false, false, 0xBA},       {Qt::Key_Semicolon, false, false, 0xBB},
      {Qt::Key_At, false, false, 0xC0},          {Qt::Key_AsciiCircum, false, false, 0xDE},
      {Qt::Key_Backslash, false, false, 0xDC},   {Qt::Key_Backslash, false, false, 0xE2},
      {Qt::Key_Back, false, false, 0xA6},        {Qt::Key_Forward, false, false, 0xA7},
      {Qt::Key_Refresh, false, false, 0xA8},     {Qt::Key_Stop, false, false, 0xA9},
      {Qt::Key_Search, false, false, 0xAA},      {Qt::Key_Favorites, false, false, 0xAB},
      {Qt::Key_VolumeDown, false, false, 0xAE},  {Qt::Key_MediaPrevious, false, false, 0xB1},
      {Qt::Key_MediaStop, false, false, 0xB2},   {Qt::Key_MediaTogglePlayPause, false, false, 0xB3},
      {Qt::Key_LaunchMail, false, false, 0xB4},  {Qt::Key_LaunchMedia, false, false, 0xB5},
      {Qt::Key_Launch0, false, false, 0xB6},
  };
  for (const QtKeyCase& c : cases) {
    const VirtualKeyRow* row = RowOfVirtualKey(c.Vk);
    // The ASSERT stops the loop before a missing row is dereferenced.
    ASSERT_NE(row, nullptr) << int(c.Vk);
    EXPECT_EQ(row->QtKey, c.QtKey) << int(c.Vk);
    EXPECT_EQ(row->Keypad, c.Keypad) << int(c.Vk);
  }
  // Codes without a row give nullptr, not some default row.
  EXPECT_EQ(RowOfVirtualKey(0x07), nullptr);
  EXPECT_EQ(RowOfVirtualKey(0xFF), nullptr);
}

// Key symbols map to codes as on the key's first level, and a modifier symbol or zero gives 0.
// Rows carry the symbol for the opposite direction in KeySym.
TEST(VirtualKeyTable, X11KeySymbolsOfTheKeysFirstLevel) {
  EXPECT_EQ(VirtualKeyOfKeySym(0x61), 'A');  // letters are grabbed lower case
  EXPECT_EQ(VirtualKeyOfKeySym(0x32), '2');
  EXPECT_EQ(VirtualKeyOfKeySym(0xffb8), 0x68);  // KP_8
  EXPECT_EQ(VirtualKeyOfKeySym(0xff53), vk::Right);
  EXPECT_EQ(VirtualKeyOfKeySym(0x3b), 0xBB);  // semicolon: the Japanese code
  EXPECT_EQ(VirtualKeyOfKeySym(0x27), 0xDE);
  EXPECT_EQ(VirtualKeyOfKeySym(0x1008ff14), 0xB3);
  EXPECT_EQ(VirtualKeyOfKeySym(0xffe1), 0);  // Shift_L
  EXPECT_EQ(VirtualKeyOfKeySym(0), 0);
  EXPECT_EQ(RowOfVirtualKey('K')->KeySym, 0x6bu);
  EXPECT_EQ(RowOfVirtualKey(vk::F11)->KeySym, 0xffc8u);
}

}  // namespace
}  // namespace lorvo
