// Watching the placement search: its step, its counts, its picture on the terminal, its
// trace words and its count lines. The trace, the counts, the picture and the progress line
// are all fed by the same observer events, so they cannot disagree.
#pragma once

#include "damenproblem.h"

#include "common/watch/player.h"
#include "common/watch/run.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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
    damenStand stand; // right after the step
};

// The board on the screen: a copy that follows the steps forward and back.
class damenBild : public watch::view<damenZug> {
  public:
    damenBild(const brett& feld, std::int32_t n, std::int32_t m, std::int32_t anzahl);
    void forward(const damenZug& zug) override;
    void back(const damenZug& zug) override;
    void draw(frame& out, const watch::playerState& state, const damenZug* zug) override;
    std::vector<windowSize> sizes() const override;
    bool matters(const damenZug& zug) const override { return !zug.gesetzt; }
    const char* jumpText() const override { return "naechste Ruecknahme"; }
    std::string legend() const override;

  private:
    brett feld_;
    std::int32_t n_;
    std::int32_t m_;
    std::int32_t anzahl_;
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

// The search as the watch layer runs it: anzahl queens on the board of n columns and m rows.
struct damenSuche {
    using step = damenZug;
    using counts = damenStand;
    using unobserved = keinBeobachter;
    template <class Run, bool watched>
    using observer = damenBeobachter<Run, watched>;

    const brett& feld;
    std::int32_t n;
    std::int32_t m;
    std::int32_t anzahl;

    std::unique_ptr<watch::view<damenZug>> picture() const;
    void trace(watch::traceWriter& out, const damenZug& zug) const;
    std::vector<std::string> progress(const damenStand& stand, long long sekunden) const;
};

// The counts after the search, one a line; `ohneSuche` says why there was none.
void zaehlungAusgeben(const damenStand& stand, long long millisekunden, const char* ohneSuche);

} // namespace queens
