// Console services on POSIX terminals: ANSI colours and a raw single-key read.
#include "common/console.h"
#include "console_settings.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {

bool colorWanted() {
    if (noColorRequested()) {
        return false;
    }
    return colorForced() || isatty(STDOUT_FILENO) == 1;
}

// ---- Raw keyboard mode --------------------------------------------------------------
// The terminal is switched to raw mode only for the duration of one key wait. The saved
// settings are put back on every way out: the normal return, exit(), and the signals
// that end a program, so the shell is never left without echo.

termios savedSettings;
volatile std::sig_atomic_t rawModeActive = 0;

constexpr int endingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
struct sigaction previousActions[sizeof endingSignals / sizeof endingSignals[0]];

void leaveRawMode() {
    if (rawModeActive) {
        tcsetattr(STDIN_FILENO, TCSANOW, &savedSettings);
        rawModeActive = 0;
    }
}

// Restores the terminal, then lets the signal do what it would have done.
void restoreAndRaise(int signal) {
    leaveRawMode();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void leaveRawModeAndSignals() {
    leaveRawMode();
    for (std::size_t i = 0; i < sizeof endingSignals / sizeof endingSignals[0]; ++i) {
        sigaction(endingSignals[i], &previousActions[i], nullptr);
    }
}

bool enterRawMode() {
    if (tcgetattr(STDIN_FILENO, &savedSettings) != 0) {
        return false;
    }
    static bool restoreRegistered = false;
    if (!restoreRegistered) {
        std::atexit(leaveRawMode);
        restoreRegistered = true;
    }

    struct sigaction action {};
    action.sa_handler = restoreAndRaise;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < sizeof endingSignals / sizeof endingSignals[0]; ++i) {
        sigaction(endingSignals[i], &action, &previousActions[i]);
    }

    termios raw = savedSettings;
    // No echo and no line editing; ISIG stays on so that Ctrl-C still ends the program.
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    // TCSANOW keeps keys typed ahead: they count as presses, as on the console.
    rawModeActive = 1;
    if (tcsetattr(STDIN_FILENO, TCSANOW, &raw) != 0) {
        leaveRawModeAndSignals();
        return false;
    }
    return true;
}

// Reads one byte if one arrives within the given time; false when none came.
bool readByteWithin(int milliseconds, unsigned char& byte) {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    if (poll(&input, 1, milliseconds) != 1) {
        return false;
    }
    return read(STDIN_FILENO, &byte, 1) == 1;
}

// An arrow or function key sends an escape sequence, and a letter outside ASCII several
// bytes; the rest of such a key is taken here so one press leaves nothing behind, and no
// more than that, so a key typed right after it stays for the next wait.
void swallowRestOfKey(unsigned char first) {
    constexpr int sequenceGapMs = 30;
    unsigned char byte = first;
    if (first == 0x1b) {
        if (!readByteWithin(sequenceGapMs, byte)) {
            return; // the Escape key itself
        }
        if (byte == 'O') {
            readByteWithin(sequenceGapMs, byte); // ESC O and one letter
            return;
        }
        if (byte == '[') {
            // Parameter and intermediate bytes (0x20-0x3F), then one final byte; the Linux
            // console sends its F1 to F5 as ESC [ [ and a letter.
            bool firstOfSequence = true;
            while (readByteWithin(sequenceGapMs, byte)) {
                if ((byte < 0x20 || byte > 0x3F) && !(firstOfSequence && byte == '[')) {
                    return;
                }
                firstOfSequence = false;
            }
            return;
        }
        // Escape and one more key, as Alt with that key sends it.
    }
    int continuationBytes = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : 0;
    while (continuationBytes-- > 0 && readByteWithin(sequenceGapMs, byte)) {
    }
}

int readKeyFromTerminal() {
    if (!enterRawMode()) {
        return std::getchar();
    }
    unsigned char key = 0;
    ssize_t n = 0;
    do {
        n = read(STDIN_FILENO, &key, 1);
    } while (n < 0 && errno == EINTR);
    if (n == 1) {
        swallowRestOfKey(key);
    }
    leaveRawModeAndSignals();
    return n == 1 ? key : EOF;
}

} // namespace

void setcolor(unsigned value) {
    if (colorWanted()) {
        // Through the same buffered stream as the text, so the two never get out of order.
        std::fputs(colorSequence(value).c_str(), stdout);
    }
}

int getKey() {
    std::fflush(stdout);
    if (isatty(STDIN_FILENO) == 1) {
        // Straight from the terminal, past whatever an earlier line left in stdin's buffer.
        return readKeyFromTerminal();
    }
    return std::getchar();
}
