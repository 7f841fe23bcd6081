// queens: places the requested number of queens on a board of up to 50 x 50 cells.
#include "damenanzeige.h"
#include "damenproblem.h"
#include "damenreihe.h"

#include "common/console.h"
#include "common/input.h"
#include "common/options.h"
#include "common/screen.h"
#include "common/series/output.h"
#include "common/series/values.h"
#include "common/terminal_mode.h"
#include "common/watch/options.h"
#include "common/watch/run.h"

#include <cstdint>
#include <cstdio>

using namespace queens;

namespace {

// Reads the board size until it is two whole numbers that fit the board; false at the end
// of the input.
bool frageGroesse(std::int32_t& zeilen, std::int32_t& spalten) {
    for (;;) {
        std::printf("\tBitte Dimensionen eingeben! (Zeile, Spalte)\n");
        // The prompt must be visible while the program waits, also through a pipe.
        std::fflush(stdout);
        const int ergebnis = readSize(stdin, zeilen, spalten);
        if (ergebnis == EOF) {
            return false;
        }
        if (ergebnis == 0) {
            std::printf("\tBitte zwei ganze Zahlen durch ein Leerzeichen getrennt eingeben!\n");
            continue;
        }
        if (zeilen > maxBoardSize || spalten > maxBoardSize) {
            std::printf("\tDas Brett hat hoechstens %d x %d Felder!\n",
                        static_cast<int>(maxBoardSize), static_cast<int>(maxBoardSize));
            continue;
        }
        return true;
    }
}

} // namespace

int main(int argc, char* argv[]) {
    commandLine optionen{
        "queens",
        "Setzt die verlangte Anzahl Damen durch Backtracking so auf ein Brett von hoechstens\n"
        "50 x 50 Feldern, dass keine eine andere bedroht, und zeigt das Brett in Farbe.",
        "Liest keine Dateien; schreibt nur mit --reihe die mit --csv und --svg genannten."};
    watch::options zuschauen;
    watch::declare(
        optionen, zuschauen,
        watch::pictureTexts{"die Suche Schritt fuer Schritt zeigen: im Terminal als Bild, sonst\n"
                            "eine Zeile je Schritt: setzen ZEILE SPALTE, nehmen ZEILE SPALTE",
                            "nach der Suche zeigen: Aufrufe von dame, gesetzte und genommene\n"
                            "Damen, Zeit der Suche (ohne die Zeit des Bildes)",
                            queens::damenSprung});
    std::string reihe;
    damenReihe auftrag;
    optionen.text("reihe", "VON..BIS",
                  "statt zu fragen eine Reihe von Suchen, fuer jedes n von VON bis BIS (1 bis "
                  "50) mit n Damen auf einem Brett von n x n Feldern: eine Tabelle mit den "
                  "Aufrufen von dame, gesetzten und genommenen Damen und der Zeit",
                  series::rangeCheck(kleinsteReihe, groessteReihe), reihe);
    optionen.number("damen", "K", "mit --reihe: K Damen auf jedem Brett (1 bis 50)", 1,
                    maxBoardSize, auftrag.damen);
    series::declare(optionen, auftrag.dateien,
                    "mit --reihe: einen Lauf nach SEKUNDEN abbrechen; dort endet die Reihe",
                    "--reihe", "die Aufrufe von dame");
    if (const auto ende = optionen.read(argc, argv)) {
        return *ende;
    }
    const std::string fehler = series::optionMisuse("--reihe", !reihe.empty(),
                                                    {{"--damen", auftrag.damen != 0},
                                                     {"--csv", !auftrag.dateien.csv.empty()},
                                                     {"--svg", !auftrag.dateien.svg.empty()},
                                                     {"--grenze", auftrag.dateien.limit != 0}},
                                                    {{"--zeigen", zuschauen.show},
                                                     {"--schritt", zuschauen.startPaused},
                                                     {"--tempo", optionen.given("tempo")},
                                                     {"--zaehlen", zuschauen.count}});
    if (!fehler.empty()) {
        return optionen.refuse(stderr, fehler);
    }
    if (!reihe.empty()) {
        if (const std::string doppelt = series::outputClash(auftrag.dateien, {});
            !doppelt.empty()) {
            return optionen.refuse(stderr, doppelt);
        }
        auftrag.groessen = *series::readRange(reihe, kleinsteReihe, groessteReihe);
        auftrag.fortschritt = errorsOnTerminal();
        // Keys typed during the series would otherwise show in its table.
        enterTerminalMode(terminalMode::quiet);
        const int status = reiheLaufen(auftrag, stdout);
        leaveTerminalMode();
        return status;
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
    enterTerminalMode(terminalMode::quiet);
    const bool ohneSuche = zuVieleDamen(anzahl, zeilen, spalten);
    bool gefunden = false;
    damenStand stand;
    long long millisekunden = 0;
    if (!ohneSuche) {
        watch::run<damenSuche> suche(watch::planFor(zuschauen, true),
                                     damenSuche{feld, spalten, zeilen, anzahl});
        gefunden = suche([&](auto& beobachter) {
                       return dame(anzahl, feld, spalten, zeilen, beobachter);
                   }) != 0;
        stand = suche.counted();
        millisekunden = suche.milliseconds();
    }
    if (gefunden) {
        ausgabe(feld, spalten, zeilen);
    } else {
        std::printf("nicht moeglich die Damen unter zu bringen\n");
    }
    if (zuschauen.count) {
        zaehlungAusgeben(stand, millisekunden,
                         ohneSuche ? "Ohne Suche beantwortet: mehr Damen als Zeilen oder Spalten "
                                     "finden nie Platz."
                                   : nullptr);
    }
    getKey();
    leaveTerminalMode();
    return 0;
}
