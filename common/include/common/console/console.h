// Console services shared by the programs: text colour and the wait for one key.
//
// The programs were written for a text console whose colours are set by a 16-bit
// attribute; this layer maps those attributes to the terminal at hand.
#pragma once

#include <cstdint>
#include <string>

namespace console {

// A console attribute: bits 0-3 the foreground, bits 4-7 the background, each
// made of 1 blue, 2 green, 4 red and 8 intensity.
using attribute = std::uint16_t;

// The attribute the console starts with: light grey on black.
constexpr attribute normalAttribute = 0x07;

// Sets the colour of all text written to standard output after the call.
// On a POSIX terminal it writes the colour's control sequence into standard output;
// on the Windows console it flushes standard output and sets the console's text
// attribute. Output that goes to a file or a pipe gets no colour, unless
// CLICOLOR_FORCE is set to a value other than 0: then it gets the control sequences
// on every platform. NO_COLOR set and not empty turns all colour off. Once a colour has
// gone to a terminal or console, its normal colours come back on every way the program
// ends (see common/terminal_mode.h).
void setcolor(unsigned value);

// The terminal control sequence that stands for an attribute; only the low 8 bits count.
std::string colorSequence(unsigned value);

// Waits for one key press without echo and returns its character code (0 for an arrow or
// function key, which has none; Escape for Alt with a key), or EOF when standard input has
// ended. Standard output is flushed first so that
// everything written before is visible while the program waits. On a terminal or
// console only a key pressed after the wait began counts: keys typed before, and
// whatever the press leaves unread, are dropped. When standard input is not a
// terminal or console, it reads one character of it instead.
int getKey();

// Writes the prompt, then waits as getKey does; when the program is stopped during the wait
// (Ctrl-Z) and continued, the prompt is written once more, since the shell's lines have
// pushed it away.
int getKeyAfter(const char* prompt);

// The pause at the end of a program: a prompt, one key, then a line end.
void pauseForKey();

} // namespace console
