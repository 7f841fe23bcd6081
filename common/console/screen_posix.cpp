// The redrawn picture on a POSIX terminal: control sequences, poll and SIGWINCH.
#include "common/console/screen.h"
#include "common/console/terminal_mode.h"
#include "console_settings.h"
#include "terminal_posix.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <memory>

#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace console {

namespace {

// Alternate screen, cursor hidden, screen empty; and back: normal colours, cursor shown,
// the screen the user had. The terminal mode writes them again after a stop and on every
// way out.
constexpr char enterText[] = "\x1b[?1049h\x1b[?25l\x1b[H\x1b[2J";
constexpr char leaveText[] = "\x1b[0m\x1b[?25h\x1b[?1049l";

void noteWindowChange(int) {
    wakeKeyWait();
}

// Whether more bytes come at once: then the Escape byte begins a sequence, not the Escape key.
bool moreBytesWithin(int milliseconds) {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    return poll(&input, 1, milliseconds) == 1;
}

windowSize sizeOf(int fd) {
    winsize size{};
    if (ioctl(fd, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) {
        return {0, 0};
    }
    return {size.ws_col, size.ws_row};
}

} // namespace

struct fullScreen::state {
    struct sigaction previousWinch;
    int wake = -1;
    bool redraw = false;
    bool colors = true;
    windowSize size{0, 0};
    bool sizeKnown = false;
    // What the terminal shows now; none: unknown, the next picture is drawn whole.
    std::unique_ptr<frame> shown;
};

bool onTerminal() {
    return isatty(STDIN_FILENO) == 1 && isatty(STDOUT_FILENO) == 1;
}

bool inputOnTerminal() {
    return isatty(STDIN_FILENO) == 1;
}

bool picturesOnTerminal() {
    return onTerminal() && terminalTypeCanDraw();
}

bool errorsOnTerminal() {
    return isatty(STDERR_FILENO) == 1;
}

bool outputOnTerminal() {
    return isatty(STDOUT_FILENO) == 1;
}

bool lineTypedAhead() {
    // In line mode the terminal reports input only once a line is complete.
    pollfd input{STDIN_FILENO, POLLIN, 0};
    return isatty(STDIN_FILENO) == 1 && poll(&input, 1, 0) == 1;
}

windowSize terminalSize() {
    const windowSize output = sizeOf(STDOUT_FILENO);
    return output.columns != 0 ? output : sizeOf(STDERR_FILENO);
}

fullScreen::fullScreen() : state_(std::make_unique<state>()) {
    state_->wake = openWakePipe();
    state_->colors = !noColorRequested();
    struct sigaction action {};
    action.sa_handler = noteWindowChange;
    sigemptyset(&action.sa_mask);
    // Writes of the picture go on after the signal; the key wait hears of it by the pipe.
    action.sa_flags = SA_RESTART;
    sigaction(SIGWINCH, &action, &state_->previousWinch);
    enterTerminalMode(terminalMode::singleKey, enterText, leaveText);
}

fullScreen::~fullScreen() {
    leaveTerminalMode();
    sigaction(SIGWINCH, &state_->previousWinch, nullptr);
    closeWakePipe();
}

windowSize fullScreen::size() {
    if (!state_->sizeKnown) {
        state_->size = terminalSize();
        state_->sizeKnown = true;
    }
    return state_->size;
}

void fullScreen::show(const frame& picture) {
    std::fflush(stdout);
    const std::string text = frameText(picture, state_->shown.get(), state_->colors);
    writeOut(text.data(), text.size());
    state_->shown = std::make_unique<frame>(picture);
}

int fullScreen::readKey(int milliseconds) {
    std::fflush(stdout);
    pollfd waitFor[2] = {{STDIN_FILENO, POLLIN, 0}, {state_->wake, POLLIN, 0}};
    const int ready =
        poll(waitFor, state_->wake >= 0 ? 2 : 1, milliseconds < 0 ? -1 : milliseconds);
    // The window changed, or the program was continued after a stop (without the pipe, a
    // signal during the wait is all that tells).
    if (takeWakeUps() || (ready < 0 && errno == EINTR)) {
        state_->redraw = true;
        return noKey;
    }
    if (ready <= 0 || (waitFor[0].revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL)) == 0) {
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
        // Of the keys that send a sequence, only the arrows are keys of the picture.
        return moreBytesWithin(30) ? swallowRestOfKey(key) : escapeKey;
    }
    if (key >= 0x80) {
        swallowRestOfKey(key);
        return noKey;
    }
    return key == '\r' ? '\n' : key;
}

void fullScreen::dropTypedKeys() {
    tcflush(STDIN_FILENO, TCIFLUSH);
}

void fullScreen::redrawWhole() {
    state_->sizeKnown = false;
    state_->shown.reset();
}

bool fullScreen::needsRedraw() {
    const bool redraw = takeWakeUps() || state_->redraw;
    state_->redraw = false;
    if (redraw) {
        // The window may have another size, and the terminal shows nothing of the picture
        // after a stop.
        state_->sizeKnown = false;
        state_->shown.reset();
    }
    return redraw;
}

} // namespace console
