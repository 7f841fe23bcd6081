// A picture that is redrawn in place on the terminal, and keys read without waiting long.
//
// While a fullScreen object lives, the terminal shows a screen of its own (the alternate
// screen where the terminal has one), the cursor is hidden and keys are read one by one
// without echo. Its end, and every other way out of the program (q, Ctrl-C, SIGTERM,
// SIGHUP, an exception), puts the terminal back as it was; after Ctrl-Z and fg the
// picture's mode comes back and needsRedraw() says the picture must be drawn again.
//
//   fullScreen screen;
//   frame picture;
//   for (;;) {
//       picture.clear();
//       picture.put("Zeile 1");
//       picture.endLine();
//       screen.show(picture);
//       const int key = screen.readKey(100);
//       ...
//   }
#pragma once

#include "common/console/frame.h"

#include <memory>

namespace console {

// True when standard input and standard output are both a terminal or console: only then
// can a key be read as it is pressed and seen by whoever presses it.
bool onTerminal();

// True when, besides, the terminal can draw a picture in place and show colours: not so
// where TERM says "dumb" or is not set at all (a POSIX terminal without a type).
bool picturesOnTerminal();

// True when standard error is a terminal or console.
bool errorsOnTerminal();

// True when standard output is a terminal or console, whatever standard input is: where
// plain lines meant for the eye alone (the plot after a table) may go.
bool outputOnTerminal();

// True when standard input is a terminal or console, whatever standard output is: where a
// key wait reads the key itself, past the rest of a line read before it.
bool inputOnTerminal();

// True when a whole line typed ahead waits on the terminal that nobody has read yet: the
// next read takes it at once, and its echo (its Enter included) is out already, before the
// prompt of that read. Always false on the Windows console, which echoes a line only when
// it is read.
bool lineTypedAhead();

struct windowSize {
    int columns;
    int rows;
};

// The size of the terminal's window in characters (standard output's, else standard
// error's); {0, 0} when it cannot be told.
windowSize terminalSize();

// The columns a line written to standard output may take without wrapping: one less than
// the window of the terminal it goes to, so that no line fills it; 79 elsewhere.
int lineColumns();

// What readKey gives when no key came in time, or the wait was cut short by a change of
// the window; and when the keyboard has gone.
constexpr int noKey = -1;
constexpr int endOfKeys = -2;
constexpr int escapeKey = 27;
// The arrow keys, beyond every byte a key sends.
constexpr int downKey = 0x101;
constexpr int rightKey = 0x102;
constexpr int upKey = 0x103;
constexpr int leftKey = 0x104;

class fullScreen {
  public:
    fullScreen();
    ~fullScreen();
    fullScreen(const fullScreen&) = delete;
    fullScreen& operator=(const fullScreen&) = delete;

    // The window's size, asked for again only after it changed.
    windowSize size();

    // Shows the picture: only the lines that differ from the picture shown before, all of
    // them after a change of the window or a stop. One write to the terminal.
    void show(const frame& picture);

    // Waits at most `milliseconds` (a negative number: without limit) for a key and gives
    // its code (Enter as '\n', Escape as escapeKey, the arrows as downKey and its kin;
    // function keys, Alt with a key and letters outside ASCII are dropped), noKey when none
    // came or the window changed, endOfKeys when the keyboard has gone.
    int readKey(int milliseconds);

    // Drops the keys typed so far: they were meant for what came before the picture.
    void dropTypedKeys();

    // True once after the window changed its size or the program was continued after a
    // stop: the picture must be drawn anew (show then draws it whole).
    bool needsRedraw();

    // Forgets what the terminal shows: the next show draws the whole picture, for the size
    // the window has now.
    void redrawWhole();

  private:
    struct state;
    std::unique_ptr<state> state_;
};

} // namespace console
