// A series of searches on growing boards (--reihe=VON..BIS): for each n the same search as
// a single run with --zaehlen, on an n x n board, with its cost as a row of a table, a
// spreadsheet file and a plot. It asks nothing and waits for no key.
#pragma once

#include "damenanzeige.h"

#include "common/options.h"
#include "common/series/output.h"
#include "common/series/values.h"
#include "common/series/variants.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace queens {

// The sizes of board a series may take.
constexpr std::int32_t kleinsteReihe = 1;
constexpr std::int32_t groessteReihe = maxBoardSize;

struct damenReihe {
    series::range groessen{kleinsteReihe, kleinsteReihe};
    // The variants to run on each board, in the order of damenVariante.
    series::variants varianten{{"klassisch", "zeilenweise"}};
    std::int32_t damen = 0; // 0: as many queens as the board has rows
    series::outputOptions dateien;
    bool fortschritt = false; // the progress line on standard error
};

// The command line of a series, as it is read.
struct damenReihenOptionen {
    std::string reihe;
    damenReihe auftrag;
};

// Declares --variante, and --reihe, --damen, --csv, --svg and --grenze, which take no option
// of `einzeln`, the options that watch a single run.
void declareReihe(commandLine& line, damenReihenOptionen& target,
                  const std::vector<std::string>& einzeln);

// The series the command line asked for, once it is read: its exit status.
int reiheStarten(const commandLine& line, damenReihenOptionen& gelesen);

// The columns of the table and the file, and what the plots show.
std::vector<series::column> damenSpalten(const series::variants& varianten);
series::chart damenKurve(std::int32_t damen, const series::variants& varianten);

// Runs the series, the table on `out`; gives the exit status.
int reiheLaufen(const damenReihe& reihe, std::FILE* out);

} // namespace queens
