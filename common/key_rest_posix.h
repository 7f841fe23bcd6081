// What is left of a key press on a POSIX terminal once its first byte has been read.
#pragma once

// An arrow or function key sends an escape sequence, and a letter outside ASCII several
// bytes; the rest of such a key is taken from standard input so one press leaves nothing
// behind, and no more than that, so a key typed right after it stays for the next wait.
void swallowRestOfKey(unsigned char first);
