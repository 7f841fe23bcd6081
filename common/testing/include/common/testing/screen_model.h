// What a terminal shows after a program's output: a small model of a screen that follows
// the control sequences the programs write (the cursor moved and homed, lines and the
// screen erased, colours, the alternate screen, the cursor hidden and shown), so that a
// test reads a picture as a user sees it, however few bytes drew it.
#pragma once

#include <string>
#include <vector>

class ScreenModel {
  public:
    explicit ScreenModel(int columns = 200, int rows = 100);

    // Takes the next bytes of the output; a sequence may be split between two calls.
    void feed(const std::string& bytes);

    // The screen shown now, line by line, without the blanks at the ends of lines and
    // without the empty lines at its bottom.
    std::vector<std::string> lines() const;
    std::string text() const;
    // The colour of a cell: the parameters of the colour sequence in force when it was
    // written ("30;103"), empty for the terminal's own colours.
    std::string colorAt(int row, int column) const;

    bool alternate() const { return alternate_; }
    bool cursorVisible() const { return cursorVisible_; }
    // Whether the alternate screen was ever shown, and what it showed last, up to the
    // moment it was left.
    bool usedAlternate() const { return usedAlternate_; }
    std::vector<std::string> lastAlternate() const;
    // How often the alternate screen was entered and left, and the cursor shown.
    int alternateEntered() const { return entered_; }
    int alternateLeft() const { return left_; }
    int cursorShown() const { return shown_; }

  private:
    struct cell {
        char c = ' ';
        std::string color;
    };
    using screen = std::vector<std::vector<cell>>;

    void put(char c);
    void newLine();
    void sequence(const std::string& parameters, char final);
    void eraseLine(int mode);
    void eraseScreen(int mode);
    static std::vector<std::string> linesOf(const screen& s);

    int columns_;
    int rows_;
    screen normal_;
    screen alt_;
    screen lastAlt_;
    bool alternate_ = false;
    bool usedAlternate_ = false;
    bool cursorVisible_ = true;
    int entered_ = 0;
    int left_ = 0;
    int shown_ = 0;
    int row_ = 0;
    int column_ = 0;
    int savedRow_ = 0;
    int savedColumn_ = 0;
    std::string color_;
    std::string pending_; // an unfinished control sequence
};
