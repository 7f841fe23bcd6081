// A maze read from "labyrint.def", drawn in colour, and searched for a way out.
//
// Every operation takes the number of columns before the number of rows, and a cell as
// column before row. Only rows 0 to m-1 and columns 0 to n-1 are ever touched; sizes above
// maxBoardSize never reach them.
#pragma once

#include "common/board.h"

#include <cstdint>
#include <cstdio>

// Cell values: 0 free, 1 wall, 2 to 9 blocked and drawn as nothing, -1 on the way.
constexpr std::int32_t frei = 0;
constexpr std::int32_t wand = 1;
constexpr std::int32_t weg = -1;

using gitter = std::int32_t[maxBoardSize][maxBoardSize];

inline constexpr char dateiName[] = "labyrint.def";
inline constexpr char dimensionsFehler[] =
    "\tDie Dimensionen wurden falsch eingegeben!\n Bitte erneute Eingabe!\n\n";

// Loads "labyrint.def" for the size, shows it and waits for a key: 1. Prints why and returns
// 0, with the grid untouched, when the file cannot be read or does not match the size.
std::int32_t init(gitter& lab, std::int32_t n, std::int32_t m);

// Draws the grid in its coloured frame.
void ausgabe(const gitter& lab, std::int32_t n, std::int32_t m);

// Searches a way from column x, row y to the bottom-right cell, down, right, up, left. On
// success prints it and returns 1 with the way marked; else returns 0 with the cells entered
// set back to free.
std::int32_t sucheWeg(gitter& lab, std::int32_t n, std::int32_t m, std::int32_t x, std::int32_t y);

// 1 when free cells join the start cell (whatever it holds) to the exit cell, found without
// the search's exhaustive backtracking; 0 for a maze without cells.
std::int32_t wegMoeglich(const gitter& lab, std::int32_t n, std::int32_t m);

// ---- The file reader behind init ------------------------------------------------------

enum ladeErgebnis : int { dateiPasst = 1, dateiPasstNicht = 0, dateiUnlesbar = -1 };

// Reads one digit per cell, row after row, white space anywhere, and nothing but white space
// after the last cell. Only a file accepted whole changes the grid, and then only the cells
// in use. dateiUnlesbar when reading fails (a directory, for instance).
ladeErgebnis leseLabyrinth(std::FILE* datei, gitter& lab, std::int32_t n, std::int32_t m);
