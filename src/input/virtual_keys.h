#pragma once
// Shortcut codes are stored as Windows virtual-key codes with modifier bits so
// that settings files move between systems unchanged: low byte the key,
// 0x2000 Shift, 0x4000 Ctrl, 0x8000 Alt, 0 none. Letters and digits are their
// upper-case ASCII codes ('A', '0').
#include <cstdint>

namespace lorvo::vk {

inline constexpr uint16_t Shift = 0x2000;
inline constexpr uint16_t Ctrl = 0x4000;
inline constexpr uint16_t Alt = 0x8000;

inline constexpr uint16_t Back = 0x08;
inline constexpr uint16_t Return = 0x0D;
inline constexpr uint16_t Space = 0x20;
inline constexpr uint16_t Prior = 0x21;  // Page Up
inline constexpr uint16_t Next = 0x22;   // Page Down
inline constexpr uint16_t End = 0x23;
inline constexpr uint16_t Home = 0x24;
inline constexpr uint16_t Left = 0x25;
inline constexpr uint16_t Up = 0x26;
inline constexpr uint16_t Right = 0x27;
inline constexpr uint16_t Down = 0x28;
inline constexpr uint16_t Insert = 0x2D;
inline constexpr uint16_t Delete = 0x2E;
inline constexpr uint16_t Numpad0 = 0x60;
inline constexpr uint16_t Numpad2 = 0x62;
inline constexpr uint16_t Numpad4 = 0x64;
inline constexpr uint16_t Numpad5 = 0x65;
inline constexpr uint16_t Numpad6 = 0x66;
inline constexpr uint16_t Numpad8 = 0x68;
inline constexpr uint16_t Multiply = 0x6A;  // keypad *
inline constexpr uint16_t Add = 0x6B;       // keypad +
inline constexpr uint16_t Subtract = 0x6D;  // keypad -
inline constexpr uint16_t F1 = 0x70;
inline constexpr uint16_t F2 = 0x71;
inline constexpr uint16_t F3 = 0x72;
inline constexpr uint16_t F4 = 0x73;
inline constexpr uint16_t F5 = 0x74;
inline constexpr uint16_t F8 = 0x77;
inline constexpr uint16_t F9 = 0x78;
inline constexpr uint16_t F11 = 0x7A;
inline constexpr uint16_t F12 = 0x7B;
// Punctuation keys: the printed symbol depends on the keyboard layout; the
// comments name the Japanese layout's symbol.
inline constexpr uint16_t OemComma = 0xBC;   // ,
inline constexpr uint16_t OemPeriod = 0xBE;  // .
inline constexpr uint16_t Oem2 = 0xBF;       // /
inline constexpr uint16_t Oem4 = 0xDB;       // [
inline constexpr uint16_t Oem5 = 0xDC;       // backslash (yen)
inline constexpr uint16_t Oem6 = 0xDD;       // ]
inline constexpr uint16_t Oem7 = 0xDE;       // ^

}  // namespace lorvo::vk
