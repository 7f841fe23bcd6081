// The colour settings from the environment, read the same way on every platform.
#pragma once

namespace console {

// NO_COLOR set and not empty: no colours at all.
bool noColorRequested();

// CLICOLOR_FORCE set to anything but 0: colours even where the output is not a terminal.
bool colorForced();

// TERM names a terminal that can show colours and draw in place: set, not empty and not
// "dumb". The Windows console needs no TERM and always can.
bool terminalTypeCanDraw();

} // namespace console
