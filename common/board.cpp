/*
 * Draws a text board's frame on standard output piece by piece; each piece sets the frame colour
 * and then the normal one, so tabs and line ends stay outside the coloured band.
 */
#include "common/board.h"

#include "common/console.h"

#include <cstdio>

namespace {

// Foreground and background alike: the frame shows as a solid band.
constexpr attribute frameColor = 0x88;

} // namespace

// 3 columns of width 2 give +------+; a zero or negative count leaves ++.
void printFrameEdge(std::int32_t columns, std::int32_t cellWidth) {
    setcolor(frameColor);
    std::printf("+");
    for (std::int32_t j = 0; j < columns; ++j) {
        for (std::int32_t k = 0; k < cellWidth; ++k) {
            std::printf("-");
        }
    }
    std::printf("+");
    setcolor(normalAttribute);
}

void printSideStroke() {
    setcolor(frameColor);
    std::printf("|");
    setcolor(normalAttribute);
}

// No line break is added here, so `ending` has to bring any that is wanted.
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
