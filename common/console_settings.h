// The colour settings from the environment, read the same way on every platform.
#pragma once

// NO_COLOR set and not empty: no colours at all.
bool noColorRequested();

// CLICOLOR_FORCE set to anything but 0: colours even where the output is not a terminal.
bool colorForced();
