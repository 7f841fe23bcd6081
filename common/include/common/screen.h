// Stand-in for the terminal layer that is being written: only the test whether there is
// a terminal to draw on and read keys from.
#pragma once

// True when standard input and standard output are both a terminal.
bool onTerminal();
