// What the console layer and the output files share about the ways a program ends.
#pragma once

namespace console {

// Installs, once, the handlers of what ends a program from outside (SIGINT, SIGTERM,
// SIGHUP, SIGQUIT, SIGPIPE; on Windows the console's control events) and of an uncaught
// exception: they settle the output files still being written and put the terminal back,
// then the program ends as it would have. A signal that was ignored when the program
// started (nohup) stays ignored. In console_posix.cpp and console_win.cpp.
void guardEndingSignals();

// While a new file is made and noted for the way out, the signals that end the program
// wait, so that none comes between the two. In the same files.
void holdEndingSignals();
void releaseEndingSignals();

// Settles every output file still being written (common/output_file.h): the new file goes,
// or takes the old one's place where it was made to be kept. Async-signal-safe; in
// output_file.cpp.
void settleUnfinishedFiles();

// The files still being written have changed. The web build's page ends a program from
// outside, where nothing of the program runs any more, so it is told each time what
// settling them would do; elsewhere this does nothing. In console_posix.cpp, console_win.cpp
// and console_web.cpp.
void unfinishedFilesChanged();

// Calls `each` for every file still being written: the new file, the file whose place it
// takes when it is kept, and whether it is (else it goes). In output_file.cpp.
void forEachUnfinishedFile(void (*each)(const char* made, const char* target, bool keep));

} // namespace console
