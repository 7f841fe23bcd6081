/*
 * Collects a picture as lines of text with one colour per byte, and turns it into the terminal
 * sequences that show it. The lines fill from top to bottom through put and endLine; frameText
 * then compares them with the picture drawn before, so unchanged rows cost no output.
 */
#include "common/console/frame.h"

#include <algorithm>

namespace console {

void frame::put(std::string_view text) {
    if (!lineOpen_) {
        lines_.emplace_back();
        lineOpen_ = true;
    }
    // The open line is the last one. Text and colours grow by the same count, since addLine
    // indexes both with one position.
    line& current = lines_.back();
    current.text.append(text.data(), text.size());
    current.colors.insert(current.colors.end(), text.size(), color_);
}

void frame::blanks(int count) {
    if (count > 0) {
        put(std::string(static_cast<std::size_t>(count), ' '));
    }
}

void frame::endLine() {
    // With no line open this adds an empty row: put("a") and two calls give "a" and a blank row.
    if (!lineOpen_) {
        lines_.emplace_back();
    }
    lineOpen_ = false;
}

int frame::column() const {
    return lineOpen_ ? static_cast<int>(lines_.back().text.size()) : 0;
}

const std::vector<frame::line>& frame::lines() const {
    return lines_;
}

std::string frame::text(int row) const {
    return row >= 0 && row < rows() ? lines_[static_cast<std::size_t>(row)].text : std::string();
}

int frame::columns() const {
    std::size_t widest = 0;
    for (const line& l : lines_) {
        widest = std::max(widest, l.text.size());
    }
    return static_cast<int>(widest);
}

void frame::clear() {
    lines_.clear();
    lineOpen_ = false;
    color_ = normalAttribute;
}

namespace {

void moveTo(std::string& out, int row) {
    // Terminal rows count from 1, so row 0 becomes "1H"; the column left out means the first.
    out += "\x1b[";
    out += std::to_string(row + 1);
    out += "H";
}

void addLine(std::string& out, const frame::line& l, bool colors) {
    attribute now = normalAttribute;
    for (std::size_t i = 0; i < l.text.size(); ++i) {
        const attribute wanted = colors ? l.colors[i] : normalAttribute;
        if (wanted != now) {
            out += colorSequence(wanted);
            now = wanted;
        }
        out += l.text[i];
    }
    // Each row ends in the normal colour, so the next may start from it even when rows between are
    // skipped, and the erasing below takes no coloured background.
    if (now != normalAttribute) {
        out += colorSequence(normalAttribute);
    }
    out += "\x1b[K";
}

} // namespace

std::string frameText(const frame& now, const frame* before, bool colors) {
    // Drawn anew: the whole screen emptied first, so nothing of what it showed stays.
    std::string out = before == nullptr ? "\x1b[0m\x1b[2J" : "";
    const auto& lines = now.lines();
    for (std::size_t row = 0; row < lines.size(); ++row) {
        if (before != nullptr && row < before->lines().size() &&
            before->lines()[row] == lines[row]) {
            continue;
        }
        moveTo(out, static_cast<int>(row));
        addLine(out, lines[row], colors);
    }
    // Lines the picture before had and this one has not; they fitted the window then.
    for (int row = now.rows(); before != nullptr && row < before->rows(); ++row) {
        moveTo(out, row);
        out += "\x1b[K";
    }
    return out;
}

} // namespace console
