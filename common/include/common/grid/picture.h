// The watched picture of a grid (the queens' board, the maze): the grid in its frame, and
// beside it or under it a panel of lines with the step in words, the figures and the
// algorithm in pseudo-code.
#pragma once

#include "common/console/frame.h"
#include "common/console/screen.h"

#include <functional>
#include <string>
#include <vector>

namespace grid {

// A grid of `columns` x `rows` cells, each `cellWidth` characters wide, and a panel that
// needs `panel` characters.
struct layout {
    int columns;
    int rows;
    int cellWidth;
    console::windowSize panel;
};

// The smallest windows for the panel beside the grid, and under it.
std::vector<console::windowSize> pictureSizes(const layout& grid);

// Draws the grid and the panel as they fit `room` (the panel beside the grid where there
// is room for it, else under it); `cells` draws the cells of one row, counted from 0.
void drawPicture(console::frame& out, const layout& grid, console::windowSize room,
                 const std::vector<std::string>& panel,
                 const std::function<void(console::frame& out, int row)>& cells);

// The columns the panel's lines may take in `room`: what the grid leaves beside it, or the
// window's width under it, each line behind two blanks; never fewer than the panel needs.
int panelColumns(const layout& grid, console::windowSize room);

} // namespace grid
