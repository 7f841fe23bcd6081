/*
 * Keeps the board of attack counts that the search starts from and ends on. Placing and removing a
 * queen share one walk along her lines, which only adds to what the cells hold, so the cells in
 * use must be zero before the first queen. ebeneLesen turns the counts into words of free cells,
 * and a placement found on those words comes back to the board through dameSetzen. Around this
 * stand the question for the size, a count of queens and the printout.
 */
#include "damenproblem.h"

#include "common/console/console.h"
#include "common/grid/border.h"
#include "common/input.h"

#include <cstdio>

namespace queens {

namespace {

// The six passes of a queen in their order: its column, its row and the four rays that start
// on its own cell. Setting and removing a queen run the same passes with +1 and -1.
void dameZaehlen(brett& feld, std::int32_t n, std::int32_t m, std::int32_t c, std::int32_t r,
                 std::int32_t schritt) {
    // Each of the six passes includes the queen's own cell, which the callers therefore overwrite
    // afterwards: placing takes it from 0 to 6 and then to dameFeld, removing from -1 to -7 and
    // then to 0.
    for (std::int32_t i = 0; i < m; ++i) {
        feld[i][c] += schritt;
    }
    for (std::int32_t j = 0; j < n; ++j) {
        feld[r][j] += schritt;
    }
    for (std::int32_t i = r, j = c; i >= 0 && j < n; --i, ++j) {
        feld[i][j] += schritt;
    }
    for (std::int32_t i = r, j = c; i >= 0 && j >= 0; --i, --j) {
        feld[i][j] += schritt;
    }
    for (std::int32_t i = r, j = c; i < m && j >= 0; ++i, --j) {
        feld[i][j] += schritt;
    }
    for (std::int32_t i = r, j = c; i < m && j < n; ++i, ++j) {
        feld[i][j] += schritt;
    }
}

} // namespace

void init(brett& feld, std::int32_t n, std::int32_t m) {
    for (std::int32_t i = 0; i < m; ++i) {
        for (std::int32_t j = 0; j < n; ++j) {
            feld[i][j] = 0;
        }
    }
}

// The cell must be free: a queen standing on one of the walked lines would have her -1 raised to 0
// and read as a free cell.
void dameSetzen(brett& feld, std::int32_t n, std::int32_t m, std::int32_t c, std::int32_t r) {
    dameZaehlen(feld, n, m, c, r, 1);
    feld[r][c] = dameFeld;
}

void dameLoeschen(brett& feld, std::int32_t n, std::int32_t m, std::int32_t c, std::int32_t r) {
    dameZaehlen(feld, n, m, c, r, -1);
    // The cell was free when the queen came, and no other standing queen attacks it.
    feld[r][c] = 0;
}

void ebeneLesen(const brett& feld, std::int32_t n, std::int32_t m, damenEbene& ebene) {
    ebene.zeilen = 0;
    for (std::int32_t r = 0; r < m; ++r) {
        std::uint64_t frei = 0;
        for (std::int32_t c = 0; c < n; ++c) {
            // Widened to 64 bits before the shift, since columns past 31 do not fit an int. Counts
            // 0, 2, 0 give bits 0 and 2, the word 5; a queen's -1 is not 0 and so counts as taken.
            frei |= std::uint64_t{feld[r][c] == 0} << c;
        }
        ebene.frei[r] = frei;
        ebene.zeilen |= std::uint64_t{frei != 0} << r;
    }
}

std::int32_t dame(std::int32_t anzahl, brett& feld, std::int32_t n, std::int32_t m) {
    keinBeobachter niemand;
    return dame(anzahl, feld, n, m, niemand);
}

std::int32_t stehendeDamen(const brett& feld, std::int32_t n, std::int32_t m) {
    std::int32_t damen = 0;
    for (std::int32_t r = 0; r < m; ++r) {
        for (std::int32_t c = 0; c < n; ++c) {
            damen += feld[r][c] == dameFeld ? 1 : 0;
        }
    }
    return damen;
}

bool frageGroesse(std::int32_t& zeilen, std::int32_t& spalten, std::int32_t selbstHoechstens) {
    return askSize(
        "\tBitte Dimensionen eingeben! (Zeile, Spalte)\n", zeilen, spalten,
        [selbstHoechstens](std::int32_t m, std::int32_t n) {
            if (m > maxBoardSize || n > maxBoardSize) {
                std::printf("\tDas Brett hat hoechstens %d x %d Felder!\n",
                            static_cast<int>(maxBoardSize), static_cast<int>(maxBoardSize));
                return false;
            }
            // A limit of 0 switches this check off. It comes second, so a size beyond the board's
            // own limit gets one message, not two.
            if (selbstHoechstens > 0 && (m > selbstHoechstens || n > selbstHoechstens)) {
                std::printf("\tMit --selbst hat das Brett hoechstens %d x %d Felder!\n",
                            static_cast<int>(selbstHoechstens), static_cast<int>(selbstHoechstens));
                return false;
            }
            return true;
        });
}

void ausgabe(const brett& feld, std::int32_t n, std::int32_t m) {
    printBorder(n, zellenBreite, "\n");
    for (std::int32_t i = 0; i < m; ++i) {
        printRowStart();
        for (std::int32_t j = 0; j < n; ++j) {
            if (feld[i][j] == dameFeld) {
                console::setcolor(dameFarbe);
                std::printf(" D");
                // Back to normal before the next cell, or the counts and the frame after a queen
                // would take her colour.
                console::setcolor(console::normalAttribute);
            } else {
                std::printf(" %d", static_cast<int>(feld[i][j]));
            }
        }
        printRowEnd();
    }
    printBorder(n, zellenBreite, "\n\n");
}

} // namespace queens
