// Console services on the Windows console: text attributes and the runtime's key input.
#include "console.h"

#include <cstdio>
#include <cstdlib>

#include <conio.h>
#include <windows.h>

namespace {

bool colorWanted() {
    const char* noColor = std::getenv("NO_COLOR");
    return noColor == nullptr || noColor[0] == '\0';
}

// True only for a real console; a file, a pipe and the NUL device are not one.
bool inputIsConsole() {
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) != 0;
}

} // namespace

void setcolor(unsigned value) {
    // The attribute applies to what is written after the call, so the text before it must
    // be on the console first.
    std::fflush(stdout);
    if (colorWanted()) {
        // Without a console (output redirected) the call fails and nothing changes.
        SetConsoleTextAttribute(GetStdHandle(STD_OUTPUT_HANDLE), static_cast<WORD>(value & 0xFFFF));
    }
}

int getKey() {
    std::fflush(stdout);
    if (inputIsConsole()) {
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
