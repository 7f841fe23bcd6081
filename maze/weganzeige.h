// Watching the way search: its step, its counts, its picture on the terminal, its trace
// words and its count lines. The trace, the counts, the picture and the progress line are
// all fed by the same observer events, so they cannot disagree.
#pragma once

#include "labyrinth.h"

#include "common/watch/lesson.h"
#include "common/watch/player.h"
#include "common/watch/run.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace maze {

// Where the key s of the picture goes, in the picture and in the help.
inline constexpr watch::jumpTarget wegSprung{"naechstes Freigeben",
                                             "zum naechsten freigegebenen Feld"};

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
    bool ende = false;   // the end of the search, a step of the picture's own: no cell
};

// The maze on the screen: a copy that follows the steps forward and back, with the way as
// a stack of cells, so that each step can say where it came from and why.
class wegBild : public watch::view<wegZug> {
  public:
    // The panel's lines that say why. The longest reason, a cell entered after three
    // directions, one of them tried in vain, and entered for the second time, takes five.
    static constexpr int grundZeilen = 5;

    wegBild(const gitter& lab, std::int32_t n, std::int32_t m);
    void forward(const wegZug& zug) override;
    void back(const wegZug& zug) override;
    void draw(frame& out, const watch::playerState& state, const wegZug* zug) override;
    std::vector<windowSize> sizes() const override;
    bool matters(const wegZug& zug) const override { return !zug.betreten && !zug.ende; }
    watch::jumpTarget jump() const override { return wegSprung; }
    std::string legend() const override;
    // Which way the search goes on from the cell it stands on (wegfragen.cpp).
    std::vector<watch::question> ask(const wegZug& zug, watch::learning mode) const override;
    watch::verdict judge(const wegZug& zug, const watch::question& q,
                         const std::string& antwort) const override;

  private:
    struct feld {
        std::int32_t x;
        std::int32_t y;
    };
    // The panel's lines for the step shown.
    std::vector<std::string> panel(const wegZug* zug) const;
    std::string grund(const wegZug* zug) const;
    // At the end: the exit is on the way.
    bool ausgangErreicht() const;
    std::string nachbar(feld f, int r) const;
    std::string richtungen(feld f, int von, int bis) const;
    std::string warumRichtung(feld von, int r) const;

    gitter lab_;
    std::int32_t n_;
    std::int32_t m_;
    bool ziffern_ = false; // the maze has blocked cells 2 to 9
    std::vector<feld> weg_;
    // How often each cell has been entered up to the step shown, row after row.
    std::vector<std::int32_t> besuche_;
    long long schritt_ = 0;
    // The step that entered a cell for the second time, first of all; 0: none yet.
    long long erstesWieder_ = 0;
};

// What the help says of the questions, and the kinds of question a task names.
extern const watch::questionTexts wegFragen;

// A task's input instead of the dialogue: a maze file that gives its own size
// ("labyrinth: DATEI", as --datei reads one) or a member of the family ("familie: K").
struct wegAufgabe {
    std::string datei;
    std::int32_t familie = 0;

    void declare(taskFile& aufgabe);
    // Reads the task of --aufgabe, if there is one, and its maze into the grid: an exit
    // status when it is refused.
    std::optional<int> read(watch::lesson& lektion, const watch::learner& lernen, gitter& lab,
                            std::int32_t& zeilen, std::int32_t& spalten);
};

// How many cells of the maze of n columns and m rows hold `wert`.
std::int32_t felderMit(const gitter& lab, std::int32_t n, std::int32_t m, std::int32_t wert);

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
    // The exit is reached: the picture goes before the way is printed.
    void gefunden() { this->done(); }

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

// The search as the watch layer runs it, on the maze of n columns and m rows.
struct wegSuche {
    using step = wegZug;
    using counts = wegStand;
    using unobserved = keinBeobachter;
    template <class Run, bool watched>
    using observer = wegBeobachter<Run, watched>;

    const gitter& lab;
    std::int32_t n;
    std::int32_t m;

    std::unique_ptr<watch::view<wegZug>> picture() const;
    void trace(watch::traceWriter& out, const wegZug& zug) const;
    std::vector<std::string> progress(const wegStand& stand, long long sekunden) const;
    // The end after the exit entered or the start freed.
    wegZug endStep(const wegStand& stand) const { return {false, -1, -1, frei, stand, true}; }
};

// The counts after the search, one a line; `ohneSuche` says why there was none.
void zaehlungAusgeben(const wegStand& stand, std::int32_t wegLaenge, long long millisekunden,
                      const char* ohneSuche);

} // namespace maze
