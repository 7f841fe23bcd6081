/*
 * Builds the frame's horizontal edge and prints frame pieces straight to standard output, indented
 * by two tabs. Each coloured piece sets the normal colour again before returning, so cell text
 * printed between printRowStart and printRowEnd doesn't inherit the frame's colour.
 */
#include "common/grid/border.h"

#include <algorithm>
#include <cstdio>

namespace grid {

std::string edge(std::int32_t columns, std::int32_t cellWidth) {
    // Without this test a negative product would become a huge size_t; zero or negative sizes give
    // "++".
    const std::int32_t dashes = columns > 0 && cellWidth > 0 ? columns * cellWidth : 0;
    return "+" + std::string(static_cast<std::size_t>(dashes), '-') + "+";
}

void copy(const board& from, board& to) {
    std::copy(&from[0][0], &from[0][0] + maxBoardSize * maxBoardSize, &to[0][0]);
}

} // namespace grid

void printFrameEdge(std::int32_t columns, std::int32_t cellWidth) {
    console::setcolor(grid::frameColor);
    std::fputs(grid::edge(columns, cellWidth).c_str(), stdout);
    console::setcolor(console::normalAttribute);
}

void printSideStroke() {
    console::setcolor(grid::frameColor);
    std::putchar(grid::side);
    console::setcolor(console::normalAttribute);
}

void printBorder(std::int32_t columns, std::int32_t cellWidth, const char* ending) {
    std::printf("\t\t");
    printFrameEdge(columns, cellWidth);
    std::printf("%s", ending);
}

void printRowStart() {
    std::printf("\t\t");
    printSideStroke();
}

void printRowEnd() {
    printSideStroke();
    std::printf("\n");
}
