// What the POSIX console layer shares with the picture's screen.
#pragma once

#include <cstddef>

namespace console {

// Writes all of the text to standard output, past interrupted and partial writes.
// Async-signal-safe.
void writeOut(const char* text, std::size_t length);

// An arrow or function key sends an escape sequence, and a letter outside ASCII several
// bytes; the rest of such a key is taken from standard input so one press leaves nothing
// behind, and no more than that, so a key typed right after it stays for the next wait.
// Gives the arrow key it was, else noKey (common/screen.h).
int swallowRestOfKey(unsigned char first);

// A pipe that ends the picture's key wait when the window changes or the program goes on
// after a stop: its read end, polled with the keyboard, or -1 when it cannot be made.
int openWakePipe();
void closeWakePipe();
// Writes a wake-up into the pipe, if there is one. Async-signal-safe.
void wakeKeyWait();
// Takes every wake-up out of the pipe; true when there was one.
bool takeWakeUps();

} // namespace console
