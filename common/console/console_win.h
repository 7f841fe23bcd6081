// What the Windows console layer shares with the picture's screen.
#pragma once

#include <windows.h>

namespace console {

// A key pressed on the console, from one of its input records.
struct consoleKey {
    // A key went down that is more than Shift, Ctrl or Alt alone; false for releases, the
    // mouse and the window's own events.
    bool pressed = false;
    // Its character, Escape as escapeKey (wine's console gives Escape without one); 0 for an
    // arrow or function key.
    int character = 0;
    // Held with Alt (not AltGr, which is Ctrl and Alt): also Escape with a key typed right
    // after it, which wine's console makes into Alt with that key.
    bool alt = false;
};

consoleKey keyIn(const INPUT_RECORD& record);

} // namespace console
