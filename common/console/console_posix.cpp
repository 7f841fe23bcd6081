// Console services on POSIX terminals: ANSI colours, keyboard modes and a single-key read.
#include "common/console/console.h"
#include "common/console/terminal_mode.h"
#include "console_settings.h"
#include "ending_signals.h"
#include "key_sequence.h"
#include "terminal_posix.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace console {

namespace {

// ---- What has to be put back ---------------------------------------------------------
// Everything here is read by signal handlers, so it is plain data that is only ever
// written with the signals that read it in mind: a level is filled before `depth` counts it.

constexpr char colourReset[] = "\x1b[0m";

// A colour sequence has gone to a terminal, so the terminal's colours may be changed.
volatile std::sig_atomic_t terminalColoured = 0;
// The last colour set on a terminal was not the normal one.
volatile std::sig_atomic_t colourInForce = 0;

struct modeLevel {
    terminalMode mode;
    bool keyboard;   // the keyboard settings were changed for this level
    termios before;  // the settings the level found
    termios inForce; // the settings it made
    const char* onEnter;
    const char* onLeave;
    const char* onContinue;
};

// Deeper nesting than a key wait inside a quiet stretch inside an animation is not needed;
// further levels are counted but change nothing.
constexpr int deepestLevel = 8;
modeLevel levels[deepestLevel];
volatile std::sig_atomic_t depth = 0;

void writeText(const char* text) {
    if (text == nullptr || isatty(STDOUT_FILENO) != 1) {
        return;
    }
    writeOut(text, std::strlen(text));
}

// In the terminal's foreground group, or without a terminal at all. From the background,
// changing the terminal's settings stops the program (SIGTTOU), and the shell has them.
// Async-signal-safe.
bool ownsTerminal() {
    pid_t foreground = tcgetpgrp(STDIN_FILENO);
    if (foreground == -1) {
        foreground = tcgetpgrp(STDOUT_FILENO);
    }
    return foreground == -1 || foreground == getpgrp();
}

// The length of the line on standard error to erase on the way out.
volatile std::sig_atomic_t errorLine = 0;

void eraseErrorLine() {
    int left = errorLine;
    if (left <= 0 || isatty(STDERR_FILENO) != 1) {
        return;
    }
    static const char blanks[] = "                                                                ";
    (void)!write(STDERR_FILENO, "\r", 1);
    while (left > 0) {
        const int n =
            left < static_cast<int>(sizeof blanks - 1) ? left : static_cast<int>(sizeof blanks - 1);
        if (write(STDERR_FILENO, blanks, static_cast<std::size_t>(n)) <= 0) {
            break;
        }
        left -= n;
    }
    (void)!write(STDERR_FILENO, "\r", 1);
}

int usedLevels() {
    return depth < deepestLevel ? static_cast<int>(depth) : deepestLevel;
}

// Puts the terminal back as the program found it: the leave texts of every open mode, the
// first saved keyboard settings and, when `colours`, the normal colours. Nothing from the
// background (a program ended while stopped, or started with &): the shell has the
// terminal as it wants it. Only async-signal-safe calls.
void putTerminalBack(bool colours) {
    if (!ownsTerminal()) {
        return;
    }
    const int errnoBefore = errno;
    eraseErrorLine();
    for (int i = usedLevels() - 1; i >= 0; --i) {
        writeText(levels[i].onLeave);
    }
    for (int i = 0; i < usedLevels(); ++i) {
        if (levels[i].keyboard) {
            tcsetattr(STDIN_FILENO, TCSANOW, &levels[i].before);
            break;
        }
    }
    if (colours) {
        writeText(colourReset);
    }
    errno = errnoBefore;
}

// After a stop: the innermost mode's keyboard settings and every open mode's enter text.
void putModesBack() {
    const int errnoBefore = errno;
    for (int i = usedLevels() - 1; i >= 0; --i) {
        if (levels[i].keyboard) {
            tcsetattr(STDIN_FILENO, TCSANOW, &levels[i].inForce);
            break;
        }
    }
    for (int i = 0; i < usedLevels(); ++i) {
        writeText(levels[i].onEnter);
    }
    for (int i = 0; i < usedLevels(); ++i) {
        writeText(levels[i].onContinue);
    }
    errno = errnoBefore;
}

// ---- Signals, exit and uncaught exceptions ---------------------------------------------

// SIGPIPE too: a table whose reader has gone ends the program, and its files must be settled.
constexpr int endingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE};

// `alsoBlocked`: a signal held back while the handler runs (0: none).
void setHandler(int signal, void (*handler)(int), int alsoBlocked = 0) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    if (alsoBlocked != 0) {
        sigaddset(&action.sa_mask, alsoBlocked);
    }
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

// Settles the files, restores the terminal, then lets the signal end the program as it
// would have.
void endBySignal(int signal) {
    settleUnfinishedFiles();
    // The output may have stopped anywhere, even inside a coloured cell.
    putTerminalBack(terminalColoured != 0);
    setHandler(signal, SIG_DFL);
    // Blocked while this handler runs; it takes effect as soon as the handler returns.
    raise(signal);
}

// Ctrl-Z: the shell gets its terminal back while the program is stopped.
void stopBySignal(int) {
    const int errnoBefore = errno;
    putTerminalBack(terminalColoured != 0);
    setHandler(SIGTSTP, SIG_DFL);
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &stop, nullptr);
    raise(SIGTSTP);
    // Here the program has been continued; SIGCONT has already put the modes back.
    setHandler(SIGTSTP, stopBySignal);
    errno = errnoBefore;
}

// The picture's key wait hears of the continue by the wake pipe and draws itself again.
// Continued in the background (bg), the program stops here again (SIGTTOU), as full-screen
// programs do, until fg.
void continueBySignal(int) {
    putModesBack();
    wakeKeyWait();
}

std::terminate_handler previousTerminate = nullptr;

void terminateCleanly() {
    settleUnfinishedFiles();
    std::fflush(stdout);
    putTerminalBack(terminalColoured != 0);
    if (previousTerminate != nullptr) {
        previousTerminate();
    }
    std::abort();
}

void endNormally() {
    // Everything the program wrote comes first; a program that ends normally has left all
    // its modes and set the normal colour, so then nothing is added.
    std::fflush(stdout);
    putTerminalBack(colourInForce != 0);
    depth = 0;
    // Typed-ahead input would otherwise reach the shell as a command line.
    if (isatty(STDIN_FILENO) == 1 && ownsTerminal()) {
        tcflush(STDIN_FILENO, TCIFLUSH);
    }
}

// Installed when there is something to put back, and kept from then on.
void guardTerminal() {
    guardEndingSignals();
    struct sigaction current {};
    sigaction(SIGTSTP, nullptr, &current);
    if (current.sa_handler == SIG_DFL) {
        setHandler(SIGTSTP, stopBySignal);
    }
    setHandler(SIGCONT, continueBySignal);
    static bool registered = false;
    if (!registered) {
        registered = true;
        std::atexit(endNormally);
    }
}

} // namespace

// A signal that was ignored when the program started (nohup, a shell without job control)
// stays so; one set back to its default since is taken over again.
void guardEndingSignals() {
    for (int signal : endingSignals) {
        struct sigaction current {};
        sigaction(signal, nullptr, &current);
        if (current.sa_handler == SIG_DFL) {
            // kill on a stopped job sends the signal and then SIGCONT: this handler runs
            // first, with the terminal still the shell's, and the continue's never.
            setHandler(signal, endBySignal, SIGCONT);
        }
    }
    static bool registered = false;
    if (!registered) {
        registered = true;
        previousTerminate = std::set_terminate(terminateCleanly);
    }
}

namespace {

sigset_t heldBefore;

} // namespace

void holdEndingSignals() {
    sigset_t ending;
    sigemptyset(&ending);
    for (int signal : endingSignals) {
        sigaddset(&ending, signal);
    }
    sigprocmask(SIG_BLOCK, &ending, &heldBefore);
}

void releaseEndingSignals() {
    sigprocmask(SIG_SETMASK, &heldBefore, nullptr);
}

// A signal's handler settles the files itself.
void unfinishedFilesChanged() {}

namespace {

// ---- Single key ---------------------------------------------------------------------

// Reads one byte if one arrives within the given time; false when none came.
bool readByteWithin(int milliseconds, unsigned char& byte) {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    if (poll(&input, 1, milliseconds) != 1) {
        return false;
    }
    return read(STDIN_FILENO, &byte, 1) == 1;
}

volatile std::sig_atomic_t wakeWrite = -1;
int wakeRead = -1;

// All of the text, past interrupted and partial writes. Async-signal-safe.
void writeAll(int fd, const char* text, std::size_t length) {
    while (length > 0) {
        const ssize_t n = write(fd, text, length);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return;
        }
        text += n;
        length -= static_cast<std::size_t>(n);
    }
}

} // namespace

void writeOut(const char* text, std::size_t length) {
    writeAll(STDOUT_FILENO, text, length);
}

int openWakePipe() {
    if (wakeRead >= 0) {
        return wakeRead;
    }
    int ends[2];
    if (pipe(ends) != 0) {
        return -1;
    }
    for (int fd : ends) {
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
        fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    wakeRead = ends[0];
    wakeWrite = ends[1];
    return wakeRead;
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

void wakeKeyWait() {
    const int errnoBefore = errno;
    const int fd = wakeWrite;
    if (fd >= 0) {
        const char byte = 1;
        // A full pipe already holds a wake-up.
        (void)!write(fd, &byte, 1);
    }
    errno = errnoBefore;
}

bool takeWakeUps() {
    bool woken = false;
    char bytes[64];
    while (wakeRead >= 0 && read(wakeRead, bytes, sizeof bytes) > 0) {
        woken = true;
    }
    return woken;
}

int swallowRestOfKey(unsigned char first) {
    return swallowRestOfKey(first, readByteWithin);
}

namespace {

int readKeyFromTerminal(const char* again) {
    if (!enterTerminalMode(terminalMode::singleKey, nullptr, nullptr, again)) {
        leaveTerminalMode();
        return std::getchar();
    }
    unsigned char key = 0;
    ssize_t n = 0;
    do {
        n = read(STDIN_FILENO, &key, 1);
    } while (n < 0 && errno == EINTR);
    const int pressed = n == 1 ? keyOfWait(key, readByteWithin) : EOF;
    leaveTerminalMode();
    return pressed;
}

} // namespace

bool enterTerminalMode(terminalMode mode, const char* onEnter, const char* onLeave,
                       const char* onContinue) {
    const int level = usedLevels();
    if (level == deepestLevel) {
        ++depth;
        return false;
    }
    modeLevel& entered = levels[level];
    entered.mode = mode;
    entered.onEnter = onEnter;
    entered.onLeave = onLeave;
    entered.onContinue = onContinue;
    entered.keyboard = tcgetattr(STDIN_FILENO, &entered.before) == 0;
    if (entered.keyboard ||
        (isatty(STDOUT_FILENO) == 1 && (onEnter != nullptr || onLeave != nullptr))) {
        guardTerminal();
    }
    if (entered.keyboard && mode == terminalMode::typing) {
        // The settings the outermost level found, which are the user's.
        entered.inForce = levels[0].keyboard ? levels[0].before : entered.before;
    } else if (entered.keyboard) {
        entered.inForce = entered.before;
        // ISIG stays on, so that Ctrl-C and Ctrl-Z still work.
        entered.inForce.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL);
        if (mode == terminalMode::singleKey) {
            entered.inForce.c_lflag &= ~static_cast<tcflag_t>(ICANON);
            entered.inForce.c_cc[VMIN] = 1;
            entered.inForce.c_cc[VTIME] = 0;
        }
    }
    std::fflush(stdout);
    // Counted before the switch, so that a signal in between puts the terminal back.
    ++depth;
    if (entered.keyboard) {
        // A key wait counts only keys pressed after it began.
        const int when = mode == terminalMode::singleKey ? TCSAFLUSH : TCSANOW;
        if (tcsetattr(STDIN_FILENO, when, &entered.inForce) != 0) {
            entered.keyboard = false;
        }
    }
    writeText(onEnter);
    return entered.keyboard;
}

void writeErrorLine(const std::string& text, int length) {
    if (length > 0 && errorLine == 0) {
        guardTerminal();
    }
    // A signal during the write erases as far as either line reaches.
    if (length > errorLine) {
        errorLine = length;
    }
    std::fflush(stderr);
    writeAll(STDERR_FILENO, text.data(), text.size());
    errorLine = length;
}

void leaveTerminalMode() {
    if (depth == 0) {
        return;
    }
    if (usedLevels() < depth) {
        --depth;
        return;
    }
    const modeLevel& left = levels[usedLevels() - 1];
    std::fflush(stdout);
    writeText(left.onLeave);
    if (left.keyboard) {
        // What a key wait did not take is not meant for whatever reads next.
        const int when = left.mode == terminalMode::singleKey ? TCSAFLUSH : TCSANOW;
        tcsetattr(STDIN_FILENO, when, &left.before);
    }
    --depth;
}

bool terminalTypeCanDraw() {
    const char* type = std::getenv("TERM");
    return type != nullptr && type[0] != '\0' && std::strcmp(type, "dumb") != 0;
}

void setcolor(unsigned value) {
    if (noColorRequested()) {
        return;
    }
    const bool terminal = isatty(STDOUT_FILENO) == 1;
    // A terminal that cannot show colours would print the sequences as text.
    if ((!terminal || !terminalTypeCanDraw()) && !colorForced()) {
        return;
    }
    if (terminal) {
        if (!terminalColoured) {
            guardTerminal();
        }
        terminalColoured = 1;
        colourInForce = (value & 0xFF) != normalAttribute;
    }
    // Through the same buffered stream as the text, so the two never get out of order.
    std::fputs(colorSequence(value).c_str(), stdout);
}

int getKey() {
    return getKeyAfter("");
}

int getKeyAfter(const char* prompt) {
    std::fputs(prompt, stdout);
    std::fflush(stdout);
    if (isatty(STDIN_FILENO) == 1) {
        // Straight from the terminal, past whatever an earlier line left in stdin's buffer.
        return readKeyFromTerminal(prompt[0] != '\0' ? prompt : nullptr);
    }
    return std::getchar();
}

} // namespace console
