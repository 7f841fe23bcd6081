// A picture that is redrawn in place on the terminal, and keys read without waiting long.
//
// While a fullScreen object lives, the terminal shows a screen of its own (the alternate
// screen where the terminal has one), the cursor is hidden and keys are read one by one
// without echo. Its end, and every other way out of the program (q, Ctrl-C, SIGTERM,
// SIGHUP, an exception), puts the terminal back as it was; after Ctrl-Z and fg the
// picture's mode comes back and needsRedraw() says the picture must be drawn again.
//
//   fullScreen screen;
//   for (;;) {
//       screen.home();
//       std::printf("Zeile 1");
//       screen.endLine();
//       screen.endPicture();
//       const int key = screen.readKey(100);
//       ...
//   }
#pragma once

// True when standard input and standard output are both a terminal or console: only then
// is there a picture to draw and a key to read.
bool onTerminal();

// True when standard error is a terminal or console.
bool errorsOnTerminal();

struct windowSize {
    int columns;
    int rows;
};

// The size of the terminal's window in characters; {0, 0} when it cannot be told.
windowSize terminalSize();

// What readKey gives when no key came in time, or the wait was cut short by a change of
// the window; and when the keyboard has gone.
constexpr int noKey = -1;
constexpr int endOfKeys = -2;
constexpr int escapeKey = 27;

class fullScreen {
  public:
    fullScreen();
    ~fullScreen();
    fullScreen(const fullScreen&) = delete;
    fullScreen& operator=(const fullScreen&) = delete;

    // The cursor to the top left: the next picture is written over the last.
    void home();
    // Empties the screen.
    void clear();
    // Ends a line of the picture, erasing what a longer line of an earlier picture left.
    void endLine();
    // Ends the picture, erasing the lines below it, and shows it.
    void endPicture();

    // Waits at most `milliseconds` (a negative number: without limit) for a key and gives
    // its code (Enter as '\n', Escape as escapeKey; arrow and function keys are dropped),
    // noKey when none came or the window changed, endOfKeys when the keyboard has gone.
    int readKey(int milliseconds);

    // True once after the window changed its size or the program was continued after a
    // stop: the picture must be drawn anew.
    bool needsRedraw();

  private:
    struct state;
    state* state_;
};
