/*
 * Prints a framed grid with a text panel beside or below it, and the plain lines of a search's
 * trace and time. The size function and the drawing function give placePanel the same outer
 * measures, so the size worked out beforehand fits what is drawn.
 */
#include "common/search_watch.h"

#include "common/board.h"

#include <algorithm>
#include <cstdio>

namespace {

// Two columns of indent, two for the side strokes, then the cells: 8 columns of width 2 make 20.
int pictureWidth(int columns, int cellWidth) {
    return 2 + 2 + cellWidth * columns;
}

} // namespace

windowSize framedPictureSize(int columns, int rows, int cellWidth, windowSize panel) {
    return placePanel({pictureWidth(columns, cellWidth), rows + 2}, panel).size;
}

void drawFramedPicture(fullScreen& screen, int columns, int rows, int cellWidth,
                       windowSize panelSize, const std::vector<std::string>& panel,
                       const std::function<void(int row)>& cells) {
    const int width = pictureWidth(columns, cellWidth);
    const panelPlace place = placePanel({width, rows + 2}, panelSize);
    const int pictureRows = rows + 2;
    const int panelRows = panelSize.rows;
    const int lines = place.beside ? std::max(pictureRows, panelRows) : pictureRows + 1 + panelRows;
    for (int i = 0; i < lines; ++i) {
        const int panelLine = place.beside ? i : i - pictureRows - 1;
        if (i < pictureRows) {
            std::printf("  ");
            if (i == 0 || i == pictureRows - 1) {
                printFrameEdge(columns, cellWidth);
            } else {
                printSideStroke();
                cells(i - 1);
                printSideStroke();
            }
        } else if (place.beside) {
            std::printf("%*s", width, "");
        }
        if (panelLine >= 0 && panelLine < panelRows) {
            // The index is checked against panelSize.rows only, so panel must hold at least that
            // many strings.
            std::printf("  %s", panel[static_cast<std::size_t>(panelLine)].c_str());
        }
        screen.endLine();
    }
}

void traceStep(const char* word, int row, int column) {
    std::printf("%s %d %d\n", word, row + 1, column + 1);
}

void printSearchTime(long long milliseconds, const char* noSearch) {
    std::printf("Zeit der Suche: %lld ms\n", milliseconds);
    if (noSearch != nullptr) {
        std::printf("%s\n", noSearch);
    }
}
