#include "common/series/table.h"

#include "common/wrapped.h"

#include <algorithm>
#include <cstddef>

namespace series {

namespace {

constexpr const char* gap = "  ";

// Nothing is cut: a text longer than width comes back whole and pushes the rest of its line to the
// right.
std::string padded(const std::string& text, int width, bool right) {
    const std::size_t fill = text.size() < static_cast<std::size_t>(width)
                                 ? static_cast<std::size_t>(width) - text.size()
                                 : 0;
    return right ? std::string(fill, ' ') + text : text + std::string(fill, ' ');
}

// Lines end without blanks, so that they compare and copy cleanly.
std::string withoutTrailingBlanks(std::string line) {
    // For a line of blanks alone find_last_not_of gives npos, and npos + 1 wraps to 0, so
    // everything is erased.
    line.erase(line.find_last_not_of(' ') + 1);
    return line + "\n";
}

// The end of a text that is longer than `width`, after "...".
std::string cutToEnd(const std::string& text, int width) {
    constexpr std::size_t dots = 3;
    const std::size_t most = static_cast<std::size_t>(std::max(width, 0));
    if (text.size() <= most || most <= dots) {
        return text;
    }
    return "..." + text.substr(text.size() - (most - dots));
}

// `start` and the text after it, broken at blanks so that no line is longer than the
// table's; the further lines begin at the column where the text began.
std::string brokenAfter(const std::string& start, const std::string& text) {
    const int indent = static_cast<int>(start.size());
    if (indent + static_cast<int>(text.size()) <= tableColumns || indent >= tableColumns / 2) {
        return withoutTrailingBlanks(start + text);
    }
    std::string lines;
    for (const std::string& line : wrapped(text, tableColumns - indent)) {
        lines +=
            withoutTrailingBlanks((lines.empty() ? start : std::string(start.size(), ' ')) + line);
    }
    return lines;
}

} // namespace

int digits(long long largest) {
    return static_cast<int>(std::to_string(largest).size());
}

table::table(std::FILE* out, std::vector<column> columns)
    : out_(out), columns_(std::move(columns)) {
    for (const column& c : columns_) {
        widths_.push_back(std::max(static_cast<int>(asciiText(c.header).size()), c.width));
    }
}

std::string table::headerText() const {
    std::string names;
    std::string rule;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        const std::string separator = i == 0 ? "" : gap;
        names += separator + padded(asciiText(columns_[i].header), widths_[i], columns_[i].numbers);
        rule += separator + std::string(static_cast<std::size_t>(widths_[i]), '-');
    }
    return withoutTrailingBlanks(names) + withoutTrailingBlanks(rule);
}

std::string table::rowText(const std::vector<cell>& cells) const {
    std::string line;
    for (std::size_t i = 0; i < columns_.size() || i < cells.size(); ++i) {
        const std::string separator = i == 0 ? "" : gap;
        const int width = i < widths_.size() ? widths_[i] : 0;
        if (i >= cells.size()) {
            line += separator + std::string(static_cast<std::size_t>(width), ' ');
            continue;
        }
        std::string text = cells[i].written();
        if (i < columns_.size() && columns_[i].cut) {
            text = cutToEnd(text, width);
        }
        if (i + 1 == cells.size() && !cells[i].isNumber()) {
            // The last cell: a note may go on in further lines.
            return brokenAfter(line + separator, text);
        }
        line += separator + padded(text, width, cells[i].isNumber());
    }
    return withoutTrailingBlanks(line);
}

std::string table::summaryText(const std::string& line) const {
    return brokenAfter("", line);
}

void table::write(const std::string& text) const {
    std::fputs(text.c_str(), out_);
    // A row must be seen when its run ends, also through a pipe.
    std::fflush(out_);
}

void table::header() const {
    write(headerText());
}

void table::row(const std::vector<cell>& cells) const {
    write(rowText(cells));
}

void table::summary(const std::string& line) const {
    write(summaryText(line));
}

} // namespace series
