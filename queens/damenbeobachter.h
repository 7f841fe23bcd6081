// What the placement search tells when it is watched: its counts, its step, and the observer
// that makes them from the search's events for the trace, the picture and --zaehlen alike.
#pragma once

#include "damenproblem.h"

#include "common/watch/run.h"

#include <cstdint>

namespace queens {

// What the search has cost so far.
struct damenStand {
    long long aufrufe = 0;
    long long gesetzt = 0;
    long long genommen = 0;
    std::int32_t stehend = 0;
};

// One step of the search, as the picture and its panel show it.
struct damenZug {
    bool gesetzt; // dameSetzen; else dameLoeschen
    std::int32_t c;
    std::int32_t r;
    damenStand stand;  // right after the step
    bool ende = false; // the end of the search, a step of the picture's own: no cell
};

// The observer dame runs with when anyone watches: the counts, and each step reported.
template <class Run, bool watched>
class damenBeobachter : public watch::observerBase<Run, watched> {
  public:
    using watch::observerBase<Run, watched>::observerBase;
    void aufruf() {
        ++this->counts_.aufrufe;
        this->call();
    }
    void gesetzt(std::int32_t c, std::int32_t r) {
        ++this->counts_.gesetzt;
        ++this->counts_.stehend;
        this->report({true, c, r, this->counts_});
    }
    void genommen(std::int32_t c, std::int32_t r) {
        ++this->counts_.genommen;
        --this->counts_.stehend;
        this->report({false, c, r, this->counts_});
    }
};

} // namespace queens
