// What a program or a unit wrote, taken apart as the tests read it.
#pragma once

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
