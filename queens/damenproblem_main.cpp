// queens: places the requested number of queens on a board of up to 50 x 50 cells.
#include "damenproblem.h"

#include "common/console.h"
#include "common/eingabe.h"
#include "common/optionen.h"

#include <cstdint>
#include <cstdio>

namespace {

// Reads the board size until it is two whole numbers that fit the board; false at the end
// of the input.
bool frageGroesse(std::int32_t& zeilen, std::int32_t& spalten) {
    for (;;) {
        std::printf("\tBitte Dimensionen eingeben! (Zeile, Spalte)\n");
        const int ergebnis = leseGroesse(stdin, zeilen, spalten);
        if (ergebnis == EOF) {
            return false;
        }
        if (ergebnis == 0) {
            continue;
        }
        if (zeilen > maxGroesse || spalten > maxGroesse) {
            std::printf("\tDas Brett hat hoechstens 50 x 50 Felder!\n");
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
    befehlszeile optionen{
        "queens",
        "Setzt die verlangte Anzahl Damen durch Backtracking so auf ein Brett von hoechstens\n"
        "50 x 50 Feldern, dass keine eine andere bedroht, und zeigt das Brett in Farbe.",
        "Liest und schreibt keine Dateien."};
    if (const auto ende = optionen.lies(argc, argv)) {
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
    // A count that cannot be read leaves the one queen the program starts with.
    if (leseZahl(stdin, anzahl) == 0) {
        verwerfeZeile(stdin);
    }

    if (!zuVieleDamen(anzahl, zeilen, spalten) && dame(anzahl, feld, spalten, zeilen) != 0) {
        ausgabe(feld, spalten, zeilen);
    } else {
        std::printf("nicht moeglich die Damen unter zu bringen\n");
    }
    getKey();
    return 0;
}
