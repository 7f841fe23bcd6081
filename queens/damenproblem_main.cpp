// queens: places the requested number of queens on a board of up to 50 x 50 cells.
#include "damenanzeige.h"
#include "damenproblem.h"
#include "damenreihe.h"

#include "common/console/console.h"
#include "common/console/terminal_mode.h"
#include "common/input.h"
#include "common/options.h"
#include "common/watch/options.h"
#include "common/watch/run.h"

#include <cstdint>
#include <cstdio>

using namespace queens;

int main(int argc, char* argv[]) {
    commandLine optionen{
        "queens",
        "Setzt die verlangte Anzahl Damen durch Backtracking so auf ein Brett von hoechstens\n"
        "50 x 50 Feldern, dass keine eine andere bedroht, und zeigt das Brett in Farbe.",
        "Liest keine Dateien; schreibt nur mit --reihe die mit --csv und --svg genannten."};
    watch::options zuschauen;
    damenReihenOptionen reihe;
    declareReihe(optionen, reihe, watch::declare<damenSuche>(optionen, zuschauen));
    if (const auto ende = optionen.read(argc, argv)) {
        return *ende;
    }
    if (!reihe.reihe.empty()) {
        return reiheStarten(optionen, reihe);
    }

    brett feld = {};
    std::int32_t zeilen = 0;
    std::int32_t spalten = 0;
    std::int32_t anzahl = 1;
    std::printf("\t\t\tDamenproblem\n\n");
    if (!frageGroesse(zeilen, spalten)) {
        return 1;
    }
    init(feld, spalten, zeilen);
    std::printf("\tBitte Anzahl der Damen eingeben:\n");
    std::fflush(stdout);
    // A count that cannot be read leaves the one queen the program starts with.
    if (readNumber(stdin, anzahl) == 0) {
        discardLine(stdin);
    }

    // Keys typed during the search would otherwise show in the board.
    const console::scopedMode stille(console::terminalMode::quiet);
    const bool ohneSuche = zuVieleDamen(anzahl, zeilen, spalten);
    watch::run<damenSuche> suche(watch::planFor(zuschauen, true),
                                 damenSuche{feld, spalten, zeilen, anzahl});
    if (!ohneSuche && suche([&](auto& b) { return dame(anzahl, feld, spalten, zeilen, b); }) != 0) {
        ausgabe(feld, spalten, zeilen);
    } else {
        std::printf("nicht moeglich die Damen unter zu bringen\n");
    }
    if (zuschauen.count) {
        zaehlungAusgeben(suche.counted(), suche.milliseconds(),
                         ohneSuche ? "Ohne Suche beantwortet: mehr Damen als Zeilen oder Spalten "
                                     "finden nie Platz."
                                   : nullptr);
    }
    console::getKey();
    return 0;
}
