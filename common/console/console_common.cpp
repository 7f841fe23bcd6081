// The parts of the console layer that are the same on every platform.
#include "common/console/console.h"
#include "common/console/screen.h"
#include "console_settings.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace console {

namespace {

// Console colour bits (1 blue, 2 green, 4 red) as a terminal colour index (1 red, 2 green, 4 blue).
int terminalColor(unsigned consoleColor) {
    return ((consoleColor & 1) << 2) | (consoleColor & 2) | ((consoleColor & 4) >> 2);
}

} // namespace

bool noColorRequested() {
    const char* noColor = std::getenv("NO_COLOR");
    return noColor != nullptr && noColor[0] != '\0';
}

bool colorForced() {
    const char* force = std::getenv("CLICOLOR_FORCE");
    return force != nullptr && std::strcmp(force, "0") != 0;
}

std::string colorSequence(unsigned value) {
    const unsigned a = value & 0xFF;
    if (a == normalAttribute) {
        // Back to the terminal's own colours, so a light theme stays readable.
        return "\x1b[0m";
    }
    const unsigned fg = a & 0x0F;
    const unsigned bg = a >> 4;
    char sequence[32];
    std::snprintf(sequence, sizeof sequence, "\x1b[%d;%dm", (fg & 8 ? 90 : 30) + terminalColor(fg),
                  (bg & 8 ? 100 : 40) + terminalColor(bg));
    return sequence;
}

void pauseForKey() {
    std::fputs("Druecken Sie eine beliebige Taste . . . ", stdout);
    getKey();
    std::fputs("\n", stdout);
    std::fflush(stdout);
}

int lineColumns() {
    constexpr int elsewhere = 79;
    const int window = outputOnTerminal() ? terminalSize().columns : 0;
    return window > 1 ? window - 1 : elsewhere;
}

} // namespace console
