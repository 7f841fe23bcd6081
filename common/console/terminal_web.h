// What the web console layer shares with the picture's screen: the page's terminal, which
// the JavaScript half of the layer (terminal_web.js) connects to standard input and output.
#pragma once

#include <cstddef>

namespace console {

// Writes all of the text to standard output, at once.
void writeOut(const char* text, std::size_t length);

// How a wait for a key ended.
enum class keyWait { ready, timedOut, windowChanged };

// Waits at most `milliseconds` (negative: without limit) until standard input can be read:
// a key, or the end of the input. Also ends when the window changes its size. Gives the page
// the chance to deliver keys even when `milliseconds` is 0.
keyWait waitForKey(int milliseconds);

// An arrow or function key sends an escape sequence, and a letter outside ASCII several
// bytes; the rest of such a key is taken from standard input so one press leaves nothing
// behind, and no more than that, so a key typed right after it stays for the next wait.
// Gives the arrow key it was, else noKey (common/screen.h).
int swallowRestOfKey(unsigned char first);

// True when input waits that nobody has read yet: with line editing, a whole line.
bool inputWaiting();

// True when the window changed since the last call.
bool takeWakeUps();

// The page terminal's window, 0 x 0 when neither standard output nor standard error is it.
void pageWindow(int& columns, int& rows);

// Drops what was typed and not read yet.
void dropTypedInput();

} // namespace console
