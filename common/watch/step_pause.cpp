#include "common/watch/step_pause.h"

#include "common/console/console.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace watch {

bool stepPause() {
    static const char hint[] = "[weiter: eine Taste, q: ohne Halt]";
    const int key = console::getKeyAfter(hint);
    // Blanks over the hint: a carriage return works on every terminal and console.
    std::fputs(("\r" + std::string(std::strlen(hint), ' ') + "\r").c_str(), stdout);
    std::fflush(stdout);
    constexpr int escape = 27;
    return key != 'q' && key != 'Q' && key != escape && key != EOF;
}

} // namespace watch
