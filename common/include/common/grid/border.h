// What the boards of queens and maze share: their largest size and the dark grey frame
// drawn around them.
//
// Every operation on a board takes the number of columns n before the number of rows m,
// and a cell as column before row. Only rows 0 to m-1 and columns 0 to n-1 are touched.
//
// A board is drawn as a border line, one row line per row and another border line. Every
// line starts with two tabs; a row line holds a side stroke, the cells and a side stroke.
#pragma once

#include "common/console/console.h"

#include <cstdint>
#include <string>

// A board holds at most this many rows and this many columns.
constexpr std::int32_t maxBoardSize = 50;

namespace grid {

// Foreground and background alike: the frame shows as a solid band.
constexpr console::attribute frameColor = 0x88;

// The top or bottom edge of the frame: "+", cellWidth dashes for each of the columns, "+".
std::string edge(std::int32_t columns, std::int32_t cellWidth);
// The side stroke.
constexpr char side = '|';

// A board of cells as queens and maze keep it, a row after a row: cells[row][column].
using board = std::int32_t[maxBoardSize][maxBoardSize];

// Every cell of `from` into `to`, those outside the rows and columns in use too, as a
// picture's copy of the board needs them.
void copy(const board& from, board& to);

} // namespace grid

// The frame's parts alone, for a frame that stands elsewhere on the line, each ending in the
// normal colour: the edge in the frame colour; one side stroke.
void printFrameEdge(std::int32_t columns, std::int32_t cellWidth);
void printSideStroke();

// Two tabs, then the edge in the frame colour, then `ending` in the normal colour.
void printBorder(std::int32_t columns, std::int32_t cellWidth, const char* ending);

// Two tabs and the left side stroke; the cells follow in the normal colour.
void printRowStart();

// The right side stroke and the line end.
void printRowEnd();
