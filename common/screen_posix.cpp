// The redrawn picture on a POSIX terminal: control sequences, poll and SIGWINCH.
#include "common/screen.h"
#include "common/terminal_mode.h"

#include <cerrno>
#include <csignal>
#include <cstdio>

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// Alternate screen, cursor hidden, screen empty; and back: normal colours, cursor shown,
// the screen the user had. The terminal mode writes them again after a stop and on every
// way out.
constexpr char enterText[] = "\x1b[?1049h\x1b[?25l\x1b[H\x1b[2J";
constexpr char leaveText[] = "\x1b[0m\x1b[?25h\x1b[?1049l";

volatile std::sig_atomic_t windowChanged = 0;

void noteWindowChange(int) {
    windowChanged = 1;
}

// The rest of an escape sequence or of a multi-byte letter, if it comes at once.
bool moreBytesWithin(int milliseconds) {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    return poll(&input, 1, milliseconds) == 1;
}

void dropRestOfKey(unsigned char first) {
    constexpr int sequenceGapMs = 30;
    constexpr int longestSequence = 16;
    unsigned char byte = 0;
    int left = first == 0x1b ? longestSequence : first >= 0xF0 ? 3 : first >= 0xE0 ? 2 : 1;
    while (left-- > 0 && moreBytesWithin(sequenceGapMs) && read(STDIN_FILENO, &byte, 1) == 1) {
    }
}

} // namespace

struct fullScreen::state {
    struct sigaction previousWinch;
    bool redraw = false;
};

bool onTerminal() {
    return isatty(STDIN_FILENO) == 1 && isatty(STDOUT_FILENO) == 1;
}

bool errorsOnTerminal() {
    return isatty(STDERR_FILENO) == 1;
}

windowSize terminalSize() {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) {
        return {0, 0};
    }
    return {size.ws_col, size.ws_row};
}

fullScreen::fullScreen() : state_(new state) {
    struct sigaction action {};
    action.sa_handler = noteWindowChange;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a change of the window ends the wait for a key at once.
    sigaction(SIGWINCH, &action, &state_->previousWinch);
    windowChanged = 0;
    enterTerminalMode(terminalMode::singleKey, enterText, leaveText);
}

fullScreen::~fullScreen() {
    leaveTerminalMode();
    sigaction(SIGWINCH, &state_->previousWinch, nullptr);
    delete state_;
}

void fullScreen::home() {
    std::fputs("\x1b[H", stdout);
}

void fullScreen::clear() {
    std::fputs("\x1b[0m\x1b[H\x1b[2J", stdout);
}

void fullScreen::endLine() {
    std::fputs("\x1b[K\n", stdout);
}

void fullScreen::endPicture() {
    std::fputs("\x1b[J", stdout);
    std::fflush(stdout);
}

int fullScreen::readKey(int milliseconds) {
    std::fflush(stdout);
    pollfd input{STDIN_FILENO, POLLIN, 0};
    const int ready = poll(&input, 1, milliseconds < 0 ? -1 : milliseconds);
    if (ready < 0) {
        // A signal: the window changed, or the program was continued after a stop.
        if (errno == EINTR) {
            state_->redraw = true;
        }
        return noKey;
    }
    if (ready == 0) {
        return noKey;
    }
    unsigned char key = 0;
    const ssize_t n = read(STDIN_FILENO, &key, 1);
    if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN)) {
        return endOfKeys;
    }
    if (n < 0) {
        return noKey;
    }
    if (key == 0x1b) {
        if (moreBytesWithin(30)) {
            dropRestOfKey(key);
            return noKey;
        }
        return escapeKey;
    }
    if (key >= 0xC0) {
        dropRestOfKey(key);
        return noKey;
    }
    return key == '\r' ? '\n' : key;
}

bool fullScreen::needsRedraw() {
    const bool redraw = state_->redraw || windowChanged != 0;
    state_->redraw = false;
    windowChanged = 0;
    return redraw;
}
