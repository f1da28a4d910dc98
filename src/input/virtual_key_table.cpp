/*
 * Builds one ordered list of rows, each tying a Windows virtual-key code to a Qt key, a keypad
 * flag, an X11 key symbol and a shifted flag, and answers lookups in both directions by linear
 * scans over it. The generated runs of digits, letters, keypad digits and function keys come first
 * and the hand-written single keys after them, so a search that stops at the first match prefers
 * the earlier row. RowOfVirtualKey skips shifted rows, and VirtualKeyOfKeySym never matches them
 * because their symbol is 0, so only VirtualKeyOf with Shift held reaches them.
 */
#include "input/virtual_key_table.h"

#include <vector>

namespace lorvo {
namespace {

using namespace Qt;

// Keys that are not part of a run. Rows of one code: the first names it.
constexpr VirtualKeyRow kSingleKeys[] = {
    {0x03, Key_Cancel, false, 0xff69},
    {0x08, Key_Backspace, false, 0xff08},
    {0x09, Key_Tab, false, 0xff09},
    {0x09, Key_Backtab, false, 0, true},
    {0x0C, Key_Clear, false, 0xff0b},
    {0x0D, Key_Return, false, 0xff0d},
    {0x0D, Key_Enter, true, 0xff8d},
    {0x13, Key_Pause, false, 0xff13},
    {0x14, Key_CapsLock, false, 0xffe5},
    {0x15, Key_Hiragana_Katakana, false, 0xff27},
    {0x19, Key_Kanji, false, 0xff21},
    {0x1B, Key_Escape, false, 0xff1b},
    {0x1C, Key_Henkan, false, 0xff23},
    {0x1D, Key_Muhenkan, false, 0xff22},
    {0x20, Key_Space, false, 0x20},
    {0x21, Key_PageUp, false, 0xff55},
    {0x22, Key_PageDown, false, 0xff56},
    {0x23, Key_End, false, 0xff57},
    {0x24, Key_Home, false, 0xff50},
    {0x25, Key_Left, false, 0xff51},
    {0x26, Key_Up, false, 0xff52},
    {0x27, Key_Right, false, 0xff53},
    {0x28, Key_Down, false, 0xff54},
    {0x29, Key_Select, false, 0xff60},
    {0x2A, Key_Printer, false, 0},
    {0x2B, Key_Execute, false, 0xff62},
    {0x2C, Key_Print, false, 0xff61},
    {0x2D, Key_Insert, false, 0xff63},
    {0x2E, Key_Delete, false, 0xffff},
    {0x2F, Key_Help, false, 0xff6a},
    {0x5B, Key_Super_L, false, 0xffeb, false, "Left Windows"},
    {0x5C, Key_Super_R, false, 0xffec, false, "Right Windows"},
    {0x5D, Key_Menu, false, 0xff67},
    {0x5F, Key_Sleep, false, 0x1008ff2f},
    {0x6A, Key_Asterisk, true, 0xffaa},
    {0x6B, Key_Plus, true, 0xffab},
    {0x6C, Key_Comma, true, 0xffac},
    {0x6D, Key_Minus, true, 0xffad},
    {0x6E, Key_Period, true, 0xffae},
    {0x6F, Key_Slash, true, 0xffaf},
    {0x90, Key_NumLock, false, 0xff7f},
    {0x91, Key_ScrollLock, false, 0xff14},
    // Browser and media keys.
    {0xA6, Key_Back, false, 0x1008ff26},
    {0xA7, Key_Forward, false, 0x1008ff27},
    {0xA8, Key_Refresh, false, 0x1008ff29},
    {0xA9, Key_Stop, false, 0x1008ff28},
    {0xAA, Key_Search, false, 0x1008ff1b},
    {0xAB, Key_Favorites, false, 0x1008ff30},
    {0xAC, Key_HomePage, false, 0x1008ff18},
    {0xAD, Key_VolumeMute, false, 0x1008ff12},
    {0xAE, Key_VolumeDown, false, 0x1008ff11},
    {0xAF, Key_VolumeUp, false, 0x1008ff13},
    {0xB0, Key_MediaNext, false, 0x1008ff17},
    {0xB1, Key_MediaPrevious, false, 0x1008ff16},
    {0xB2, Key_MediaStop, false, 0x1008ff15},
    // The play key of Linux keyboards is the play/pause toggle.
    {0xB3, Key_MediaTogglePlayPause, false, 0x1008ff14},
    {0xB3, Key_MediaPlay, false, 0},
    {0xB4, Key_LaunchMail, false, 0x1008ff19},
    {0xB5, Key_LaunchMedia, false, 0x1008ff32},
    {0xB6, Key_Launch0, false, 0x1008ff1d},
    {0xB7, Key_Launch1, false, 0x1008ff41},
    // Punctuation by unshifted symbol: Japanese layout, then US-only symbols.
    {0xBA, Key_Colon, false, 0x3a},
    {0xBB, Key_Semicolon, false, 0x3b},
    {0xBB, Key_Equal, false, 0x3d},
    {0xBC, Key_Comma, false, 0x2c},
    {0xBD, Key_Minus, false, 0x2d},
    {0xBE, Key_Period, false, 0x2e},
    {0xBF, Key_Slash, false, 0x2f},
    {0xC0, Key_At, false, 0x40},
    {0xC0, Key_QuoteLeft, false, 0x60},
    {0xDB, Key_BracketLeft, false, 0x5b},
    {0xDC, Key_Backslash, false, 0x5c},
    {0xDC, Key_yen, false, 0xa5},
    {0xDD, Key_BracketRight, false, 0x5d},
    {0xDE, Key_AsciiCircum, false, 0x5e},
    {0xDE, Key_Apostrophe, false, 0x27},
    // The Japanese "ro" key; it types a backslash like the yen key, so only
    // its name and its grab come from here.
    {0xE2, Key_Backslash, false, 0},
    {0xE2, Key_Underscore, false, 0, true},
    {0xFA, Key_Play, false, 0},
    {0xFB, Key_Zoom, false, 0},
    // Symbols typed with Shift, by the key they are on (Japanese layout first).
    {0x31, Key_Exclam, false, 0, true},
    {0x32, Key_QuoteDbl, false, 0, true},
    {0x33, Key_NumberSign, false, 0, true},
    {0x34, Key_Dollar, false, 0, true},
    {0x35, Key_Percent, false, 0, true},
    {0x36, Key_Ampersand, false, 0, true},
    {0x37, Key_Apostrophe, false, 0, true},
    {0x38, Key_ParenLeft, false, 0, true},
    {0x39, Key_ParenRight, false, 0, true},
    {0xBA, Key_Asterisk, false, 0, true},
    {0xBB, Key_Plus, false, 0, true},
    {0xBC, Key_Less, false, 0, true},
    {0xBD, Key_Equal, false, 0, true},
    {0xBE, Key_Greater, false, 0, true},
    {0xBF, Key_Question, false, 0, true},
    {0xC0, Key_QuoteLeft, false, 0, true},
    {0xDB, Key_BraceLeft, false, 0, true},
    {0xDC, Key_Bar, false, 0, true},
    {0xDD, Key_BraceRight, false, 0, true},
    {0xDE, Key_AsciiTilde, false, 0, true},
    {0x32, Key_At, false, 0, true},
    {0x36, Key_AsciiCircum, false, 0, true},
    {0xBA, Key_Colon, false, 0, true},
    {0xBD, Key_Underscore, false, 0, true},
};

// Digits 0 to 9 become codes 0x30 to 0x39 with the same value as symbol; for i = 4 the row is code
// 0x34, Qt's Key_0 + 4 and symbol 0x34.
std::vector<VirtualKeyRow> BuildTable() {
  std::vector<VirtualKeyRow> rows;
  for (int i = 0; i < 10; ++i) rows.push_back({uint8_t(0x30 + i), Key_0 + i, false, uint32_t(0x30 + i)});
  // Letters are grabbed by their lower-case symbol, the key's first level.
  for (int i = 0; i < 26; ++i) rows.push_back({uint8_t(0x41 + i), Key_A + i, false, uint32_t(0x61 + i)});
  // Keypad digits reuse Qt's digit keys with the keypad flag set, so code 0x63 is Key_0 + 3
  // reported with Qt::KeypadModifier; Find tells them from the main-block digits only by that
  // flag.
  for (int i = 0; i < 10; ++i) rows.push_back({uint8_t(0x60 + i), Key_0 + i, true, uint32_t(0xffb0 + i)});
  // Function keys F1 to F24 take codes 0x70 to 0x87.
  for (int i = 0; i < 24; ++i) rows.push_back({uint8_t(0x70 + i), Key_F1 + i, false, uint32_t(0xffbe + i)});
  // The single keys go after the runs in their written order, which RowOfVirtualKey relies on
  // where several rows share one code.
  rows.insert(rows.end(), std::begin(kSingleKeys), std::end(kSingleKeys));
  return rows;
}

// Built on first use and kept for the program's lifetime, so the span from VirtualKeyTable and
// every row pointer handed out stay valid; C++ runs this initialisation once even when several
// threads get here.
const std::vector<VirtualKeyRow>& Table() {
  static const std::vector<VirtualKeyRow> table = BuildTable();
  return table;
}

// The first row matching all three fields exactly, or null; since the keypad flag must agree,
// Key_Minus with it set finds 0x6D and without it 0xBD.
const VirtualKeyRow* Find(int qtKey, bool keypad, bool shifted) {
  for (const VirtualKeyRow& row : Table())
    if (row.QtKey == qtKey && row.Keypad == keypad && row.Shifted == shifted) return &row;
  return nullptr;
}

}  // namespace

// The whole table in order, runs first.
std::span<const VirtualKeyRow> VirtualKeyTable() { return Table(); }

// Shifted rows never name a code: 0xBA yields Key_Colon, not the Shift row Key_Asterisk, and 0xB3
// yields the first of its rows, Key_MediaTogglePlayPause.
const VirtualKeyRow* RowOfVirtualKey(uint8_t vk) {
  for (const VirtualKeyRow& row : Table())
    if (row.Vk == vk && !row.Shifted) return &row;
  return nullptr;
}

// Three tries in order. With Shift held off the keypad a shifted row wins: Key_At with Shift gives
// 0x32, the key it is typed on, while Key_At alone gives 0xC0. Next the row with the event's own
// keypad flag, where Shift+Key_A without a shifted row reaches 0x41. Last, a keypad key with no
// keypad row falls back to the main block: keypad Key_Left gives 0x25.
uint8_t VirtualKeyOf(int qtKey, bool keypad, bool shiftHeld) {
  const VirtualKeyRow* row = nullptr;
  if (shiftHeld && !keypad) row = Find(qtKey, false, true);
  if (!row) row = Find(qtKey, keypad, false);
  if (!row && keypad) row = Find(qtKey, false, false);
  return row ? row->Vk : 0;
}

// Symbol 0 marks rows without a symbol, so without this test the first such row, Backtab's code
// 0x09, would be returned; otherwise the first row carrying the symbol wins.
uint8_t VirtualKeyOfKeySym(uint32_t keySym) {
  if (keySym == 0) return 0;
  for (const VirtualKeyRow& row : Table())
    if (row.KeySym == keySym) return row.Vk;
  return 0;
}

}  // namespace lorvo
