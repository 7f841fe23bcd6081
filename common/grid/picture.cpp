/*
 * Draws a framed grid and its text panel line by line into a console::frame, with the panel beside
 * or under the grid. The size functions and the drawing all start from framed(), and both
 * drawPicture and panelColumns ask watch::placePanel, so for the same room they agree on the
 * placement.
 */
#include "common/grid/picture.h"

#include "common/grid/border.h"
#include "common/watch/player.h"

#include <algorithm>

namespace grid {

namespace {

// Two blanks before the frame, the frame's two sides and the cells.
console::windowSize framed(const layout& grid) {
    // The two extra rows are the top and bottom edges: 8 columns of width 3 and 8 rows give 28 by
    // 10.
    return {2 + 2 + grid.cellWidth * grid.columns, grid.rows + 2};
}

} // namespace

std::vector<console::windowSize> pictureSizes(const layout& grid) {
    return {watch::besidePanel(framed(grid), grid.panel),
            watch::underPicture(framed(grid), grid.panel)};
}

void drawPicture(console::frame& out, const layout& grid, console::windowSize room,
                 const std::vector<std::string>& panel,
                 const std::function<void(console::frame& out, int row)>& cells) {
    const console::windowSize picture = framed(grid);
    const bool beside = watch::placePanel(picture, grid.panel, room).beside;
    const int pictureRows = picture.rows;
    const int panelRows = static_cast<int>(panel.size());
    // Under the picture one empty line separates the two: 10 picture rows and 4 panel lines make
    // 15.
    const int lines = beside ? std::max(pictureRows, panelRows) : pictureRows + 1 + panelRows;
    for (int i = 0; i < lines; ++i) {
        // Is -1 on the separating line, so that line stays empty.
        const int panelLine = beside ? i : i - pictureRows - 1;
        if (i < pictureRows) {
            out.put("  ");
            out.color(frameColor);
            if (i == 0 || i == pictureRows - 1) {
                out.put(edge(grid.columns, grid.cellWidth));
                out.color(console::normalAttribute);
            } else {
                out.put(side);
                out.color(console::normalAttribute);
                // The callback must put exactly columns * cellWidth characters, or the right side
                // shifts; its rows count from 0.
                cells(out, i - 1);
                out.color(frameColor);
                out.put(side);
                out.color(console::normalAttribute);
            }
        } else if (beside) {
            // A panel taller than the picture keeps its column.
            out.blanks(picture.columns);
        }
        if (panelLine >= 0 && panelLine < panelRows) {
            out.put("  ");
            out.put(panel[static_cast<std::size_t>(panelLine)]);
        }
        out.endLine();
    }
}

int panelColumns(const layout& grid, console::windowSize room) {
    if (room.columns == 0) {
        return grid.panel.columns;
    }
    const bool beside = watch::placePanel(framed(grid), grid.panel, room).beside;
    // The 2 is the gap put before each panel line: 100 columns beside a picture of 28 leave 70.
    return std::max(grid.panel.columns, room.columns - (beside ? framed(grid).columns : 0) - 2);
}

} // namespace grid
