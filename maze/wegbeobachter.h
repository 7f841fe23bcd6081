// What the way search tells when it is watched: its counts, its step, and the observer that
// makes them from the search's events for the trace, the picture and --zaehlen alike.
#pragma once

#include "labyrinth.h"

#include "common/watch/run.h"

#include <cstdint>

namespace maze {

// What the search has cost so far.
struct wegStand {
    long long aufrufe = 0;
    long long freigegeben = 0;
    std::int32_t laenge = 0; // cells of the way so far
};

// One step of the search, as the picture and its panel show it.
struct wegZug {
    bool betreten; // entered; else set back to free
    std::int32_t x;
    std::int32_t y;
    std::int32_t vorher;  // what an entered cell held
    wegStand stand;       // right after the step
    bool ende = false;    // the end of the search, a step of the picture's own: no cell
    bool gemerkt = false; // left as gemerkt, not freed (the search with memory)
};

// The observer sucheWeg runs with when anyone watches: the counts, and each step reported.
// Without steps to report it counts nothing on the way and derives the counts when they are
// looked at: the calls are the countdown's, the way is the cells marked in the maze, and as
// every call enters one cell, every call but those of the way has freed its cell.
template <class Run, bool watched>
class wegBeobachter : public watch::observerBase<Run, watched> {
  public:
    using watch::observerBase<Run, watched>::observerBase;
    void aufruf() {
        if constexpr (watched) {
            ++this->counts_.aufrufe;
        }
        // The call is counted but has not entered its cell yet.
        this->call([this](wegStand& stand) { ergaenzen(stand, 1); });
    }
    void betreten(std::int32_t x, std::int32_t y, std::int32_t vorher) {
        if constexpr (watched) {
            ++this->counts_.laenge;
            this->report({true, x, y, vorher, this->counts_});
        }
    }
    void freigegeben(std::int32_t x, std::int32_t y) {
        if constexpr (watched) {
            ++this->counts_.freigegeben;
            --this->counts_.laenge;
            this->report({false, x, y, frei, this->counts_});
        }
    }
    // The search with memory leaves a cell as its caller would free it, and counts it so.
    void gemerkt(std::int32_t x, std::int32_t y) {
        if constexpr (watched) {
            ++this->counts_.freigegeben;
            --this->counts_.laenge;
            this->report({false, x, y, frei, this->counts_, false, true});
        }
    }
    const wegStand& counts() {
        ergaenzen(this->counts_, 0);
        return this->counts_;
    }

  private:
    // `offen`: calls counted that have not entered their cell yet.
    void ergaenzen(wegStand& stand, long long offen) const {
        if constexpr (!watched) {
            const auto& suche = this->owner().search();
            stand.aufrufe = this->calls();
            stand.laenge = felderMit(suche.lab, suche.n, suche.m, weg);
            stand.freigegeben = stand.aufrufe - offen - stand.laenge;
        }
    }
};

} // namespace maze
