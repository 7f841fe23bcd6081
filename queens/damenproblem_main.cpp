// queens: places the requested number of queens on a board of up to 50 x 50 cells.
#include "damenproblem.h"

#include "common/console.h"
#include "common/input.h"
#include "common/terminal_mode.h"

#include <cstdint>
#include <cstdio>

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

int main() {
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
    if (!zuVieleDamen(anzahl, zeilen, spalten) && dame(anzahl, feld, spalten, zeilen) != 0) {
        ausgabe(feld, spalten, zeilen);
    } else {
        std::printf("nicht moeglich die Damen unter zu bringen\n");
    }
    getKey();
    leaveTerminalMode();
    return 0;
}
