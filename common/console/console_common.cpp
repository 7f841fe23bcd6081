// The parts of the console layer that are the same on every platform.
#include "common/console/console.h"
#include "common/console/screen.h"
#include "console_settings.h"
#include "key_sequence.h"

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

namespace {

// The arrow key of the last byte of ESC [ A or ESC O A and their kin; noKey for any other.
int arrowOf(unsigned char final) {
    switch (final) {
    case 'A':
        return upKey;
    case 'B':
        return downKey;
    case 'C':
        return rightKey;
    case 'D':
        return leftKey;
    default:
        return noKey;
    }
}

constexpr int sequenceGapMs = 30;

// The bytes after the first of a letter outside ASCII.
void swallowContinuation(unsigned char first, byteReader readByteWithin) {
    int continuationBytes = first >= 0xF0 ? 3 : first >= 0xE0 ? 2 : first >= 0xC0 ? 1 : 0;
    unsigned char byte = 0;
    while (continuationBytes-- > 0 && readByteWithin(sequenceGapMs, byte)) {
    }
}

// The rest of a key that began with Escape and then `second`; gives the arrow it was, else
// noKey.
int restAfterEscape(unsigned char second, byteReader readByteWithin) {
    unsigned char byte = second;
    if (byte == 'O') {
        // ESC O and one letter: the arrows of a terminal in its application mode.
        return readByteWithin(sequenceGapMs, byte) ? arrowOf(byte) : noKey;
    }
    if (byte == '[') {
        // Parameter and intermediate bytes (0x20-0x3F), then one final byte; the Linux
        // console sends its F1 to F5 as ESC [ [ and a letter. Only a plain arrow has no
        // parameters: with them it is an arrow with Shift or Ctrl, which is no arrow here.
        bool firstOfSequence = true;
        while (readByteWithin(sequenceGapMs, byte)) {
            if ((byte < 0x20 || byte > 0x3F) && !(firstOfSequence && byte == '[')) {
                return firstOfSequence ? arrowOf(byte) : noKey;
            }
            firstOfSequence = false;
        }
        return noKey;
    }
    // Escape and one more key, as Alt with that key sends it.
    swallowContinuation(byte, readByteWithin);
    return noKey;
}

} // namespace

int swallowRestOfKey(unsigned char first, byteReader readByteWithin) {
    if (first == 0x1b) {
        unsigned char second = 0;
        if (!readByteWithin(sequenceGapMs, second)) {
            return noKey; // the Escape key itself
        }
        return restAfterEscape(second, readByteWithin);
    }
    swallowContinuation(first, readByteWithin);
    return noKey;
}

int keyOfWait(unsigned char first, byteReader readByteWithin) {
    if (first != 0x1b) {
        swallowContinuation(first, readByteWithin);
        return first;
    }
    unsigned char second = 0;
    if (!readByteWithin(sequenceGapMs, second)) {
        return escapeKey;
    }
    restAfterEscape(second, readByteWithin);
    return second == '[' || second == 'O' ? 0 : escapeKey;
}

} // namespace console
