// queens: places the requested number of queens on a board of up to 50 x 50 cells.
#include "damenanzeige.h"
#include "damenproblem.h"
#include "damenreihe.h"
#include "vorgabe.h"

#include "common/console/console.h"
#include "common/console/terminal_mode.h"
#include "common/input.h"
#include "common/options.h"
#include "common/watch/options.h"
#include "common/watch/run.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

using namespace queens;

int main(int argc, char* argv[]) {
    commandLine optionen{
        "queens",
        "Setzt die verlangte Anzahl Damen durch Backtracking so auf ein Brett von hoechstens\n"
        "50 x 50 Feldern, dass keine eine andere bedroht, und zeigt das Brett in Farbe.",
        "Liest keine Dateien; schreibt nur mit --reihe die mit --csv und --svg genannten."};
    watch::options zuschauen;
    watch::learner lernen;
    damenReihenOptionen reihe;
    std::vector<std::string> einzeln =
        watch::declare<damenSuche>(optionen, zuschauen, lernen, damenFragen);
    std::string gesetzt;
    optionen.text("gesetzt", "FELDER",
                  "diese Damen stehen vor der Suche auf dem Brett, FELDER wie 1,1;3,2 (Zeile,"
                  "Spalte, von 1 an); die Suche setzt die uebrigen der verlangten Anzahl dazu",
                  vorgabeFehler, gesetzt);
    einzeln.emplace_back("gesetzt");
    declareReihe(optionen, reihe, einzeln);
    if (const auto ende = optionen.read(argc, argv)) {
        return *ende;
    }
    if (!reihe.reihe.empty()) {
        return reiheStarten(optionen, reihe);
    }
    int gewaehlt = 0;
    if (const auto fehler = reihe.auftrag.varianten.single(optionen, gewaehlt)) {
        return *fehler;
    }
    const auto variante = static_cast<damenVariante>(gewaehlt);

    watch::lesson lektion("queens", damenFragen);
    damenAufgabe aufgabe;
    if (const auto ende = aufgabe.read(lektion, lernen)) {
        return *ende;
    }
    const watch::quizPlan fragen = lektion.plan(lernen);
    // The task's given queens, unless the command line gives its own.
    const std::vector<vorgegebeneDame> vorgabe =
        vorgabeAus(optionen.given("gesetzt") || !lektion.given() ? gesetzt : aufgabe.gesetzt);
    lektion.introduce();

    brett feld = {};
    std::int32_t zeilen = aufgabe.zeilen;
    std::int32_t spalten = aufgabe.spalten;
    std::int32_t anzahl = lektion.given() ? aufgabe.damen : 1;
    std::printf("\t\t\tDamenproblem\n\n");
    if (lektion.given()) {
        std::printf("\tAus der Aufgabe: Brett %d x %d, %d Damen\n\n", static_cast<int>(zeilen),
                    static_cast<int>(spalten), static_cast<int>(anzahl));
    } else {
        const bool selbst = fragen.mode == watch::learning::doing;
        if (!frageGroesse(zeilen, spalten, selbst ? groessteSelbst : 0)) {
            return 1;
        }
        std::printf("\tBitte Anzahl der Damen eingeben:\n");
        std::fflush(stdout);
        // A count that cannot be read leaves the one queen the program starts with. The
        // answers to questions begin on the next line.
        if (readNumber(stdin, anzahl) == 0 || fragen.mode != watch::learning::watching) {
            discardLine(stdin);
        }
    }
    init(feld, spalten, zeilen);
    if (const std::string falsch = vorgabePruefen(vorgabe, zeilen, spalten); !falsch.empty()) {
        std::fprintf(stderr, "queens: --gesetzt: %s\n", falsch.c_str());
        return 1;
    }
    vorgabeSetzen(feld, spalten, zeilen, vorgabe);
    const auto vorgegeben = static_cast<std::int32_t>(vorgabe.size());

    // Keys typed during the search would otherwise show in the board.
    const console::scopedMode stille(console::terminalMode::quiet);
    const bool ohneSuche = zuVieleDamen(anzahl, zeilen, spalten);
    // The count asked for is of all queens on the board; the search places those not given.
    const std::int32_t fehlend = anzahl - std::min(anzahl, vorgegeben);
    watch::run<damenSuche> suche(watch::planFor(zuschauen, true, fragen),
                                 damenSuche{feld, spalten, zeilen, fehlend, variante, vorgegeben});
    if (!ohneSuche &&
        suche([&](auto& b) { return dame(variante, fehlend, feld, spalten, zeilen, b); }) != 0) {
        ausgabe(feld, spalten, zeilen);
    } else {
        std::printf("nicht moeglich die Damen unter zu bringen\n");
    }
    if (zuschauen.count) {
        if (vorgegeben > 0) {
            std::printf("Damen vorgegeben: %d\n", static_cast<int>(vorgegeben));
        }
        zaehlungAusgeben(suche.counted(), suche.milliseconds(),
                         ohneSuche ? "Ohne Suche beantwortet: mehr Damen als Zeilen oder Spalten "
                                     "finden nie Platz."
                                   : nullptr);
    }
    console::getKey();
    // Answers that were meant for the results file and did not reach it are a failure.
    return suche.resultsFailed() ? 1 : 0;
}
