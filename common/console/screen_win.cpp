// The redrawn picture on the Windows console: control sequences where the console takes
// them (virtual-terminal mode, checked after it is set), else the console's own calls on a
// screen buffer of the picture's own. Either way a picture goes to the console in one call.
#include "common/console/screen.h"
#include "common/console/terminal_mode.h"
#include "console_settings.h"
#include "console_win.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include <windows.h>

namespace console {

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
    // Without the sequences, the picture is drawn in a screen buffer of its own, and the
    // window of the program's buffer is kept: wine's console does not draw it again by
    // itself when that buffer is shown again, its cells written back do.
    HANDLE picture = INVALID_HANDLE_VALUE;
    std::vector<CHAR_INFO> window;
    SMALL_RECT windowAt{};
    COORD cursorAt{};
};
consoleBefore before;

// Where the picture is drawn: its own buffer, else the program's.
HANDLE screen() {
    return before.picture != INVALID_HANDLE_VALUE ? before.picture : output();
}

windowSize windowOf(HANDLE buffer) {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (GetConsoleScreenBufferInfo(buffer, &info) == 0) {
        return {0, 0};
    }
    return {info.srWindow.Right - info.srWindow.Left + 1,
            info.srWindow.Bottom - info.srWindow.Top + 1};
}

// Rows of the kept window at a time: a console refuses to move very many cells in one call.
constexpr int mostCellsMoved = 8000;

// Reads the program's window into `before.window` (`write` false) or writes it back.
bool moveWindow(bool write) {
    const SMALL_RECT& at = before.windowAt;
    const SHORT width = static_cast<SHORT>(at.Right - at.Left + 1);
    const SHORT height = static_cast<SHORT>(at.Bottom - at.Top + 1);
    const SHORT rows = static_cast<SHORT>(std::max(1, mostCellsMoved / width));
    for (SHORT top = 0; top < height; top = static_cast<SHORT>(top + rows)) {
        const SHORT count = std::min(rows, static_cast<SHORT>(height - top));
        CHAR_INFO* cells = &before.window[static_cast<std::size_t>(top) * width];
        SMALL_RECT region{at.Left, static_cast<SHORT>(at.Top + top), at.Right,
                          static_cast<SHORT>(at.Top + top + count - 1)};
        const COORD size{width, count};
        const BOOL moved = write ? WriteConsoleOutputA(output(), cells, size, COORD{0, 0}, &region)
                                 : ReadConsoleOutputA(output(), cells, size, COORD{0, 0}, &region);
        if (moved == 0) {
            return false;
        }
    }
    return true;
}

// The picture's own buffer, as large as the program's (so that the window can grow as far),
// blank in the colours the picture found, its cursor hidden, shown instead of the program's;
// false where the console cannot.
bool showOwnBuffer() {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (GetConsoleScreenBufferInfo(output(), &info) == 0) {
        return false;
    }
    before.windowAt = info.srWindow;
    before.cursorAt = info.dwCursorPosition;
    const windowSize size = windowOf(output());
    before.window.resize(static_cast<std::size_t>(size.columns) *
                         static_cast<std::size_t>(size.rows));
    if (!moveWindow(false)) {
        return false;
    }
    const HANDLE picture =
        CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, CONSOLE_TEXTMODE_BUFFER, nullptr);
    if (picture == INVALID_HANDLE_VALUE) {
        return false;
    }
    SetConsoleScreenBufferSize(picture, info.dwSize);
    DWORD written = 0;
    const DWORD count = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
    FillConsoleOutputAttribute(picture, before.attribute, count, COORD{0, 0}, &written);
    SetConsoleTextAttribute(picture, before.attribute);
    CONSOLE_CURSOR_INFO hidden = before.cursor;
    hidden.bVisible = FALSE;
    SetConsoleCursorInfo(picture, &hidden);
    if (SetConsoleActiveScreenBuffer(picture) == 0) {
        CloseHandle(picture);
        return false;
    }
    before.picture = picture;
    return true;
}

// Ctrl-C comes on a thread of its own: it must not put the console back while a picture
// is half written, or the rest of the picture would land on the empty console.
CRITICAL_SECTION drawing;
bool drawingReady = false;

void writeConsole(const char* text, DWORD length) {
    DWORD written = 0;
    WriteConsoleA(output(), text, length, &written, nullptr);
}

// Only calls that allocate nothing: it also runs on Ctrl-C's thread.
void putConsoleBack() {
    if (!before.saved) {
        return;
    }
    if (before.virtualTerminal) {
        writeConsole(leaveText, sizeof leaveText - 1);
    }
    // Wine's console keeps one cursor for all its buffers: hidden and moved in the
    // picture's, it is so in the program's too.
    SetConsoleCursorInfo(output(), &before.cursor);
    if (before.picture != INVALID_HANDLE_VALUE) {
        SetConsoleActiveScreenBuffer(output());
        moveWindow(true);
        SetConsoleCursorPosition(output(), before.cursorAt);
    }
    SetConsoleMode(output(), before.outputMode);
    before.saved = false;
}

// The window blank in the colours the picture found, the cursor at its top left: for a
// picture drawn in the program's own buffer.
void emptyWindow() {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (GetConsoleScreenBufferInfo(output(), &info) == 0) {
        return;
    }
    SetConsoleTextAttribute(output(), before.attribute);
    const COORD topLeft{info.srWindow.Left, info.srWindow.Top};
    const DWORD count = static_cast<DWORD>(info.dwSize.X) *
                        static_cast<DWORD>(info.srWindow.Bottom - info.srWindow.Top + 1);
    DWORD written = 0;
    FillConsoleOutputCharacterA(output(), ' ', count, topLeft, &written);
    FillConsoleOutputAttribute(output(), before.attribute, count, topLeft, &written);
    SetConsoleCursorPosition(output(), topLeft);
}

// Ctrl-C, Ctrl-Break, closing the window: the picture's changes go first, then the
// handlers registered before this one end the program. The picture being drawn is
// finished first, and none is drawn after.
BOOL WINAPI leaveOnControlEvent(DWORD) {
    if (drawingReady) {
        EnterCriticalSection(&drawing);
    }
    if (before.saved && !before.virtualTerminal && before.picture == INVALID_HANDLE_VALUE) {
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
    CONSOLE_SCREEN_BUFFER_INFO was{};
    CONSOLE_SCREEN_BUFFER_INFO after{};
    if (GetConsoleScreenBufferInfo(output(), &was) == 0) {
        return false;
    }
    writeConsole("\x1b[C", 3);
    const bool works = GetConsoleScreenBufferInfo(output(), &after) != 0 &&
                       after.dwCursorPosition.Y == was.dwCursorPosition.Y &&
                       after.dwCursorPosition.X == was.dwCursorPosition.X + 1;
    if (!works) {
        // Whatever the test printed goes again.
        DWORD written = 0;
        FillConsoleOutputCharacterA(output(), ' ', 4, was.dwCursorPosition, &written);
    }
    SetConsoleCursorPosition(output(), was.dwCursorPosition);
    return works;
}

// The attribute a cell of the picture is written in: its own, or the console's own where
// the picture asks for the normal colour or colours are off.
WORD cellAttribute(attribute wanted, bool colors) {
    return colors && wanted != normalAttribute ? static_cast<WORD>(wanted) : before.attribute;
}

// Rows `first` to `last` of the picture, as wide as the window, into the window at once.
void writeRows(const frame& picture, int first, int last, const SMALL_RECT& window, bool colors) {
    const int width = window.Right - window.Left + 1;
    const int height = last - first + 1;
    if (width <= 0 || height <= 0) {
        return;
    }
    std::vector<CHAR_INFO> cells(static_cast<std::size_t>(width) *
                                 static_cast<std::size_t>(height));
    for (int row = first; row <= last; ++row) {
        const frame::line* l =
            row < picture.rows() ? &picture.lines()[static_cast<std::size_t>(row)] : nullptr;
        for (int column = 0; column < width; ++column) {
            CHAR_INFO& cell = cells[static_cast<std::size_t>((row - first) * width + column)];
            const bool inLine = l != nullptr && column < static_cast<int>(l->text.size());
            cell.Char.AsciiChar = inLine ? l->text[static_cast<std::size_t>(column)] : ' ';
            cell.Attributes =
                inLine ? cellAttribute(l->colors[static_cast<std::size_t>(column)], colors)
                       : before.attribute;
        }
    }
    SMALL_RECT region{window.Left, static_cast<SHORT>(window.Top + first), window.Right,
                      static_cast<SHORT>(window.Top + last)};
    WriteConsoleOutputA(screen(), cells.data(),
                        COORD{static_cast<SHORT>(width), static_cast<SHORT>(height)}, COORD{0, 0},
                        &region);
}

windowSize lastSize{0, 0};

} // namespace

struct fullScreen::state {
    bool redraw = false;
    bool colors = true;
    std::unique_ptr<frame> shown;
};

bool onTerminal() {
    return isConsole(STD_INPUT_HANDLE) && isConsole(STD_OUTPUT_HANDLE);
}

bool inputOnTerminal() {
    return isConsole(STD_INPUT_HANDLE);
}

bool picturesOnTerminal() {
    return onTerminal();
}

bool errorsOnTerminal() {
    return isConsole(STD_ERROR_HANDLE);
}

bool outputOnTerminal() {
    return isConsole(STD_OUTPUT_HANDLE);
}

bool lineTypedAhead() {
    // The console echoes a line as it is read, after the prompt of that read.
    return false;
}

windowSize terminalSize() {
    const windowSize size = windowOf(output());
    return size.columns != 0 ? size : windowOf(GetStdHandle(STD_ERROR_HANDLE));
}

fullScreen::fullScreen() : state_(std::make_unique<state>()) {
    std::fflush(stdout);
    if (!drawingReady) {
        InitializeCriticalSection(&drawing);
        drawingReady = true;
    }
    state_->colors = !noColorRequested();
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
    EnterCriticalSection(&drawing);
    if (before.virtualTerminal) {
        writeConsole(enterText, sizeof enterText - 1);
    } else if (before.saved && !showOwnBuffer()) {
        CONSOLE_CURSOR_INFO hidden = before.cursor;
        hidden.bVisible = FALSE;
        SetConsoleCursorInfo(output(), &hidden);
        emptyWindow();
    }
    LeaveCriticalSection(&drawing);
    lastSize = windowOf(screen());
}

fullScreen::~fullScreen() {
    std::fflush(stdout);
    EnterCriticalSection(&drawing);
    if (before.saved && !before.virtualTerminal && before.picture == INVALID_HANDLE_VALUE) {
        // Without a screen of its own the picture would stay above the program's output.
        emptyWindow();
    }
    putConsoleBack();
    if (before.picture != INVALID_HANDLE_VALUE) {
        CloseHandle(before.picture);
        before.picture = INVALID_HANDLE_VALUE;
    }
    LeaveCriticalSection(&drawing);
    SetConsoleCtrlHandler(leaveOnControlEvent, FALSE);
    leaveTerminalMode();
}

windowSize fullScreen::size() {
    return lastSize;
}

void fullScreen::show(const frame& picture) {
    std::fflush(stdout);
    EnterCriticalSection(&drawing);
    if (before.saved) {
        if (before.virtualTerminal) {
            const std::string text = frameText(picture, state_->shown.get(), state_->colors);
            writeConsole(text.data(), static_cast<DWORD>(text.size()));
        } else {
            CONSOLE_SCREEN_BUFFER_INFO info{};
            if (GetConsoleScreenBufferInfo(screen(), &info) != 0) {
                // The rows that changed, from the first to the last, in one call.
                const frame* was = state_->shown.get();
                const int rows = std::max(picture.rows(), was != nullptr ? was->rows() : 0);
                int first = rows;
                int last = -1;
                for (int row = 0; row < rows; ++row) {
                    const bool same = was != nullptr && row < picture.rows() && row < was->rows() &&
                                      picture.lines()[static_cast<std::size_t>(row)] ==
                                          was->lines()[static_cast<std::size_t>(row)];
                    if (!same) {
                        first = std::min(first, row);
                        last = row;
                    }
                }
                const int windowRows = info.srWindow.Bottom - info.srWindow.Top + 1;
                if (was == nullptr) {
                    // Drawn whole, the rest of the window blank.
                    first = 0;
                    last = windowRows - 1;
                }
                writeRows(picture, first, std::min(last, windowRows - 1), info.srWindow,
                          state_->colors);
            }
        }
    }
    LeaveCriticalSection(&drawing);
    state_->shown = std::make_unique<frame>(picture);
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
        const windowSize size = windowOf(screen());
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
        // Key releases, Shift alone, function keys, Alt with a key, letters outside ASCII,
        // the mouse and the window's own events are no keys of the picture; the arrows are.
        const consoleKey pressed = keyIn(record);
        const int key = pressed.character;
        if (got != 0 && pressed.pressed && !pressed.alt && key == 0) {
            switch (record.Event.KeyEvent.wVirtualKeyCode) {
            case VK_DOWN:
                return downKey;
            case VK_RIGHT:
                return rightKey;
            case VK_UP:
                return upKey;
            case VK_LEFT:
                return leftKey;
            default:
                break;
            }
        }
        if (got == 0 || !pressed.pressed || pressed.alt || key == 0 || key >= 0x80) {
            continue;
        }
        return key == '\r' ? '\n' : key;
    }
}

void fullScreen::dropTypedKeys() {
    FlushConsoleInputBuffer(GetStdHandle(STD_INPUT_HANDLE));
}

void fullScreen::redrawWhole() {
    lastSize = windowOf(screen());
    state_->shown.reset();
}

bool fullScreen::needsRedraw() {
    const bool redraw = state_->redraw;
    state_->redraw = false;
    if (redraw) {
        state_->shown.reset();
    }
    return redraw;
}

} // namespace console
