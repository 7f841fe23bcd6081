#include "common/step_pause.h"

#include "common/console.h"

#include <cstdio>
#include <cstring>
#include <string>

bool stepPause() {
    static const char hint[] = "[weiter: eine Taste, q: ohne Halt]";
    std::fputs(hint, stdout);
    const int key = getKey();
    // Blanks over the hint: a carriage return works on every terminal and console.
    std::fputs(("\r" + std::string(std::strlen(hint), ' ') + "\r").c_str(), stdout);
    std::fflush(stdout);
    constexpr int escape = 27;
    return key != 'q' && key != 'Q' && key != escape && key != EOF;
}
