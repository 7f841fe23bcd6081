// Queens on a rectangular board, placed by backtracking over a board of attack counts.
//
// The board follows the order of common/grid/border.h (columns before rows); the caller
// keeps m and n at most maxBoardSize.
#pragma once

#include "common/console/console.h"
#include "common/grid/border.h"

#include <cstdint>

namespace queens {

// A queen cell; every other cell holds the number of queens that attack it (0 to 4).
constexpr std::int32_t dameFeld = -1;

using brett = grid::board;

// The queen colour and cell width of ausgabe, which the watched picture shares.
constexpr console::attribute dameFarbe = 0x0C;
// A blank and one character, matching the two dashes per column of the border.
constexpr std::int32_t zellenBreite = 2;

// Clears the cells in use; writes nothing when m or n is 0 or negative.
void init(brett& feld, std::int32_t n, std::int32_t m);

// Puts a queen on the free cell in column c, row r and raises the counts of the cells it attacks.
void dameSetzen(brett& feld, std::int32_t n, std::int32_t m, std::int32_t c, std::int32_t r);

// Takes the queen placed last away again, undoing exactly what dameSetzen did.
void dameLoeschen(brett& feld, std::int32_t n, std::int32_t m, std::int32_t c, std::int32_t r);

// Places anzahl more queens on the free cells, none attacking another. Returns 1 when all of
// them stand on the board; returns 0 when they do not fit, and the board is then exactly as
// it was before the call.
std::int32_t dame(std::int32_t anzahl, brett& feld, std::int32_t n, std::int32_t m);

// The same search, watched: the observer hears of every call of dame and of every queen set
// and taken away, right after it happened. It needs these three members; keinBeobachter
// is the one that does nothing, and the search without observer is the search with it.
struct keinBeobachter {
    void aufruf() {}
    void gesetzt(std::int32_t, std::int32_t) {}
    void genommen(std::int32_t, std::int32_t) {}
};

template <class Beobachter>
std::int32_t dame(std::int32_t anzahl, brett& feld, std::int32_t n, std::int32_t m,
                  Beobachter& beobachter) {
    beobachter.aufruf();
    if (anzahl <= 0) {
        return 1;
    }
    // Every level scans from the first cell again, so the first placement in scan order wins.
    for (std::int32_t r = 0; r < m; ++r) {
        for (std::int32_t c = 0; c < n; ++c) {
            if (feld[r][c] != 0) {
                continue;
            }
            dameSetzen(feld, n, m, c, r);
            beobachter.gesetzt(c, r);
            if (dame(anzahl - 1, feld, n, m, beobachter) == 1) {
                return 1;
            }
            dameLoeschen(feld, n, m, c, r);
            beobachter.genommen(c, r);
        }
    }
    return 0;
}

// No two queens share a row or a column, so more queens than either can never stand; the
// search would only say so after trying every order of every partial placement.
inline bool zuVieleDamen(std::int32_t anzahl, std::int32_t zeilen, std::int32_t spalten) {
    return anzahl > 0 && (anzahl > zeilen || anzahl > spalten);
}

// Asks for the board's size until it is two whole numbers that fit the board; false at the
// end of the input.
bool frageGroesse(std::int32_t& zeilen, std::int32_t& spalten);

// Prints the board in its coloured frame: " D" for a queen, " %d" for any other cell.
void ausgabe(const brett& feld, std::int32_t n, std::int32_t m);

} // namespace queens
