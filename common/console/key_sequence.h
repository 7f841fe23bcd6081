// What the terminal layers of POSIX and the browser share about the bytes of one key.
#pragma once

#include "common/console/screen.h"

namespace console {

// Reads one byte if one arrives within the given time; false when none came.
using byteReader = bool (*)(int milliseconds, unsigned char& byte);

// An arrow or function key sends an escape sequence, and a letter outside ASCII several
// bytes; the rest of such a key, whose first byte was `first`, is read with `readByteWithin`
// so one press leaves nothing behind, and no more than that, so a key typed right after it
// stays for the next wait. Gives the arrow key it was (downKey and the others of
// common/console/screen.h), else noKey.
int swallowRestOfKey(unsigned char first, byteReader readByteWithin);

} // namespace console
