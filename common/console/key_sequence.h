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

// What a key wait outside the picture (getKey) gives for a key whose first byte is `first`,
// its rest read as swallowRestOfKey does: the byte itself; 0 for an arrow or function key,
// which is a key but no character; Escape for Escape alone and for Alt with a key. So an
// arrow at a step wait is a key that goes on, not the Escape that leaves, as on Windows.
int keyOfWait(unsigned char first, byteReader readByteWithin);

} // namespace console
