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
// Without steps to report it counts nothing on the way and derives the counts when they are
// looked at: the calls are the countdown's, every call but the first follows the queen just
// set, the queens standing are those the call running was not asked to place, and at the
// end those on the board that were not there before.
template <class Run, bool watched>
class damenBeobachter : public watch::observerBase<Run, watched> {
  public:
    explicit damenBeobachter(Run& run) : watch::observerBase<Run, watched>(run) {
        if constexpr (!watched) {
            const auto& suche = this->owner().search();
            vorher_ = stehendeDamen(suche.feld, suche.n, suche.m);
        }
    }
    void aufruf(std::int32_t anzahl) {
        if constexpr (watched) {
            ++this->counts_.aufrufe;
            this->call();
        } else {
            this->call([this, anzahl](damenStand& stand) {
                ergaenzen(stand, this->owner().search().anzahl - anzahl);
            });
        }
    }
    void gesetzt(std::int32_t c, std::int32_t r) {
        if constexpr (watched) {
            ++this->counts_.gesetzt;
            ++this->counts_.stehend;
            this->report({true, c, r, this->counts_});
        }
    }
    void genommen(std::int32_t c, std::int32_t r) {
        if constexpr (watched) {
            ++this->counts_.genommen;
            --this->counts_.stehend;
            this->report({false, c, r, this->counts_});
        }
    }

    const damenStand& counts() {
        if constexpr (!watched) {
            const auto& suche = this->owner().search();
            ergaenzen(this->counts_, stehendeDamen(suche.feld, suche.n, suche.m) - vorher_);
        }
        return this->counts_;
    }

  private:
    void ergaenzen(damenStand& stand, std::int32_t stehend) const {
        if constexpr (!watched) {
            stand.aufrufe = this->calls();
            stand.gesetzt = stand.aufrufe - 1;
            stand.stehend = stehend;
            stand.genommen = stand.gesetzt - stehend;
        }
    }

    std::int32_t vorher_ = 0; // the queens on the board before the search
};

} // namespace queens
