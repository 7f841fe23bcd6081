#include "common/watch/step_pause.h"

#include "common/console/console.h"
#include "common/watch/keys.h"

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
    return key != EOF && actionOf(stepWaitKeys(), key) != keyAction::leave;
}

} // namespace watch
