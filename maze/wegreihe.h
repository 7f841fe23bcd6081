// A series of searches on growing mazes (--reihe=VON..BIS, --datei=NAME): for each member k
// of the family in familie.h, and for each maze file, the same search as a single run with
// --zaehlen, with its cost as a row of a table, a spreadsheet file and a plot. It asks
// nothing, waits for no key and reads no "labyrint.def".
#pragma once

#include "familie.h"
#include "weganzeige.h"

#include "common/series/output.h"
#include "common/series/values.h"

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
    bool fortschritt = false; // the progress line on standard error
};

// The search has reached the exit: what it counted, and how long it took.
struct ausgangErreicht {
    wegStand stand;
    std::chrono::steady_clock::duration dauer;
};

// The observer of a series counts as wegBeobachter does. At the exit the search would print
// the maze with its way; a series prints only its table, so the observer leaves the search
// there with the counts, where the search itself would return at once.
template <class Run, bool watched>
class wegReihenBeobachter : public wegBeobachter<Run, watched> {
  public:
    using wegBeobachter<Run, watched>::wegBeobachter;
    void gefunden() {
        this->done();
        throw ausgangErreicht{this->counts(), this->owner().time()};
    }
};

// The search of a series, with a progress line that says which run it is.
struct wegReihenSuche : wegSuche {
    template <class Run, bool watched>
    using observer = wegReihenBeobachter<Run, watched>;

    std::string lauf; // "k = 6 (5 von 5)"
    std::int32_t grenze;

    std::vector<std::string> progress(const wegStand& stand, long long sekunden) const;
};

// The columns of the table and the file (the first as wide as the widest name), and what
// the plots show.
std::vector<series::column> wegSpalten(const wegReihe& reihe);
series::chart wegKurve();

// Runs the series, the table on `out`; gives the exit status.
int reiheLaufen(const wegReihe& reihe, std::FILE* out);

} // namespace maze
