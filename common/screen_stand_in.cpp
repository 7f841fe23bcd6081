/*
 * Tells whether standard input and standard output are both terminals.
 */
#include "common/screen.h"

#include <unistd.h>

bool onTerminal() {
    return isatty(0) == 1 && isatty(1) == 1;
}
