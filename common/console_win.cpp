// Console services on the Windows console: text attributes and the runtime's key input.
#include "common/console.h"
#include "console_settings.h"

#include <cstdio>

#include <conio.h>
#include <windows.h>

namespace {

// True only for a real console; a file, a pipe and the NUL device are not one.
bool isConsole(DWORD standardHandle) {
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(standardHandle), &mode) != 0;
}

} // namespace

void setcolor(unsigned value) {
    // The attribute applies to what is written after the call, so the text before it must
    // be on the console first.
    std::fflush(stdout);
    if (noColorRequested()) {
        return;
    }
    if (isConsole(STD_OUTPUT_HANDLE)) {
        SetConsoleTextAttribute(GetStdHandle(STD_OUTPUT_HANDLE), static_cast<WORD>(value & 0xFFFF));
    } else if (colorForced()) {
        // A file or a pipe cannot hold console attributes; the terminal sequences can.
        std::fputs(colorSequence(value).c_str(), stdout);
    }
}

int getKey() {
    std::fflush(stdout);
    if (isConsole(STD_INPUT_HANDLE)) {
        int key = _getch();
        // An arrow or function key comes as two codes; take both so one press leaves
        // nothing behind for the next wait.
        if (key == 0 || key == 0xE0) {
            _getch();
        }
        return key;
    }
    // _getch reads the console, never a redirected standard input.
    return std::getchar();
}
