/*
 * Breaks text at blanks into lines of a given width, keeping the indent of the first line for the
 * further ones. The text is first split into words, which are then joined again until the next
 * would not fit; wrappedLines does this for each line of a longer text. A width of 0 or less means
 * no breaking.
 */
#include "common/wrapped.h"

#include <algorithm>
#include <cstddef>

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The words between single blanks: a run of blanks gives empty words, so that it comes back
// when the words are joined again.
std::vector<std::string> words(const std::string& text, std::size_t from, bool numbersStay) {
    std::vector<std::string> result;
    while (from < text.size()) {
        // "a  b" gives "a", "" and "b". After the last word from lies beyond the text, which ends
        // the loop.
        const std::size_t end = std::min(text.find(' ', from), text.size());
        std::string word = text.substr(from, end - from);
        from = end + 1;
        // Binds a number to the word before it: "Zug 12" becomes one word and is not parted at a
        // line's end.
        if (numbersStay && !result.empty() && !result.back().empty() && !word.empty() &&
            isDigit(word[0])) {
            result.back() += " " + word;
        } else {
            result.push_back(std::move(word));
        }
    }
    return result;
}

} // namespace

std::vector<std::string> wrapped(const std::string& text, int columns, const wrapRules& rules) {
    const std::size_t indent = std::min(text.find_first_not_of(' '), text.size());
    const std::string further(indent + static_cast<std::size_t>(std::max(rules.hanging, 0)), ' ');
    const std::size_t width = static_cast<std::size_t>(std::max(columns, 0));
    std::vector<std::string> lines;
    std::string line(indent, ' ');
    bool filled = false; // the line holds a word
    for (std::string& word : words(text, indent, rules.numbersStay)) {
        if (width > 0 && filled && line.size() + 1 + word.size() > width) {
            lines.push_back(line);
            line = further;
            filled = false;
        }
        if (!filled && word.empty()) {
            // A blank where a further line begins would put it out of line.
            continue;
        }
        const std::string before = filled ? " " : "";
        if (width > 0 && rules.cutLongWords && line.size() + before.size() + word.size() > width) {
            // The inner min keeps the subtraction from going below zero when the indent alone is
            // wider than the line; the word is then cut to nothing.
            word.resize(width - std::min(width, line.size() + before.size()));
        }
        line += before + word;
        filled = true;
    }
    // Also reached without any word, so an empty text gives one empty line.
    lines.push_back(line);
    return lines;
}

std::string wrappedLines(const std::string& text, int columns, const wrapRules& rules) {
    std::string result;
    std::size_t begin = 0;
    while (begin < text.size()) {
        const std::size_t end = std::min(text.find('\n', begin), text.size());
        for (const std::string& line : wrapped(text.substr(begin, end - begin), columns, rules)) {
            result += line + "\n";
        }
        begin = end + 1;
    }
    return result;
}
