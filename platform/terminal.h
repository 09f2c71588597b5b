#pragma once
// What a command-line answer needs of a terminal: an argument shown so that it cannot
// steer the terminal, and an answer on standard output that is known to have arrived.
#include <string>
#include <string_view>

namespace platform {

// `arg` as it can be shown on one line of a terminal. Every byte that is a control
// character (C0, DEL, C1, raw or written as UTF-8) or not part of valid UTF-8 is shown
// as \xNN, so that no argument can move the cursor or start an escape sequence; valid
// UTF-8 text (a Japanese word) stays readable. An argument longer than `longest`
// bytes is cut at a character's end, with "..." and its whole length after it.
std::string ShownOnATerminal(std::string_view arg, std::size_t longest = 200);

// Writes `text` on standard output and flushes it. When it could not be written all
// (a full disk, a closed standard output, a pipe whose reader has gone), says so in
// one line on standard error, "NAME: write error: REASON", and returns false.
bool WriteAnswer(std::string_view name, std::string_view text);

}  // namespace platform
