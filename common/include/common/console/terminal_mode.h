// Keyboard modes for the stretches in which a program computes or waits for a key, with
// the terminal put back the way it was on every way the program can end or stop.
//
// One pair of functions switches a mode on and off; the layer keeps the settings it found
// and restores them on the normal return, exit(), an uncaught exception and the signals
// that end a program (SIGINT, SIGTERM, SIGHUP, SIGQUIT; the signal then ends the program
// as it would have, so the exit status stays 128 + N). Ctrl-Z (SIGTSTP) puts the terminal
// back before the program stops, and continuing (SIGCONT) puts the mode back again. A
// program ended while it is in the background (stopped, then `kill %1`) puts nothing back:
// the shell has the terminal then.
#pragma once

#include <string>

namespace console {

enum class terminalMode {
    // No echo: keys typed while the program computes do not show in its output. They stay
    // queued and are read by the next prompt, as typed-ahead lines always are.
    quiet,
    // No echo and no line editing: every key can be read as it is pressed. Keys typed before
    // the mode began are dropped, and so is whatever is still unread when it ends.
    singleKey,
    // The keyboard as the program found it, echo and line editing as the user has them: for
    // a line the user types in the middle of a quiet stretch, such as an answer.
    typing,
};

// Switches the keyboard (standard input) to `mode` until the matching leaveTerminalMode.
// Modes nest: leaving one brings back the one it was entered from. Call leaveTerminalMode
// once for every call, whatever it returned.
//
// `onEnter` and `onLeave` are fixed control texts for a POSIX terminal on standard output,
// such as hiding and showing the cursor: `onEnter` is written now and again whenever the
// program continues after a stop, `onLeave` when the mode ends, before a stop and on every
// way out. Both must stay valid while the mode lasts; they are written only when standard
// output is a terminal.
//
// Returns true when the keyboard was switched; false, with the keyboard unchanged, when
// standard input is not a terminal or console.
//
// `onContinue` is written after the enter texts when the program continues after a stop
// (a prompt the shell's lines have pushed away, for instance); only on a terminal too.
bool enterTerminalMode(terminalMode mode, const char* onEnter = nullptr,
                       const char* onLeave = nullptr, const char* onContinue = nullptr);

// Ends the mode entered last and puts back the settings it found.
void leaveTerminalMode();

// A mode for as long as the object lives, entered when it is made and left when it goes:
//
//   const console::scopedMode stille(console::terminalMode::quiet);
class scopedMode {
  public:
    explicit scopedMode(terminalMode mode) { enterTerminalMode(mode); }
    ~scopedMode() { leaveTerminalMode(); }
    scopedMode(const scopedMode&) = delete;
    scopedMode& operator=(const scopedMode&) = delete;
};

// Writes `text` to standard error, in one piece: a line rewritten in place, such as a
// progress line, after which `length` characters of it stand there (0: none, it was erased).
// A signal that ends the program, a stop and Ctrl-C on the Windows console erase it first,
// and never while it is half written.
void writeErrorLine(const std::string& text, int length);

} // namespace console
