// A family of mazes in which the way search's cost grows exponentially with one number k.
//
// Member k has k + 3 rows and k + 2 columns (k = 2):
//
//   0000     the start, top left, and the way along the top row
//   0110     the door below the start, and walls
//   0010     a k x k room of free cells, walled all round but for the door,
//   0010     and the way down the right-hand column
//   1110     the wall under the room, and the exit, bottom right
//
// The exit can be reached, so the flood fill of wegMoeglich sends the search on its way.
// The search tries down before right, so from the start it goes through the door first,
// and from there it must walk every path without repeated cells in the room before it
// turns back and takes the way: sucheWeg is called once for each such path from the room's
// corner under the door, and once for each free cell outside the room. That gives 8, 16,
// 90, 2124, 153760 and 31811194 calls for k = 1 to 6. The search with memory enters each
// of the (k + 1)^2 + 4 free cells once: 8, 13, 20, 29, 40 and 53 calls.
#pragma once

#include "labyrinth.h"

#include <cstdint>

namespace maze {

// The sizes of k for which the maze fits the grid.
constexpr std::int32_t kleinsteTasche = 1;
constexpr std::int32_t groessteTasche = maxBoardSize - 3;

struct familienLabyrinth {
    std::int32_t spalten; // n, k + 2
    std::int32_t zeilen;  // m, k + 3
    // The room: its top-left cell (under the door) and its side k.
    std::int32_t taschenSpalte;
    std::int32_t taschenZeile;
    std::int32_t taschenSeite;
};

// Writes member k (kleinsteTasche to groessteTasche) into the grid's cells in use and gives
// its size and where its room is; the other cells are left as they were.
familienLabyrinth baueFamilienLabyrinth(std::int32_t k, gitter& lab);

} // namespace maze
