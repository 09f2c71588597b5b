#pragma once
// The keys a program reads with $PfINKEY24, each a one-byte string. Printable keys are
// their code page 932 bytes (a double-byte character typed through an input method
// gives its two bytes as two keys). Keys that type no text queue a code of their own
// below the printable range, which no lesson reads as anything but "a key":
//
//   Enter, keypad Enter  13    Backspace  8     Ctrl+L  12 (clears the entry field)
//   Tab                   9    Escape    27     Delete 127
//   Right arrow          28    Left      29     Up      30    Down 31
//   F1 - F7            1 - 7   F8 - F12  14 - 18
//
// Modifier keys alone queue nothing.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

namespace keys {
inline constexpr char kEnter = 13;
inline constexpr char kBackspace = 8;
inline constexpr char kClearEntry = 12;
inline constexpr char kTab = 9;
inline constexpr char kEscape = 27;
inline constexpr char kDelete = 127;
inline constexpr char kRight = 28;
inline constexpr char kLeft = 29;
inline constexpr char kUp = 30;
inline constexpr char kDown = 31;
// Function key n (1-12).
inline constexpr char FunctionKey(int n) { return static_cast<char>(n <= 7 ? n : n + 6); }
}  // namespace keys

// The keys that typed text (UTF-8, as text input or a script gives it) makes: the
// full-width digits and "／－．" of an input method count as their ASCII keys, then
// every code page 932 byte is one key. Characters code page 932 lacks are dropped.
std::vector<std::string> KeysFromText(std::string_view utf8);

}  // namespace platform
