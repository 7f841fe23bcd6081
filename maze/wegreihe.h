// A series of searches on growing mazes (--reihe=VON..BIS, --datei=NAME): for each member k
// of the family in familie.h, and for each maze file, the same search as a single run with
// --zaehlen, with its cost as a row of a table, a spreadsheet file and a plot. It asks
// nothing, waits for no key and reads no "labyrint.def".
#pragma once

#include "familie.h"
#include "weganzeige.h"

#include "common/options.h"
#include "common/series/output.h"
#include "common/series/values.h"
#include "common/series/variants.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace maze {

struct wegReihe {
    std::optional<series::range> familie; // nothing: only files
    std::vector<std::string> dateien;
    series::outputOptions ausgabe;
    // The variants to run on each maze, in the order of wegVariante.
    series::variants varianten{{"klassisch", "merken"}};
    bool fortschritt = false; // the progress line on standard error
};

// The command line of a series, as it is read.
struct wegReihenOptionen {
    std::string reihe;
    wegReihe auftrag;

    // --reihe or --datei: a series instead of the dialogue.
    bool verlangt() const { return !reihe.empty() || !auftrag.dateien.empty(); }
};

// Declares --variante, and --reihe, --datei, --csv, --svg and --grenze, which take no option of
// `einzeln`, the options that watch a single run.
void declareReihe(commandLine& line, wegReihenOptionen& target,
                  const std::vector<std::string>& einzeln);

// The series the command line asked for, once it is read: its exit status.
int reiheStarten(const commandLine& line, wegReihenOptionen& gelesen);

// The columns of the table and the file (the first as wide as the widest name), and what
// the plots show.
std::vector<series::column> wegSpalten(const wegReihe& reihe);
series::chart wegKurve(const series::variants& varianten);

// Runs the series, the table on `out`; gives the exit status.
int reiheLaufen(const wegReihe& reihe, std::FILE* out);

} // namespace maze
