// maze: loads a maze from "labyrint.def" and searches a way from the top left to the bottom right.
#include "labyrinth.h"
#include "weganzeige.h"
#include "wegreihe.h"

#include "common/console/console.h"
#include "common/console/terminal_mode.h"
#include "common/input.h"
#include "common/options.h"
#include "common/watch/options.h"
#include "common/watch/run.h"

#include <cstdint>
#include <cstdio>

using namespace maze;

namespace {

constexpr console::attribute titelFarbe = 0x0C;

} // namespace

int main(int argc, char* argv[]) {
    commandLine optionen{
        "maze",
        "Laedt ein Labyrinth der eingegebenen Groesse aus \"labyrint.def\", sucht rekursiv\n"
        "einen Weg von links oben nach rechts unten und zeigt ihn in Farbe.",
        "Liest \"labyrint.def\" im aktuellen Ordner: eine Ziffer je Feld, 0 frei, 1 Wand,\n"
        "Zeile fuer Zeile; schreibt keine Dateien. Mit --reihe oder --datei liest es nur die\n"
        "mit --datei genannten und schreibt nur die mit --csv und --svg genannten."};
    watch::options zuschauen;
    watch::learner lernen;
    wegReihenOptionen reihe;
    declareReihe(optionen, reihe, watch::declare<wegSuche>(optionen, zuschauen, lernen, wegFragen));
    if (const auto ende = optionen.read(argc, argv)) {
        return *ende;
    }
    if (reihe.verlangt()) {
        return reiheStarten(optionen, reihe);
    }
    int gewaehlt = 0;
    if (const auto fehler = reihe.auftrag.varianten.single(optionen, gewaehlt)) {
        return *fehler;
    }
    const auto variante = static_cast<wegVariante>(gewaehlt);

    gitter lab = {};
    std::int32_t zeilen = 0;
    std::int32_t spalten = 0;
    watch::lesson lektion("maze", wegFragen);
    wegAufgabe aufgabe;
    if (const auto ende = aufgabe.read(lektion, lernen, lab, zeilen, spalten)) {
        return *ende;
    }
    const watch::quizPlan fragen = lektion.plan(lernen);
    lektion.introduce();

    std::printf("\n\t\t\t");
    console::setcolor(titelFarbe);
    std::printf("Labyrinth");
    console::setcolor(console::normalAttribute);
    std::printf("\n\n");
    if (lektion.given()) {
        std::printf("\tAus der Aufgabe: %d Zeilen, %d Spalten\n", static_cast<int>(zeilen),
                    static_cast<int>(spalten));
        ausgabe(lab, spalten, zeilen);
    } else if (!ladeLabyrinth(lab, zeilen, spalten)) {
        return 1;
    } else if (fragen.mode != watch::learning::watching && console::inputOnTerminal()) {
        // The key that began the search came from the terminal itself, past the end of the
        // size's line, which would else be the first answer.
        discardLine(stdin);
    }

    // Keys typed during the search would otherwise show in the maze.
    const console::scopedMode stille(console::terminalMode::quiet);
    // The search tries every path before it gives up, which takes days on an open maze whose
    // exit is cut off; a flood fill gives the same answer at once. Where it finds a way, the
    // start cell is inside the maze.
    const bool moeglich = wegMoeglich(lab, spalten, zeilen) == 1;
    watch::run<wegSuche> suche(watch::planFor(zuschauen, true, fragen),
                               wegSuche{lab, spalten, zeilen, variante});
    const bool gefunden = moeglich && suche([&](auto& b) {
                                          return sucheWeg(variante, lab, spalten, zeilen, 0, 0, b);
                                      }) == 1;
    if (gefunden) {
        wegAusgeben(lab, spalten, zeilen);
    } else {
        std::printf("\tIch hab mich verlaufen und kann leider keinen Weg hinaus finden\n");
    }
    if (zuschauen.count) {
        zaehlungAusgeben(suche.counted(), gefunden ? suche.counted().laenge : 0,
                         suche.milliseconds(),
                         moeglich ? nullptr
                                  : "Ohne Suche beantwortet: keine Kette freier Felder fuehrt "
                                    "vom Start zum Ausgang.",
                         variante);
    }
    console::getKey();
    // Answers that were meant for the results file and did not reach it are a failure.
    return suche.resultsFailed() ? 1 : 0;
}
