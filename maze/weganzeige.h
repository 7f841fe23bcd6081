// Watching the way search: the trace, the counts, the picture on the terminal and the
// progress line, all fed by the same observer events, so they cannot disagree.
#pragma once

#include "labyrinth.h"

#include "common/player.h"
#include "common/search_watch.h"

#include <cstdint>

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
    std::int32_t vorher; // what an entered cell held
    wegStand stand;      // right after the step
};

// The maze on the screen: a copy that follows the steps forward and back.
class wegBild : public playerView<wegZug> {
  public:
    wegBild(const gitter& lab, std::int32_t n, std::int32_t m);
    void forward(const wegZug& zug) override;
    void back(const wegZug& zug) override;
    void draw(const playerState& state, const wegZug* zug) override;
    windowSize size() const override;

  private:
    gitter lab_;
    std::int32_t n_;
    std::int32_t m_;
};

struct wegWahl {
    bool spur = false;      // one line per step on standard output
    bool bild = false;      // the picture on the terminal
    playerSettings tempo{}; // how the picture starts
};

// The observer sucheWeg is run with when anyone watches.
class wegBeobachter {
  public:
    wegBeobachter(const gitter& lab, std::int32_t n, std::int32_t m, const wegWahl& wahl);
    void aufruf();
    void betreten(std::int32_t x, std::int32_t y, std::int32_t vorher);
    void freigegeben(std::int32_t x, std::int32_t y);
    // The exit is reached: the picture goes before the way is printed.
    void gefunden();

    // The search is over: the picture and the progress line go, the clock stops.
    void ende();
    const wegStand& stand() const { return stand_; }
    // The search's own time, without the time the picture waited.
    long long millisekunden() const { return zuschauer_.milliseconds(); }

  private:
    wegWahl wahl_;
    wegStand stand_;
    searchWatch<wegZug> zuschauer_;
};

// The counts after the search, one a line; `ohneSuche` says why there was none.
void zaehlungAusgeben(const wegStand& stand, std::int32_t wegLaenge, long long millisekunden,
                      const char* ohneSuche);
