// The redrawn picture on a POSIX terminal: control sequences, poll and SIGWINCH.
#include "common/screen.h"
#include "common/terminal_mode.h"
#include "key_rest_posix.h"

#include <cerrno>
#include <csignal>
#include <cstdio>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// Alternate screen, cursor hidden, screen empty; and back: normal colours, cursor shown,
// the screen the user had. The terminal mode writes them again after a stop and on every
// way out.
constexpr char enterText[] = "\x1b[?1049h\x1b[?25l\x1b[H\x1b[2J";
constexpr char leaveText[] = "\x1b[0m\x1b[?25h\x1b[?1049l";

// A change of the window, or a continue after a stop, writes a byte into this pipe; the key
// wait polls it with the keyboard, so a change that comes just before the wait begins ends
// it as surely as one that comes during it.
volatile std::sig_atomic_t wakeWrite = -1;
int wakeRead = -1;
struct sigaction continueBefore;

void wakeTheWait() {
    const int errnoBefore = errno;
    const int fd = wakeWrite;
    if (fd >= 0) {
        const char byte = 1;
        // A full pipe already holds a wake-up.
        (void)!write(fd, &byte, 1);
    }
    errno = errnoBefore;
}

void noteWindowChange(int) {
    wakeTheWait();
}

// The terminal layer writes the picture's mode back after a stop, which empties the screen.
void noteContinue(int signal) {
    if ((continueBefore.sa_flags & SA_SIGINFO) == 0 && continueBefore.sa_handler != SIG_DFL &&
        continueBefore.sa_handler != SIG_IGN) {
        continueBefore.sa_handler(signal);
    }
    wakeTheWait();
}

// Takes every wake-up out of the pipe; true when there was one.
bool takeWakeUps() {
    bool woken = false;
    char bytes[64];
    while (wakeRead >= 0 && read(wakeRead, bytes, sizeof bytes) > 0) {
        woken = true;
    }
    return woken;
}

void openWakePipe() {
    int ends[2];
    if (pipe(ends) != 0) {
        return;
    }
    for (int fd : ends) {
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
        fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    wakeRead = ends[0];
    wakeWrite = ends[1];
}

void closeWakePipe() {
    const int writeEnd = wakeWrite;
    wakeWrite = -1;
    if (writeEnd >= 0) {
        close(writeEnd);
    }
    if (wakeRead >= 0) {
        close(wakeRead);
        wakeRead = -1;
    }
}

// Whether more bytes come at once: then the Escape byte begins a sequence, not the Escape key.
bool moreBytesWithin(int milliseconds) {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    return poll(&input, 1, milliseconds) == 1;
}

} // namespace

struct fullScreen::state {
    struct sigaction previousWinch;
    struct sigaction previousContinue;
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
    openWakePipe();
    struct sigaction action {};
    action.sa_handler = noteWindowChange;
    sigemptyset(&action.sa_mask);
    // Writes of the picture go on after the signal; the key wait hears of it by the pipe.
    action.sa_flags = SA_RESTART;
    sigaction(SIGWINCH, &action, &state_->previousWinch);
    enterTerminalMode(terminalMode::singleKey, enterText, leaveText);
    // After the terminal layer's own handler, which it has just set.
    sigaction(SIGCONT, nullptr, &continueBefore);
    action.sa_handler = noteContinue;
    action.sa_mask = continueBefore.sa_mask;
    sigaction(SIGCONT, &action, &state_->previousContinue);
}

fullScreen::~fullScreen() {
    sigaction(SIGCONT, &state_->previousContinue, nullptr);
    leaveTerminalMode();
    sigaction(SIGWINCH, &state_->previousWinch, nullptr);
    closeWakePipe();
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
    pollfd waitFor[2] = {{STDIN_FILENO, POLLIN, 0}, {wakeRead, POLLIN, 0}};
    const int ready = poll(waitFor, wakeRead >= 0 ? 2 : 1, milliseconds < 0 ? -1 : milliseconds);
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
        if (moreBytesWithin(30)) {
            swallowRestOfKey(key);
            return noKey;
        }
        return escapeKey;
    }
    if (key >= 0xC0) {
        swallowRestOfKey(key);
        return noKey;
    }
    return key == '\r' ? '\n' : key;
}

bool fullScreen::needsRedraw() {
    const bool redraw = takeWakeUps() || state_->redraw;
    state_->redraw = false;
    return redraw;
}
