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

// Reads the board size until it is two whole numbers that fit the board, with --selbst a
// small one; false at the end of the input.
bool frageGroesse(std::int32_t& zeilen, std::int32_t& spalten, bool selbst) {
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
        if (selbst && (zeilen > groessteSelbst || spalten > groessteSelbst)) {
            std::printf("\tMit --selbst hat das Brett hoechstens %d x %d Felder!\n",
                        static_cast<int>(groessteSelbst), static_cast<int>(groessteSelbst));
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
    watch::learner lernen;
    watch::declare(optionen, lernen, damenFragen);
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
                                                     {"--zaehlen", zuschauen.count},
                                                     {"--raten", lernen.guess},
                                                     {"--selbst", lernen.doIt},
                                                     {"--aufgabe", !lernen.task.empty()}});
    if (!fehler.empty()) {
        return optionen.refuse(stderr, fehler);
    }
    if (const std::string falsch = watch::misuse(lernen); !falsch.empty()) {
        return optionen.refuse(stderr, falsch);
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

    watch::lesson lektion("queens", damenFragen);
    damenAufgabe aufgabe;
    if (const auto ende = aufgabe.read(lektion, lernen)) {
        return *ende;
    }
    const watch::quizPlan fragen = lektion.plan(lernen);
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
        if (!frageGroesse(zeilen, spalten, fragen.mode == watch::learning::doing)) {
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

    // Keys typed during the search would otherwise show in the board.
    enterTerminalMode(terminalMode::quiet);
    const bool ohneSuche = zuVieleDamen(anzahl, zeilen, spalten);
    bool gefunden = false;
    damenStand stand;
    long long millisekunden = 0;
    bool ergebnisFehlt = false;
    if (!ohneSuche) {
        watch::run<damenSuche> suche(watch::planFor(zuschauen, true, fragen),
                                     damenSuche{feld, spalten, zeilen, anzahl});
        gefunden = suche([&](auto& beobachter) {
                       return dame(anzahl, feld, spalten, zeilen, beobachter);
                   }) != 0;
        stand = suche.counted();
        millisekunden = suche.milliseconds();
        ergebnisFehlt = suche.resultsFailed();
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
    return ergebnisFehlt ? 1 : 0;
}
