// The parts of the panel beside a watched picture, the same in every program: the step's
// text wrapped to lines, the algorithm in pseudo-code with its marks, the strip of the calls
// that are running, and the counts, each said once so that every panel says it alike.
//
//   std::vector<std::string> panel{kopf};
//   watch::addLines(panel, grund, breite, 3);
//   panel.push_back(watch::callStrip("Rekursion: ", "Rekursion, Tiefe 4: ", 4, aufruf, breite));
//   for (std::string& zeile : watch::codeLines(pseudoCode, zeileSetzen, zeileSchleife)) ...
#pragma once

#include "common/wrapped.h"

#include <string>
#include <vector>

namespace watch {

// Exactly `count` lines of the text wrapped to `columns`: the lines it needs, and empty ones
// after them, so that what follows keeps its place whatever the step says.
void addLines(std::vector<std::string>& panel, const std::string& text, int columns, int count,
              const wrapRules& rules = {0, false, false});

// The pseudo-code as a panel shows it, its marks as codeMarks says them: "> " before the line
// `current`, "* " before the line `reason` that led to it, blanks before the others (-1: no
// such line).
std::vector<std::string> codeLines(const std::vector<std::string>& code, int current, int reason);

// The calls running, outermost first, `depth` of them, each as `call(level)` writes it
// (level 0 the outermost): `head` and all of them joined by " > " where they fit in `width`,
// else `cutHead`, "... > " and as many of the innermost as fit, at least one.
template <class Call>
std::string callStrip(const std::string& head, const std::string& cutHead, long long depth,
                      Call call, int width) {
    const std::size_t room = static_cast<std::size_t>(width < 0 ? 0 : width);
    if (depth <= 0) {
        return head;
    }
    // Outermost first while they fit: a deep recursion stops early.
    std::string all = head;
    for (long long level = 0; level < depth && all.size() <= room; ++level) {
        all += (level == 0 ? "" : " > ") + call(level);
    }
    if (all.size() <= room) {
        return all;
    }
    const std::string gap = cutHead + "... > ";
    std::string inner = call(depth - 1);
    for (long long level = depth - 2; level >= 0; --level) {
        const std::string longer = call(level) + " > " + inner;
        if (gap.size() + longer.size() > room) {
            break;
        }
        inner = longer;
    }
    return gap + inner;
}

// One count as the panels and the lines of --zaehlen write it: "Aufrufe von dame: 12".
struct count {
    const char* label;
    long long value;
};
std::string countText(const count& c);

// The counts after the algorithm, one a line on standard output (--zaehlen).
void printCounts(const std::vector<count>& counts);

} // namespace watch
