/*
 * Plays a program's terminal output onto a grid of cells, so that tests can ask what the screen
 * would show. feed takes the bytes one by one: printable ones are put at the cursor, control
 * characters move it, and an escape sequence gathers in pending_ until its final byte, even across
 * two calls. There is a normal and an alternate grid; alternate_ picks the one that is written and
 * read, while cursor and colour are shared by both.
 */
#include "common/testing/screen_model.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The numbers of a control sequence, 0 where one is left out.
std::vector<int> numbers(const std::string& parameters) {
    // The added semicolon closes the last number: "1;3" gives {1, 3}. An empty text gives {0}, so
    // the result is never empty and front() is allowed on it.
    std::vector<int> result;
    std::string current;
    for (char c : parameters + ";") {
        if (c == ';') {
            result.push_back(current.empty() ? 0 : std::atoi(current.c_str()));
            current.clear();
        } else if (c >= '0' && c <= '9') {
            current += c;
        }
    }
    return result;
}

} // namespace

ScreenModel::ScreenModel(int columns, int rows)
    : columns_(columns), rows_(rows),
      normal_(static_cast<std::size_t>(rows), std::vector<cell>(static_cast<std::size_t>(columns))),
      alt_(normal_) {}

void ScreenModel::feed(const std::string& bytes) {
    for (char c : bytes) {
        if (!pending_.empty()) {
            pending_ += c;
            if (pending_.size() == 2 && c != '[') {
                // ESC and one character: nothing the programs need shown.
                pending_.clear();
            } else if (pending_.size() > 2 && c >= '@' && c <= '~') {
                // Takes off ESC, '[' and the final byte: ESC[1;3H has 6 characters, and substr(2,
                // 3) leaves "1;3".
                sequence(pending_.substr(2, pending_.size() - 3), c);
                pending_.clear();
            }
            continue;
        }
        switch (c) {
        case '\x1b':
            pending_ = c;
            break;
        case '\r':
            column_ = 0;
            break;
        case '\n':
            newLine();
            break;
        case '\b':
            column_ = std::max(column_ - 1, 0);
            break;
        case '\t':
            // On to the next multiple of 8, but not past the last column: from column 5 to 8, from
            // 8 to 16.
            column_ = std::min((column_ / 8 + 1) * 8, columns_ - 1);
            break;
        default:
            // The cast lets bytes from 0x80 on through where char is signed.
            if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) {
                put(c);
            }
        }
    }
}

void ScreenModel::put(char c) {
    // Wrapping waits for the next character: a full line leaves column_ at columns_, so that
    // "\r\n" after it does not add an empty line.
    if (column_ >= columns_) {
        column_ = 0;
        newLine();
    }
    screen& s = alternate_ ? alt_ : normal_;
    cell& target = s[static_cast<std::size_t>(row_)][static_cast<std::size_t>(column_)];
    target.c = c;
    target.color = color_;
    ++column_;
}

void ScreenModel::newLine() {
    if (row_ + 1 < rows_) {
        ++row_;
        return;
    }
    // On the last row the screen scrolls: the top line drops out, an empty one comes in below, and
    // row_ stays.
    screen& s = alternate_ ? alt_ : normal_;
    s.erase(s.begin());
    s.emplace_back(static_cast<std::size_t>(columns_));
}

void ScreenModel::eraseLine(int mode) {
    screen& s = alternate_ ? alt_ : normal_;
    auto& line = s[static_cast<std::size_t>(row_)];
    // Mode 0 erases from the cursor to the end, 1 from the start through the cursor, others the
    // whole line. After a full line column_ equals columns_, so the loop checks the width too.
    const int from = mode == 0 ? column_ : 0;
    const int to = mode == 1 ? column_ + 1 : columns_;
    for (int i = from; i < to && i < columns_; ++i) {
        line[static_cast<std::size_t>(i)] = cell{};
    }
}

void ScreenModel::eraseScreen(int mode) {
    screen& s = alternate_ ? alt_ : normal_;
    if (mode == 2 || mode == 3) {
        for (auto& line : s) {
            std::fill(line.begin(), line.end(), cell{});
        }
        return;
    }
    // The cursor's row is erased in part, the rows below it (mode 0) or above it (mode 1) as a
    // whole. The cursor does not move.
    eraseLine(mode);
    for (int r = 0; r < rows_; ++r) {
        if ((mode == 0 && r > row_) || (mode == 1 && r < row_)) {
            std::fill(s[static_cast<std::size_t>(r)].begin(), s[static_cast<std::size_t>(r)].end(),
                      cell{});
        }
    }
}

void ScreenModel::sequence(const std::string& parameters, char final) {
    if (!parameters.empty() && parameters[0] == '?') {
        const int mode = numbers(parameters.substr(1)).front();
        const bool on = final == 'h';
        if (mode == 25) {
            cursorVisible_ = on;
            shown_ += on ? 1 : 0;
        } else if (mode == 1049 && on != alternate_) {
            if (on) {
                // Entering starts with an empty alternate grid and remembers the cursor for the
                // way back. A repeated switch to the same screen does not get here, so it neither
                // wipes the grid nor counts.
                savedRow_ = row_;
                savedColumn_ = column_;
                alt_.assign(static_cast<std::size_t>(rows_),
                            std::vector<cell>(static_cast<std::size_t>(columns_)));
                ++entered_;
                usedAlternate_ = true;
            } else {
                // Kept for lastAlternate, as the next entering empties alt_.
                lastAlt_ = alt_;
                row_ = savedRow_;
                column_ = savedColumn_;
                ++left_;
            }
            alternate_ = on;
        }
        return;
    }
    const std::vector<int> n = numbers(parameters);
    const int first = n.empty() ? 0 : n[0];
    // A count left out or 0 means 1 for the cursor moves. The erasing commands take `first`
    // instead, where 0 is a mode of its own.
    const int count = std::max(first, 1);
    switch (final) {
    case 'H':
    case 'f':
        row_ = std::clamp(count - 1, 0, rows_ - 1);
        // Sequences count from 1, the grid from 0: "3;5" gives row_ 2 and column_ 4.
        column_ = std::clamp((n.size() > 1 ? std::max(n[1], 1) : 1) - 1, 0, columns_ - 1);
        break;
    case 'A':
        row_ = std::max(row_ - count, 0);
        break;
    case 'B':
        row_ = std::min(row_ + count, rows_ - 1);
        break;
    case 'C':
        column_ = std::min(column_ + count, columns_ - 1);
        break;
    case 'D':
        column_ = std::max(column_ - count, 0);
        break;
    case 'G':
        column_ = std::clamp(count - 1, 0, columns_ - 1);
        break;
    case 'K':
        eraseLine(first);
        break;
    case 'J':
        eraseScreen(first);
        break;
    case 'm':
        // The parameters are kept as text and replace the former ones: "1" and then "31" leaves
        // "31", not both.
        color_ = parameters == "0" || parameters.empty() ? "" : parameters;
        break;
    default:
        break;
    }
}

std::vector<std::string> ScreenModel::linesOf(const screen& s) {
    std::vector<std::string> result;
    for (const auto& line : s) {
        std::string text;
        for (const cell& c : line) {
            text += c.c;
        }
        // In a blank line nothing is found, and npos + 1 is 0, so the whole text is erased.
        text.erase(text.find_last_not_of(' ') + 1);
        result.push_back(text);
    }
    // Empty lines at the end are dropped, so the result can be shorter than the screen is high.
    while (!result.empty() && result.back().empty()) {
        result.pop_back();
    }
    return result;
}

std::vector<std::string> ScreenModel::lines() const {
    return linesOf(alternate_ ? alt_ : normal_);
}

std::string ScreenModel::text() const {
    std::string result;
    for (const std::string& line : lines()) {
        result += line + "\n";
    }
    return result;
}

std::string ScreenModel::colorAt(int row, int column) const {
    const screen& s = alternate_ ? alt_ : normal_;
    if (row < 0 || row >= rows_ || column < 0 || column >= columns_) {
        return "";
    }
    return s[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)].color;
}

std::vector<std::string> ScreenModel::lastAlternate() const {
    return linesOf(alternate_ ? alt_ : lastAlt_);
}
