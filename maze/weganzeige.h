// Watching the way search: its picture on the terminal, its trace words, its progress line
// and its count lines, all fed by the steps and counts of wegbeobachter.h, so that they
// cannot disagree.
#pragma once

#include "labyrinth.h"
#include "wegbeobachter.h"

#include "common/watch/lesson.h"
#include "common/watch/player.h"
#include "common/watch/run.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace maze {

// The maze on the screen: a copy that follows the steps forward and back, with the way as
// a stack of cells, so that each step can say where it came from and why.
class wegBild : public watch::view<wegZug> {
  public:
    // The panel's lines that say why. The longest reason, a cell entered after three
    // directions, one of them tried in vain, and entered for the second time, takes five.
    static constexpr int grundZeilen = 5;

    wegBild(const gitter& lab, std::int32_t n, std::int32_t m,
            wegVariante variante = wegVariante::klassisch);
    void forward(const wegZug& zug) override;
    void back(const wegZug& zug) override;
    void draw(console::frame& out, const watch::playerState& state, const wegZug* zug) override;
    std::vector<console::windowSize> sizes() const override;
    bool matters(const wegZug& zug) const override { return !zug.betreten && !zug.ende; }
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
    bool merken_;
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

// The search as the watch layer runs it, on the maze of n columns and m rows.
struct wegSuche {
    using types = watch::types<wegZug, wegStand, keinBeobachter, wegBeobachter>;

    // What the help says of watching the search, and where the key s of the picture goes.
    static constexpr watch::pictureTexts texts{
        "die Suche Schritt fuer Schritt zeigen: im Terminal als Bild, sonst\n"
        "eine Zeile je Schritt: betreten ZEILE SPALTE, freigeben ZEILE SPALTE",
        "nach der Suche zeigen: Aufrufe von sucheWeg, freigegebene Felder,\n"
        "Laenge des Weges, Zeit der Suche (ohne die Zeit des Bildes)",
        {"naechstes Freigeben", "zum naechsten freigegebenen Feld"}};

    const gitter& lab;
    std::int32_t n;
    std::int32_t m;
    wegVariante variante = wegVariante::klassisch;

    std::unique_ptr<watch::view<wegZug>> picture() const;
    void trace(watch::traceWriter& out, const wegZug& zug) const;
    std::vector<std::string> progress(const wegStand& stand, long long sekunden) const;
    // The end after the exit entered or the start freed.
    wegZug endStep(const wegStand& stand) const { return {false, -1, -1, frei, stand, true}; }
    // The same search, of the same variant, on a copy of the maze, for the questions spread
    // over it.
    template <class Beobachter>
    void rehearse(Beobachter& beobachter) const {
        gitter kopie;
        std::copy(&lab[0][0], &lab[0][0] + maxBoardSize * maxBoardSize, &kopie[0][0]);
        sucheWeg(variante, kopie, n, m, 0, 0, beobachter);
    }
};

// The counts after the search, one a line; `ohneSuche` says why there was none. The search
// with memory leaves the cells it freed as gemerkt, and counts them so.
void zaehlungAusgeben(const wegStand& stand, std::int32_t wegLaenge, long long millisekunden,
                      const char* ohneSuche, wegVariante variante = wegVariante::klassisch);

} // namespace maze
