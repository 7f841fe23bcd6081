// Console services on the Windows console: text attributes and the console's key input.
#include "console_win.h"

#include "common/console/console.h"
#include "common/console/screen.h"
#include "common/console/terminal_mode.h"
#include "console_settings.h"
#include "ending_signals.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include <windows.h>

namespace console {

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

// Ctrl-C comes on a thread of its own, while the program may be writing that line: the
// line is written and erased under this lock, so the erasing never meets half a line.
CRITICAL_SECTION errorLineLock;

void readyErrorLineLock() {
    static bool ready = false;
    if (!ready) {
        InitializeCriticalSection(&errorLineLock);
        ready = true;
    }
}

// With the console's own calls, where the cursor stands: the line starts the cursor's row.
void eraseErrorLine() {
    const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (errorLine <= 0 || GetConsoleScreenBufferInfo(error, &info) == 0) {
        return;
    }
    const COORD start{0, info.dwCursorPosition.Y};
    DWORD written = 0;
    FillConsoleOutputCharacterA(error, ' ', static_cast<DWORD>(errorLine), start, &written);
    SetConsoleCursorPosition(error, start);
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
// back, then the default handler ends the program. A line on standard error being written
// is finished first, and its lock is kept, so that none is written after.
BOOL WINAPI endByControlEvent(DWORD) {
    AcquireSRWLockExclusive(&filesBeingMade);
    settleUnfinishedFiles();
    ReleaseSRWLockExclusive(&filesBeingMade);
    EnterCriticalSection(&errorLineLock);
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
        readyErrorLineLock();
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
            // The console's input records come without echo; a key wait counts only keys
            // pressed after it began.
            FlushConsoleInputBuffer(input);
        }
    }
    return entered.keyboard;
}

void writeErrorLine(const std::string& text, int length) {
    if (length > 0) {
        guardConsole();
    }
    readyErrorLineLock();
    EnterCriticalSection(&errorLineLock);
    errorLine = length;
    const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
    DWORD mode = 0;
    if (GetConsoleMode(error, &mode) != 0) {
        // In one call: the runtime writes an unbuffered stream a character at a time.
        DWORD written = 0;
        WriteConsoleA(error, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    } else {
        std::fwrite(text.data(), 1, text.size(), stderr);
        std::fflush(stderr);
    }
    LeaveCriticalSection(&errorLineLock);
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

consoleKey keyIn(const INPUT_RECORD& record) {
    if (record.EventType != KEY_EVENT || !record.Event.KeyEvent.bKeyDown) {
        return {};
    }
    const KEY_EVENT_RECORD& key = record.Event.KeyEvent;
    switch (key.wVirtualKeyCode) {
    case VK_SHIFT:
    case VK_CONTROL:
    case VK_MENU:
    case VK_LWIN:
    case VK_RWIN:
    case VK_CAPITAL:
    case VK_NUMLOCK:
    case VK_SCROLL:
        return {};
    default:
        break;
    }
    const DWORD held = key.dwControlKeyState;
    const bool alt = (held & (LEFT_ALT_PRESSED | RIGHT_ALT_PRESSED)) != 0 &&
                     (held & (LEFT_CTRL_PRESSED | RIGHT_CTRL_PRESSED)) == 0;
    const int character = key.wVirtualKeyCode == VK_ESCAPE
                              ? escapeKey
                              : static_cast<unsigned char>(key.uChar.AsciiChar);
    return {true, character, alt};
}

int getKey() {
    return getKeyAfter("");
}

// The console has no stop and continue, so the prompt is written once.
int getKeyAfter(const char* prompt) {
    if (!isConsole(STD_INPUT_HANDLE)) {
        std::fputs(prompt, stdout);
        std::fflush(stdout);
        return std::getchar();
    }
    // The keys typed before the wait go first, then the prompt is written: a key pressed
    // once the prompt shows is the one the wait takes.
    enterTerminalMode(terminalMode::singleKey);
    std::fputs(prompt, stdout);
    std::fflush(stdout);
    // The console's own input records, as the picture reads them: the runtime's _getch
    // knows no Escape where the console gives it without a character.
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    int key = EOF;
    for (;;) {
        INPUT_RECORD record{};
        DWORD got = 0;
        if (ReadConsoleInputA(input, &record, 1, &got) == 0) {
            break;
        }
        const consoleKey pressed = keyIn(record);
        if (got == 1 && pressed.pressed) {
            // Escape and a key right after it end a wait as Escape, as on a POSIX terminal.
            key = pressed.alt ? escapeKey : pressed.character;
            break;
        }
    }
    // The key's release, and whatever else is left, goes with the mode.
    leaveTerminalMode();
    return key;
}

} // namespace console
