// Console services in the browser: the page's terminal (terminal_web.js) stands in for the
// POSIX terminal. Colours and pictures are the same VT sequences; the keyboard modes are
// sent to the page, which echoes and edits lines as a terminal does; a read of standard input
// suspends the program until the page delivers keys.
//
// The page ends a program itself on Ctrl-C, between two of its steps, so nothing here runs
// then: what would put the terminal back is handed to the page beforehand, each time it
// changes.
#include "common/console/console.h"
#include "common/console/terminal_mode.h"
#include "console_settings.h"
#include "ending_signals.h"
#include "key_sequence.h"
#include "terminal_web.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

#include <emscripten.h>
#include <unistd.h>

// ---- The JavaScript half ----------------------------------------------------------------

EM_JS(void, pageSetKeyboard, (int echo, int lineEditing, int dropTyped),
      { pageTerminal.setKeyboard(echo != 0, lineEditing != 0, dropTyped != 0); });
EM_JS(void, pageSetRestoreText, (const char* text),
      { pageTerminal.setRestoreText(UTF8ToString(text)); });
EM_JS(int, pageKeyState, (), {
    var state = pageTerminal.windowChanged ? 2 : pageTerminal.readable() ? 0 : -1;
    pageTerminal.windowChanged = false;
    return state;
});
EM_ASYNC_JS(int, pageWaitForKey, (int milliseconds),
            { return await pageTerminal.waitForKey(milliseconds); });
EM_JS(int, pageTakeWakeUps, (), { return pageTerminal.takeWakeUps() ? 1 : 0; });
EM_JS(int, pageInputWaiting, (), { return pageTerminal.readable() ? 1 : 0; });
EM_JS(int, pageColumns, (), { return pageTerminal.window().columns; });
EM_JS(int, pageRows, (), { return pageTerminal.window().rows; });
EM_JS(void, pageDropTyped, (), { pageTerminal.dropTyped(); });
EM_JS(void, pageSetUnfinished, (const char* list),
      { pageTerminal.setUnfinished(UTF8ToString(list)); });

namespace console {

namespace {

// ---- What has to be put back ---------------------------------------------------------

constexpr char colourReset[] = "\x1b[0m";

// A colour sequence has gone to the terminal, and the last one was not the normal colour.
bool terminalColoured = false;
bool colourInForce = false;

struct keyboard {
    bool echo;
    bool lineEditing;
};

// The page's terminal starts as a terminal does: echo and line editing.
constexpr keyboard cooked{true, true};

struct modeLevel {
    terminalMode mode;
    bool keyboard; // the keyboard settings were changed for this level
    console::keyboard before;
    const char* onLeave;
};

constexpr int deepestLevel = 8;
modeLevel levels[deepestLevel];
int depth = 0;
keyboard inForce = cooked;

// The length of the line on standard error to erase on the way out.
int errorLine = 0;

int usedLevels() {
    return depth < deepestLevel ? depth : deepestLevel;
}

bool outputIsTerminal() {
    return isatty(STDOUT_FILENO) == 1;
}

// What puts the terminal back as the program found it: the progress line erased, the leave
// texts of every open mode and, when `colours`, the normal colours.
std::string terminalBackText(bool colours) {
    std::string text;
    if (errorLine > 0 && isatty(STDERR_FILENO) == 1) {
        text += '\r';
        text.append(static_cast<std::size_t>(errorLine), ' ');
        text += '\r';
    }
    if (outputIsTerminal()) {
        for (int i = usedLevels() - 1; i >= 0; --i) {
            if (levels[i].onLeave != nullptr) {
                text += levels[i].onLeave;
            }
        }
        if (colours) {
            text += colourReset;
        }
    }
    return text;
}

// The page writes this when it ends the program; the keyboard it sets back itself.
void handRestoreToPage() {
    pageSetRestoreText(terminalBackText(terminalColoured).c_str());
}

void setKeyboard(keyboard wanted, bool dropTyped) {
    inForce = wanted;
    pageSetKeyboard(wanted.echo, wanted.lineEditing, dropTyped);
}

void endNormally() {
    // Everything the program wrote comes first; a program that ends normally has left all
    // its modes and set the normal colour, so then nothing is added.
    std::fflush(stdout);
    const std::string text = terminalBackText(colourInForce);
    writeOut(text.data(), text.size());
    depth = 0;
    errorLine = 0;
    handRestoreToPage();
    // Typed-ahead input is not meant for whatever the page starts next.
    if (isatty(STDIN_FILENO) == 1) {
        pageDropTyped();
    }
}

void guardTerminal() {
    static bool registered = false;
    if (!registered) {
        registered = true;
        std::atexit(endNormally);
    }
}

std::terminate_handler previousTerminate = nullptr;

void terminateCleanly() {
    settleUnfinishedFiles();
    std::fflush(stdout);
    const std::string text = terminalBackText(terminalColoured);
    writeOut(text.data(), text.size());
    if (previousTerminate != nullptr) {
        previousTerminate();
    }
    std::abort();
}

// One line a file: keep or drop, a tab, the new file, a tab, the file it replaces.
std::string unfinishedList;

void addUnfinished(const char* made, const char* target, bool keep) {
    unfinishedList += keep ? "keep\t" : "drop\t";
    unfinishedList += made;
    unfinishedList += '\t';
    unfinishedList += target;
    unfinishedList += '\n';
}

// Reads one byte if one arrives within the given time; false when none came.
bool readByteWithin(int milliseconds, unsigned char& byte) {
    if (waitForKey(milliseconds) != keyWait::ready) {
        return false;
    }
    return read(STDIN_FILENO, &byte, 1) == 1;
}

int readKeyFromTerminal() {
    if (!enterTerminalMode(terminalMode::singleKey)) {
        leaveTerminalMode();
        return std::getchar();
    }
    unsigned char key = 0;
    const ssize_t n = read(STDIN_FILENO, &key, 1);
    const int pressed = n == 1 ? keyOfWait(key, readByteWithin) : EOF;
    leaveTerminalMode();
    return pressed;
}

} // namespace

void writeOut(const char* text, std::size_t length) {
    while (length > 0) {
        const ssize_t n = write(STDOUT_FILENO, text, length);
        if (n <= 0) {
            return;
        }
        text += n;
        length -= static_cast<std::size_t>(n);
    }
}

keyWait waitForKey(int milliseconds) {
    // What is there already needs no turn of the page's event loop.
    const int now = pageKeyState();
    switch (now >= 0 ? now : pageWaitForKey(milliseconds)) {
    case 0:
        return keyWait::ready;
    case 2:
        return keyWait::windowChanged;
    default:
        return keyWait::timedOut;
    }
}

bool takeWakeUps() {
    return pageTakeWakeUps() != 0;
}

bool inputWaiting() {
    return pageInputWaiting() != 0;
}

void pageWindow(int& columns, int& rows) {
    if (!outputIsTerminal() && isatty(STDERR_FILENO) != 1) {
        columns = 0;
        rows = 0;
        return;
    }
    columns = pageColumns();
    rows = pageRows();
}

void dropTypedInput() {
    pageDropTyped();
}

int swallowRestOfKey(unsigned char first) {
    return swallowRestOfKey(first, readByteWithin);
}

// Nothing ends the program from outside while it runs: the page ends it between two of its
// steps and settles the files as it was last told. An exception that nobody catches settles
// them here.
void guardEndingSignals() {
    static bool registered = false;
    if (!registered) {
        registered = true;
        previousTerminate = std::set_terminate(terminateCleanly);
    }
}

void holdEndingSignals() {}

void releaseEndingSignals() {}

void unfinishedFilesChanged() {
    unfinishedList.clear();
    forEachUnfinishedFile(addUnfinished);
    pageSetUnfinished(unfinishedList.c_str());
}

bool enterTerminalMode(terminalMode mode, const char* onEnter, const char* onLeave, const char*) {
    const int level = usedLevels();
    if (level == deepestLevel) {
        ++depth;
        return false;
    }
    modeLevel& entered = levels[level];
    entered.mode = mode;
    entered.onLeave = onLeave;
    entered.keyboard = isatty(STDIN_FILENO) == 1;
    entered.before = inForce;
    guardTerminal();
    std::fflush(stdout);
    ++depth;
    if (entered.keyboard) {
        // A key wait counts only keys pressed after it began.
        setKeyboard(mode == terminalMode::typing ? levels[0].before
                                                 : keyboard{false, mode == terminalMode::quiet},
                    mode == terminalMode::singleKey);
    }
    if (onEnter != nullptr && outputIsTerminal()) {
        writeOut(onEnter, std::strlen(onEnter));
    }
    handRestoreToPage();
    return entered.keyboard;
}

void writeErrorLine(const std::string& text, int length) {
    if (length > 0) {
        guardTerminal();
    }
    // The page ends a program between two of its calls, never within one.
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
    errorLine = length;
    handRestoreToPage();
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
    if (left.onLeave != nullptr && outputIsTerminal()) {
        writeOut(left.onLeave, std::strlen(left.onLeave));
    }
    if (left.keyboard) {
        // What a key wait did not take is not meant for whatever reads next.
        setKeyboard(left.before, left.mode == terminalMode::singleKey);
    }
    --depth;
    handRestoreToPage();
}

bool terminalTypeCanDraw() {
    const char* type = std::getenv("TERM");
    return type != nullptr && type[0] != '\0' && std::strcmp(type, "dumb") != 0;
}

void setcolor(unsigned value) {
    if (noColorRequested()) {
        return;
    }
    const bool terminal = outputIsTerminal();
    // A terminal that cannot show colours would print the sequences as text.
    if ((!terminal || !terminalTypeCanDraw()) && !colorForced()) {
        return;
    }
    if (terminal) {
        guardTerminal();
        colourInForce = (value & 0xFF) != normalAttribute;
        if (!terminalColoured) {
            terminalColoured = true;
            handRestoreToPage();
        }
    }
    // Through the same buffered stream as the text, so the two never get out of order.
    std::fputs(colorSequence(value).c_str(), stdout);
}

int getKey() {
    return getKeyAfter("");
}

// The page has no stop and continue, so the prompt is written once.
int getKeyAfter(const char* prompt) {
    std::fputs(prompt, stdout);
    std::fflush(stdout);
    if (isatty(STDIN_FILENO) == 1) {
        // Straight from the terminal, past whatever an earlier line left in stdin's buffer.
        return readKeyFromTerminal();
    }
    return std::getchar();
}

} // namespace console
