// One picture of a screen, built in memory and shown at once: lines of characters, each
// character with the console attribute it is drawn in.
//
//   frame picture;
//   picture.put("Schritt 1");
//   picture.color(0x0C);
//   picture.put(" D");
//   picture.color(normalAttribute);
//   picture.endLine();
//   screen.show(picture);
//
// A screen draws only the lines that differ from the picture it showed before, in one write.
#pragma once

#include "common/console/console.h"

#include <string>
#include <string_view>
#include <vector>

namespace console {

class frame {
  public:
    struct line {
        std::string text;
        std::vector<attribute> colors; // one for each character of text
        bool operator==(const line& other) const {
            return text == other.text && colors == other.colors;
        }
        bool operator!=(const line& other) const { return !(*this == other); }
    };

    // The colour of the characters that follow (normalAttribute: the terminal's own).
    void color(attribute value) { color_ = value; }
    attribute color() const { return color_; }
    // Text on the current line, in the current colour; it holds no line ends.
    void put(std::string_view text);
    void put(char c) { put(std::string_view(&c, 1)); }
    // `count` blanks.
    void blanks(int count);
    // Ends the current line; the next text starts a new one.
    void endLine();
    // The current line's length so far.
    int column() const;

    // The lines, the current one included once it holds text.
    const std::vector<line>& lines() const;
    // The text of line `row` without its colours; empty past the last line.
    std::string text(int row) const;
    int rows() const { return static_cast<int>(lines().size()); }
    // The widest line.
    int columns() const;
    void clear();

  private:
    mutable std::vector<line> lines_;
    bool lineOpen_ = false;
    attribute color_ = normalAttribute;
};

// The text that turns a terminal showing `before` (nullptr: anything; the screen is emptied
// and `now` drawn whole) into `now`, with ANSI control sequences: the cursor to each line
// that changed, the line in its colours (none when `colors` is false) and the rest of the
// line erased, and the lines that `before` had below `now` erased.
std::string frameText(const frame& now, const frame* before, bool colors);

} // namespace console
