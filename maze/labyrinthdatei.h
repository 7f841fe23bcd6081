// A maze file that gives its own size, as --datei=NAME names one: one line per row, each
// holding one 0 (free) or 1 (wall) per column, all lines alike in length.
#pragma once

#include "labyrinth.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace maze {

// Reads the file to its end, or only as far as it can still be a maze: the reading stops at
// the first fault, so that a file of any size takes no more memory than the largest maze.
// Line ends may be "\n" or "\r\n", the last line may lack one, and empty lines at the end
// are ignored. When the file holds a maze of at most maxBoardSize rows and columns, its
// cells are written into the grid (only those in use), n and m are set to its columns and
// rows, and the result is empty. Otherwise nothing is changed and the result says why in a
// few German words, such as "Zeile 3 hat 5 Zeichen, Zeile 1 hat 4".
std::string leseLabyrinthDatei(std::FILE* datei, gitter& lab, std::int32_t& n, std::int32_t& m);

// The same for the file of that name, which is opened and closed again.
std::string ladeLabyrinthDatei(const std::string& name, gitter& lab, std::int32_t& n,
                               std::int32_t& m);

} // namespace maze
