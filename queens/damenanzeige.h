// Watching the placement search: the trace, the counts, the picture on the terminal and
// the progress line, all fed by the same observer events, so they cannot disagree.
#pragma once

#include "damenproblem.h"

#include "common/player.h"
#include "common/search_watch.h"

#include <cstdint>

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
class damenBild : public playerView<damenZug> {
  public:
    damenBild(const brett& feld, std::int32_t n, std::int32_t m, std::int32_t anzahl);
    void forward(const damenZug& zug) override;
    void back(const damenZug& zug) override;
    void draw(const playerState& state, const damenZug* zug) override;
    windowSize size() const override;

  private:
    brett feld_;
    std::int32_t n_;
    std::int32_t m_;
    std::int32_t anzahl_;
};

struct damenWahl {
    bool spur = false;      // one line per step on standard output
    bool bild = false;      // the picture on the terminal
    playerSettings tempo{}; // how the picture starts
};

// The observer dame is run with when anyone watches.
class damenBeobachter {
  public:
    damenBeobachter(const brett& feld, std::int32_t n, std::int32_t m, std::int32_t anzahl,
                    const damenWahl& wahl);
    void aufruf();
    void gesetzt(std::int32_t c, std::int32_t r);
    void genommen(std::int32_t c, std::int32_t r);

    // The search is over: the picture and the progress line go, the clock stops.
    void ende();
    const damenStand& stand() const { return stand_; }
    // The search's own time, without the time the picture waited.
    long long millisekunden() const { return zuschauer_.milliseconds(); }

  private:
    damenWahl wahl_;
    damenStand stand_;
    searchWatch<damenZug> zuschauer_;
};

// The counts after the search, one a line; `ohneSuche` says why there was none.
void zaehlungAusgeben(const damenStand& stand, long long millisekunden, const char* ohneSuche);
