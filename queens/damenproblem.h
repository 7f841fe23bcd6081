// Queens on a rectangular board, placed by backtracking over a board of attack counts.
//
// The board follows the order of common/board.h (columns before rows); the caller keeps m
// and n at most maxBoardSize.
#pragma once

#include "common/board.h"

#include <cstdint>

// A queen cell; every other cell holds the number of queens that attack it (0 to 4).
constexpr std::int32_t dameFeld = -1;

using brett = std::int32_t[maxBoardSize][maxBoardSize];

// Clears the cells in use; writes nothing when m or n is 0 or negative.
void init(brett& feld, std::int32_t n, std::int32_t m);

// Puts a queen on the free cell in column c, row r and raises the counts of the cells it attacks.
void dameSetzen(brett& feld, std::int32_t n, std::int32_t m, std::int32_t c, std::int32_t r);

// Takes the queen placed last away again, undoing exactly what dameSetzen did.
void dameLoeschen(brett& feld, std::int32_t n, std::int32_t m, std::int32_t c, std::int32_t r);

// Places anzahl more queens on the free cells, none attacking another. Returns 1 when all of
// them stand on the board; returns 0 when they do not fit, and the board is then exactly as
// it was before the call.
std::int32_t dame(std::int32_t anzahl, brett& feld, std::int32_t n, std::int32_t m);

// Prints the board in its coloured frame: " D" for a queen, " %d" for any other cell.
void ausgabe(const brett& feld, std::int32_t n, std::int32_t m);
