// The steps a test's own observer saw, written down as the trace lines of --zeigen are:
// the step's word, its row and its column counted from 1 ("setzen 1 3").
#pragma once

#include "common/watch/trace.h"

#include <string>
#include <vector>

struct TraceRecord {
    std::vector<std::string> steps;

    // A step at a cell whose row and column are counted from 0.
    void add(const char* word, int row, int column) {
        std::string line = watch::traceLine(word, row + 1, column + 1);
        line.pop_back();
        steps.push_back(line);
    }
    // The steps of that word.
    long long count(const char* word) const {
        const std::string start = std::string(word) + " ";
        long long number = 0;
        for (const std::string& s : steps) {
            number += s.rfind(start, 0) == 0 ? 1 : 0;
        }
        return number;
    }
    // All steps, one a line.
    std::string text() const {
        std::string lines;
        for (const std::string& s : steps) {
            lines += s + "\n";
        }
        return lines;
    }
};
