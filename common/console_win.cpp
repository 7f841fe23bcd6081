// Console services on the Windows console: text attributes and the runtime's key input.
#include "common/console.h"
#include "common/terminal_mode.h"
#include "console_settings.h"
#include "ending_signals.h"

#include <cstdio>
#include <cstdlib>

#include <conio.h>
#include <windows.h>

namespace {

// True only for a real console; a file, a pipe and the NUL device are not one.
bool isConsole(DWORD standardHandle) {
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(standardHandle), &mode) != 0;
}

// ---- Keyboard modes and what has to be put back ----------------------------------------

struct modeLevel {
    terminalMode mode;
    bool keyboard; // the console's input mode was changed for this level
    DWORD before;  // the input mode the level found
};

constexpr int deepestLevel = 8;
modeLevel levels[deepestLevel];
volatile LONG depth = 0;

// The console's attribute before the first colour, and whether a colour was set since.
WORD originalAttribute = normalAttribute;
volatile LONG consoleColoured = 0;
// The last attribute set was not the normal one.
volatile LONG colourInForce = 0;

// The length of the line on standard error to erase on the way out.
volatile LONG errorLine = 0;

void eraseErrorLine() {
    const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
    DWORD mode = 0;
    if (errorLine <= 0 || GetConsoleMode(error, &mode) == 0) {
        return;
    }
    DWORD written = 0;
    WriteConsoleA(error, "\r", 1, &written, nullptr);
    for (LONG i = 0; i < errorLine; ++i) {
        WriteConsoleA(error, " ", 1, &written, nullptr);
    }
    WriteConsoleA(error, "\r", 1, &written, nullptr);
}

int usedLevels() {
    return depth < deepestLevel ? static_cast<int>(depth) : deepestLevel;
}

void putConsoleBack(bool colours) {
    for (int i = 0; i < usedLevels(); ++i) {
        if (levels[i].keyboard) {
            SetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), levels[i].before);
            break;
        }
    }
    if (colours) {
        SetConsoleTextAttribute(GetStdHandle(STD_OUTPUT_HANDLE), originalAttribute);
    }
}

// The handler of control events runs in a thread of its own: it waits while a new output
// file is made and noted.
SRWLOCK filesBeingMade = SRWLOCK_INIT;

// Ctrl-C, Ctrl-Break and closing the window: the files are settled and the console is put
// back, then the default handler ends the program.
BOOL WINAPI endByControlEvent(DWORD) {
    AcquireSRWLockExclusive(&filesBeingMade);
    settleUnfinishedFiles();
    ReleaseSRWLockExclusive(&filesBeingMade);
    eraseErrorLine();
    putConsoleBack(consoleColoured != 0);
    return FALSE;
}

void endNormally() {
    // A program that ends normally has set the normal colour itself.
    std::fflush(stdout);
    putConsoleBack(colourInForce != 0);
    depth = 0;
    if (isConsole(STD_INPUT_HANDLE)) {
        // Typed-ahead keys would otherwise reach the command processor.
        FlushConsoleInputBuffer(GetStdHandle(STD_INPUT_HANDLE));
    }
}

void guardConsole() {
    guardEndingSignals();
    static bool registered = false;
    if (!registered) {
        registered = true;
        std::atexit(endNormally);
    }
}

} // namespace

void guardEndingSignals() {
    static bool registered = false;
    if (!registered) {
        registered = true;
        SetConsoleCtrlHandler(endByControlEvent, TRUE);
    }
}

void holdEndingSignals() {
    AcquireSRWLockExclusive(&filesBeingMade);
}

void releaseEndingSignals() {
    ReleaseSRWLockExclusive(&filesBeingMade);
}

// The console's handler settles the files itself.
void unfinishedFilesChanged() {}

bool enterTerminalMode(terminalMode mode, const char*, const char*, const char*) {
    const int level = usedLevels();
    if (level == deepestLevel) {
        ++depth;
        return false;
    }
    modeLevel& entered = levels[level];
    entered.mode = mode;
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    entered.keyboard = GetConsoleMode(input, &entered.before) != 0;
    std::fflush(stdout);
    if (entered.keyboard) {
        guardConsole();
    }
    ++depth;
    if (entered.keyboard) {
        if (mode == terminalMode::quiet) {
            // Echo belongs to line input; the lines themselves are kept for the next prompt.
            SetConsoleMode(input, entered.before & ~static_cast<DWORD>(ENABLE_ECHO_INPUT));
        } else if (mode == terminalMode::typing) {
            // The input mode the outermost level found, which is the user's.
            SetConsoleMode(input, levels[0].keyboard ? levels[0].before : entered.before);
        } else {
            // _getch reads without echo by itself; a key wait counts only keys pressed after
            // it began.
            FlushConsoleInputBuffer(input);
        }
    }
    return entered.keyboard;
}

void noteErrorLine(int length) {
    errorLine = length;
    if (length > 0) {
        guardConsole();
    }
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
    if (left.keyboard) {
        const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
        if (left.mode == terminalMode::singleKey) {
            FlushConsoleInputBuffer(input);
        }
        SetConsoleMode(input, left.before);
    }
    --depth;
}

bool terminalTypeCanDraw() {
    return true;
}

void setcolor(unsigned value) {
    // The attribute applies to what is written after the call, so the text before it must
    // be on the console first.
    std::fflush(stdout);
    if (noColorRequested()) {
        return;
    }
    if (isConsole(STD_OUTPUT_HANDLE)) {
        const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
        if (!consoleColoured) {
            CONSOLE_SCREEN_BUFFER_INFO info{};
            if (GetConsoleScreenBufferInfo(output, &info) != 0) {
                originalAttribute = info.wAttributes;
            }
            guardConsole();
            consoleColoured = 1;
        }
        colourInForce = (value & 0xFF) != normalAttribute;
        SetConsoleTextAttribute(output, static_cast<WORD>(value & 0xFFFF));
    } else if (colorForced()) {
        // A file or a pipe cannot hold console attributes; the terminal sequences can.
        std::fputs(colorSequence(value).c_str(), stdout);
    }
}

int getKey() {
    return getKeyAfter("");
}

// The console has no stop and continue, so the prompt is written once.
int getKeyAfter(const char* prompt) {
    std::fputs(prompt, stdout);
    std::fflush(stdout);
    if (isConsole(STD_INPUT_HANDLE)) {
        enterTerminalMode(terminalMode::singleKey);
        int key = _getch();
        // An arrow or function key comes as two codes; take both so one press leaves
        // nothing behind for the next wait.
        if (key == 0 || key == 0xE0) {
            _getch();
        }
        leaveTerminalMode();
        return key;
    }
    // _getch reads the console, never a redirected standard input.
    return std::getchar();
}
