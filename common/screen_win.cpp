// The redrawn picture on the Windows console: control sequences where the console takes
// them (virtual-terminal mode, checked after it is set), else the console's own calls.
#include "common/screen.h"
#include "common/terminal_mode.h"

#include <cstdio>

#include <windows.h>

namespace {

constexpr char enterText[] = "\x1b[?1049h\x1b[?25l\x1b[H\x1b[2J";
constexpr char leaveText[] = "\x1b[0m\x1b[?25h\x1b[?1049l";

HANDLE output() {
    return GetStdHandle(STD_OUTPUT_HANDLE);
}

bool isConsole(DWORD standardHandle) {
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(standardHandle), &mode) != 0;
}

// What the picture changed on the console, for putting it back on every way out.
struct consoleBefore {
    bool saved = false;
    DWORD outputMode = 0;
    bool virtualTerminal = false;
    CONSOLE_CURSOR_INFO cursor{};
    WORD attribute = 0;
};
consoleBefore before;

void writeConsole(const char* text) {
    DWORD written = 0;
    WriteConsoleA(output(), text, static_cast<DWORD>(lstrlenA(text)), &written, nullptr);
}

void putConsoleBack() {
    if (!before.saved) {
        return;
    }
    if (before.virtualTerminal) {
        writeConsole(leaveText);
    }
    SetConsoleCursorInfo(output(), &before.cursor);
    SetConsoleMode(output(), before.outputMode);
    before.saved = false;
}

// Fills from the cursor to the end of the line, or of the window, with blanks.
void blankFromCursor(bool toEndOfWindow) {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (GetConsoleScreenBufferInfo(output(), &info) == 0) {
        return;
    }
    DWORD count = static_cast<DWORD>(info.dwSize.X - info.dwCursorPosition.X);
    if (toEndOfWindow) {
        count += static_cast<DWORD>(info.dwSize.X) *
                 static_cast<DWORD>(info.srWindow.Bottom - info.dwCursorPosition.Y);
    }
    DWORD written = 0;
    FillConsoleOutputCharacterA(output(), ' ', count, info.dwCursorPosition, &written);
    FillConsoleOutputAttribute(output(), info.wAttributes, count, info.dwCursorPosition, &written);
}

// The window blank in the colours the picture found, the cursor at its top left.
void emptyWindow() {
    SetConsoleTextAttribute(output(), before.attribute);
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (GetConsoleScreenBufferInfo(output(), &info) != 0) {
        SetConsoleCursorPosition(output(), COORD{info.srWindow.Left, info.srWindow.Top});
        blankFromCursor(true);
    }
}

// Ctrl-C, Ctrl-Break, closing the window: the picture's changes go first, then the
// handlers registered before this one end the program.
BOOL WINAPI leaveOnControlEvent(DWORD) {
    if (before.saved && !before.virtualTerminal) {
        // Without a screen of its own the picture would stay, with the command prompt
        // written into its middle.
        emptyWindow();
    }
    putConsoleBack();
    return FALSE;
}

// A console may take the virtual-terminal mode and still print the sequences as text (wine
// does): a cursor step forward must move the cursor by one cell and print nothing.
bool sequencesWork() {
    CONSOLE_SCREEN_BUFFER_INFO before{};
    CONSOLE_SCREEN_BUFFER_INFO after{};
    if (GetConsoleScreenBufferInfo(output(), &before) == 0) {
        return false;
    }
    writeConsole("\x1b[C");
    const bool works = GetConsoleScreenBufferInfo(output(), &after) != 0 &&
                       after.dwCursorPosition.Y == before.dwCursorPosition.Y &&
                       after.dwCursorPosition.X == before.dwCursorPosition.X + 1;
    if (!works) {
        // Whatever the test printed goes again.
        DWORD written = 0;
        FillConsoleOutputCharacterA(output(), ' ', 4, before.dwCursorPosition, &written);
    }
    SetConsoleCursorPosition(output(), before.dwCursorPosition);
    return works;
}

windowSize lastSize{0, 0};

} // namespace

struct fullScreen::state {
    bool redraw = false;
};

bool onTerminal() {
    return isConsole(STD_INPUT_HANDLE) && isConsole(STD_OUTPUT_HANDLE);
}

bool errorsOnTerminal() {
    return isConsole(STD_ERROR_HANDLE);
}

windowSize terminalSize() {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (GetConsoleScreenBufferInfo(output(), &info) == 0) {
        return {0, 0};
    }
    return {info.srWindow.Right - info.srWindow.Left + 1,
            info.srWindow.Bottom - info.srWindow.Top + 1};
}

fullScreen::fullScreen() : state_(new state) {
    std::fflush(stdout);
    before.saved = GetConsoleMode(output(), &before.outputMode) != 0 &&
                   GetConsoleCursorInfo(output(), &before.cursor) != 0;
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (before.saved && GetConsoleScreenBufferInfo(output(), &info) != 0) {
        before.attribute = info.wAttributes;
    }
    if (before.saved) {
        SetConsoleMode(output(), before.outputMode | ENABLE_PROCESSED_OUTPUT |
                                     ENABLE_VIRTUAL_TERMINAL_PROCESSING);
        // A console that does not know the mode refuses it, or takes it and keeps it off.
        DWORD now = 0;
        before.virtualTerminal = GetConsoleMode(output(), &now) != 0 &&
                                 (now & ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0 && sequencesWork();
        if (!before.virtualTerminal) {
            SetConsoleMode(output(), before.outputMode);
        }
        SetConsoleCtrlHandler(leaveOnControlEvent, TRUE);
    }
    enterTerminalMode(terminalMode::singleKey);
    if (before.virtualTerminal) {
        writeConsole(enterText);
    } else {
        CONSOLE_CURSOR_INFO hidden = before.cursor;
        hidden.bVisible = FALSE;
        SetConsoleCursorInfo(output(), &hidden);
        clear();
    }
    lastSize = terminalSize();
}

fullScreen::~fullScreen() {
    std::fflush(stdout);
    if (!before.virtualTerminal) {
        // Without a screen of its own the picture would stay above the program's output.
        clear();
    }
    putConsoleBack();
    SetConsoleCtrlHandler(leaveOnControlEvent, FALSE);
    leaveTerminalMode();
    delete state_;
}

void fullScreen::home() {
    std::fflush(stdout);
    if (before.virtualTerminal) {
        std::fputs("\x1b[H", stdout);
        return;
    }
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (GetConsoleScreenBufferInfo(output(), &info) != 0) {
        SetConsoleCursorPosition(output(), COORD{info.srWindow.Left, info.srWindow.Top});
    }
}

void fullScreen::clear() {
    std::fflush(stdout);
    if (before.virtualTerminal) {
        std::fputs("\x1b[0m\x1b[H\x1b[2J", stdout);
        return;
    }
    home();
    blankFromCursor(true);
}

void fullScreen::endLine() {
    std::fflush(stdout);
    if (before.virtualTerminal) {
        std::fputs("\x1b[K\n", stdout);
        return;
    }
    blankFromCursor(false);
    std::fputs("\n", stdout);
}

void fullScreen::endPicture() {
    std::fflush(stdout);
    if (before.virtualTerminal) {
        std::fputs("\x1b[J", stdout);
    } else {
        blankFromCursor(true);
    }
    std::fflush(stdout);
}

int fullScreen::readKey(int milliseconds) {
    std::fflush(stdout);
    // Waiting on the console's input, not only peeking at it: wine's console takes the keys
    // from a Unix terminal only while someone waits for them, and until then the terminal
    // echoes them and keeps them in its own line buffer.
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    constexpr DWORD slice = 20;
    const DWORD start = GetTickCount();
    for (;;) {
        const windowSize size = terminalSize();
        if (size.columns != lastSize.columns || size.rows != lastSize.rows) {
            lastSize = size;
            state_->redraw = true;
            return noKey;
        }
        // The last slice may be empty: a key already there is still taken.
        DWORD wait = slice;
        bool last = false;
        if (milliseconds >= 0) {
            const DWORD waited = GetTickCount() - start;
            const DWORD left = waited >= static_cast<DWORD>(milliseconds)
                                   ? 0
                                   : static_cast<DWORD>(milliseconds) - waited;
            last = left <= slice;
            wait = left < slice ? left : slice;
        }
        const DWORD ready = WaitForSingleObject(input, wait);
        if (ready == WAIT_FAILED) {
            return endOfKeys;
        }
        if (ready != WAIT_OBJECT_0) {
            if (last) {
                return noKey;
            }
            continue;
        }
        INPUT_RECORD record{};
        DWORD got = 0;
        if (ReadConsoleInputA(input, &record, 1, &got) == 0) {
            return endOfKeys;
        }
        // Key releases, Shift alone, arrow and function keys, the mouse and the window's
        // own events are no keys of the picture.
        if (got == 0 || record.EventType != KEY_EVENT || !record.Event.KeyEvent.bKeyDown) {
            continue;
        }
        const int key = static_cast<unsigned char>(record.Event.KeyEvent.uChar.AsciiChar);
        if (key == 0) {
            continue;
        }
        return key == '\r' ? '\n' : key;
    }
}

bool fullScreen::needsRedraw() {
    const bool redraw = state_->redraw;
    state_->redraw = false;
    return redraw;
}
