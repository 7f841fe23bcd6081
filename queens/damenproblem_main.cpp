// queens: places the requested number of queens on a board of up to 50 x 50 cells.
#include "damenanzeige.h"
#include "damenproblem.h"

#include "common/console.h"
#include "common/input.h"
#include "common/options.h"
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

// No two queens share a row or a column, so more queens than either can never stand; the
// search would only say so after trying every order of every partial placement.
bool zuVieleDamen(std::int32_t anzahl, std::int32_t zeilen, std::int32_t spalten) {
    return anzahl > 0 && (anzahl > zeilen || anzahl > spalten);
}

} // namespace

int main(int argc, char* argv[]) {
    commandLine optionen{
        "queens",
        "Setzt die verlangte Anzahl Damen durch Backtracking so auf ein Brett von hoechstens\n"
        "50 x 50 Feldern, dass keine eine andere bedroht, und zeigt das Brett in Farbe.",
        "Liest und schreibt keine Dateien."};
    watch::options zuschauen;
    watch::declare(
        optionen, zuschauen,
        watch::pictureTexts{"die Suche Schritt fuer Schritt zeigen: im Terminal als Bild, sonst\n"
                            "eine Zeile je Schritt: setzen ZEILE SPALTE, nehmen ZEILE SPALTE",
                            "nach der Suche zeigen: Aufrufe von dame, gesetzte und genommene\n"
                            "Damen, Zeit der Suche (ohne das Warten des Bildes)",
                            "zur naechsten Ruecknahme einer Dame"});
    if (const auto ende = optionen.read(argc, argv)) {
        return *ende;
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
