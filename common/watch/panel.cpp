/*
 * Builds the text lines shown beside or under a picture, and prints counts in the same wording as
 * countText gives.
 */
#include "common/watch/panel.h"

#include <cstdio>

namespace watch {

// Appends exactly count lines, so the panel keeps its height: one wrapped line with count 3 gains
// two empty ones, and surplus lines are cut.
void addLines(std::vector<std::string>& panel, const std::string& text, int columns, int count,
              const wrapRules& rules) {
    std::vector<std::string> lines = wrapped(text, columns, rules);
    lines.resize(static_cast<std::size_t>(count < 0 ? 0 : count));
    panel.insert(panel.end(), lines.begin(), lines.end());
}

std::vector<std::string> codeLines(const std::vector<std::string>& code, int current, int reason) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const int line = static_cast<int>(i);
        // The current line wins when both indexes match; an index outside the code, such as -1,
        // marks nothing.
        lines.push_back((line == current ? "> " : line == reason ? "* " : "  ") + code[i]);
    }
    return lines;
}

std::string countText(const count& c) {
    return std::string(c.label) + ": " + std::to_string(c.value);
}

void printCounts(const std::vector<count>& counts) {
    for (const count& c : counts) {
        std::printf("%s\n", countText(c).c_str());
    }
}

} // namespace watch
