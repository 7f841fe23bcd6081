// What a program or a unit wrote, taken apart as the tests read it.
#pragma once

#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

// The lines of `text`, without their line ends (LF, or CR LF as text mode writes on Windows).
inline std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

// The fields of a line of a spreadsheet file, between its semicolons.
inline std::vector<std::string> fieldsOf(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, ';');) {
        fields.push_back(field);
    }
    return fields;
}

// The lines from `from` to before `to`, the empty ones left out, joined by blanks: the text a
// panel wrapped into them.
inline std::string joinedLines(const std::vector<std::string>& lines, std::size_t from,
                               std::size_t to) {
    std::string text;
    for (std::size_t i = from; i < to && i < lines.size(); ++i) {
        if (!lines[i].empty()) {
            text += (text.empty() ? "" : " ") + lines[i];
        }
    }
    return text;
}
