#include "common/schrittpause.h"

#include "common/console.h"

#include <cstdio>
#include <cstring>
#include <string>

bool schrittPause() {
    static const char hinweis[] = "[weiter: eine Taste, q: ohne Halt]";
    std::fputs(hinweis, stdout);
    const int taste = getKey();
    // Blanks over the hint: a carriage return works on every terminal and console.
    std::fputs(("\r" + std::string(std::strlen(hinweis), ' ') + "\r").c_str(), stdout);
    std::fflush(stdout);
    constexpr int escape = 27;
    return taste != 'q' && taste != 'Q' && taste != escape && taste != EOF;
}
