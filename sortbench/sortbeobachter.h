// Watching the bubblesort from inside: its step, what the steps add up to, and the observer
// that counts them and hands them on.
#pragma once

#include "bubblesort.h"

#include "common/watch/run.h"

namespace sortbench {

// What a sort cost: comparisons, calls of swap and calls of bubblesort.
struct sortZaehlung {
    long long vergleiche = 0;
    long long vertauschungen = 0;
    long long durchlaeufe = 0;
};

// One step of the sort as the picture keeps it, with the counts as they were after it.
struct sortSchritt {
    enum class art { aufruf, vergleich, tausch };
    art was;
    int i; // the pair, as array indices (an aufruf has none)
    int j;
    int ebene;  // the pass: the depth of the call of bubblesort, from 1
    int anzahl; // how many values that call sorts
    sortZaehlung zaehlung;
    // What the passes before have shown: from this index on every value is in its final
    // place (behind the last exchange of the pass before; 0 once a pass exchanged nothing);
    // -1 where nothing is known beyond the call's count.
    int festAb = -1;
    // The first pass that exchanged nothing, after which all is sorted; 0 while none has.
    int ruhigAb = 0;
    // The end of the sort after that pass, which exchanged nothing (sortVariante::fruehesEnde):
    // a step of its own, in place of the next call.
    bool frueh = false;
};

// The observer the sort runs with when anyone watches: plain counts, and each step
// reported when steps are watched. Positions are array indices, counted from 0. A watched
// run counts every single step, since each step shows the counts as they are right after
// it; a run that only counts (--zaehlen) adds up the totals of each pass instead, which
// keeps the counting out of the sort's inner loop.
template <class Run, bool watched>
class sortBeobachter : public watch::observerBase<Run, watched> {
  public:
    using watch::observerBase<Run, watched>::observerBase;
    // Without steps to report it hears only of the passes.
    static constexpr bool jederSchritt = watched;
    // A call of bubblesort: its depth (the pass, counted from 1) and the count it sorts.
    void durchlauf(int ebene, int anzahl) {
        ++this->counts_.durchlaeufe;
        ebene_ = ebene;
        anzahl_ = anzahl;
        if constexpr (watched) {
            if (ebene == 1) {
                festAb_ = anzahl;
            } else {
                // A pass leaves every value behind its last exchange in its final place.
                festAb_ = letzterTausch_ + 1;
                if (letzterTausch_ < 0 && ruhigAb_ == 0) {
                    ruhigAb_ = ebene - 1;
                }
            }
            letzterTausch_ = -1;
        }
        this->report(
            {sortSchritt::art::aufruf, 0, 0, ebene, anzahl, this->counts_, festAb_, ruhigAb_});
    }
    // values[i] and values[j] are about to be compared.
    void vergleichen(int i, int j) {
        if constexpr (watched) {
            ++this->counts_.vergleiche;
            this->report({sortSchritt::art::vergleich, i, j, ebene_, anzahl_, this->counts_,
                          festAb_, ruhigAb_});
        }
    }
    // values[i] and values[j] have just been exchanged.
    void tauschen(int i, int j) {
        if constexpr (watched) {
            ++this->counts_.vertauschungen;
            letzterTausch_ = i;
            this->report({sortSchritt::art::tausch, i, j, ebene_, anzahl_, this->counts_, festAb_,
                          ruhigAb_});
        }
    }
    // A pass is over: the comparisons and exchanges it made.
    void durchlaufVorbei(int vergleiche, int vertauschungen) {
        if constexpr (!watched) {
            this->counts_.vergleiche += vergleiche;
            this->counts_.vertauschungen += vertauschungen;
        }
    }

    // The sort ended after pass `ebene`, which exchanged nothing (sortVariante::fruehesEnde):
    // every value is in its final place.
    void fertigOhneTausch(int ebene) {
        if constexpr (watched) {
            festAb_ = 0;
            ruhigAb_ = ebene;
            this->report({sortSchritt::art::aufruf, 0, 0, ebene, anzahl_, this->counts_, festAb_,
                          ruhigAb_, true});
        }
    }

  private:
    int ebene_ = 0;
    int anzahl_ = 0;
    // For the picture: the pass's last exchange (its first index, -1: none yet), and what
    // the passes so far have shown.
    int letzterTausch_ = -1;
    int festAb_ = -1;
    int ruhigAb_ = 0;
};

} // namespace sortbench
