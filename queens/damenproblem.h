// Queens on a rectangular board, placed by backtracking over a board of attack counts. The
// search keeps the board's free cells in words of bits and writes the counts at its end.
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

// The same search, watched: the observer hears of every call of dame, with the number of
// queens it is to place, and of every queen set and taken away, right after it happened. It
// needs these three members; keinBeobachter is the one that does nothing, and the search
// without observer is the search with it.
struct keinBeobachter {
    void aufruf(std::int32_t) {}
    void gesetzt(std::int32_t, std::int32_t) {}
    void genommen(std::int32_t, std::int32_t) {}
};

// The search as it is stated: every level scans the board of counts from the first cell and
// raises and lowers the counts with dameSetzen and dameLoeschen. Its cost per call grows
// with the board, so dame runs damenSucher below instead, which makes the same calls and
// steps in the same order; this one is the yardstick the tests and the benchmark hold it to.
template <class Beobachter>
std::int32_t klassischeDame(std::int32_t anzahl, brett& feld, std::int32_t n, std::int32_t m,
                            Beobachter& beobachter) {
    beobachter.aufruf(anzahl);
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
            if (klassischeDame(anzahl - 1, feld, n, m, beobachter) == 1) {
                return 1;
            }
            dameLoeschen(feld, n, m, c, r);
            beobachter.genommen(c, r);
        }
    }
    return 0;
}

// The free cells at one level of the search, a word of bits per row (bit c for column c)
// and a word of the rows that have any; only the rows named there are kept up to date.
struct damenEbene {
    std::uint64_t zeilen;
    std::uint64_t frei[maxBoardSize];
};

// The lowest bit set in a word that is not 0.
inline std::int32_t erstesBit(std::uint64_t wort) {
    return static_cast<std::int32_t>(__builtin_ctzll(wort));
}

// The level after `vorher` with a queen on its free cell (c, r): her row goes, and in every
// other row her column and the two cells of her diagonals. Only the rows that still had a
// free cell are worked on, and those are few, so a queen costs the same on any board.
inline void dameDazu(const damenEbene& vorher, damenEbene& nachher, std::int32_t c,
                     std::int32_t r) {
    const std::uint64_t spalte = std::uint64_t{1} << c;
    std::uint64_t zeilen = 0;
    for (std::uint64_t offen = vorher.zeilen & ~(std::uint64_t{1} << r); offen != 0;
         offen &= offen - 1) {
        const std::int32_t y = erstesBit(offen);
        // At distance d from her row, her diagonals are d columns to either side.
        const std::int32_t d = y > r ? y - r : r - y;
        const std::uint64_t frei = vorher.frei[y] & ~(spalte | spalte << d | spalte >> d);
        nachher.frei[y] = frei;
        zeilen |= std::uint64_t{frei != 0} << y;
    }
    nachher.zeilen = zeilen;
}

// Level 0 of the search: the free cells of the board of n columns and m rows.
void ebeneLesen(const brett& feld, std::int32_t n, std::int32_t m, damenEbene& ebene);

// The search of dame on words of free cells instead of the board of counts: the same calls
// in the same order, the same queens set and taken, the same result, and on success the
// same board, which it writes once at the end; a search without success leaves the board
// alone, as the board of counts is then back where it began. A queen taken away costs
// nothing: the level before hers is still as it was. The observer hears what it would hear
// from klassischeDame, in the same order. The board scan is the search as it is taught, and
// the picture's pseudo-code shows it; this form gives up its plainness on purpose, for a
// call that costs the same on any board.
static_assert(maxBoardSize <= 64, "the free cells of a row fit one word");
template <class Beobachter>
class damenSucher {
  public:
    // The board as it stands: its free cells (0) are those the search may use.
    damenSucher(brett& feld, std::int32_t n, std::int32_t m, Beobachter& beobachter)
        : feld_(feld), n_(n), m_(m), beobachter_(beobachter) {
        ebeneLesen(feld, n, m, ebenen_[0]);
    }

    // Every level scans from the first free cell, row by row, as klassischeDame does.
    std::int32_t klassisch(std::int32_t anzahl) {
        if (klassischAb(anzahl, &ebenen_[0]) != 1) {
            return 0;
        }
        for (std::int32_t k = 0; k < anzahl; ++k) {
            dameSetzen(feld_, n_, m_, damen_[k].c, damen_[k].r);
        }
        return 1;
    }

    // One queen a row, in row order: each level tries only the rows after the queen set
    // before, and of those only as many as leave a row for each queen still to come. For n
    // queens on n rows that is the next row alone. Any placement has its queens in distinct
    // rows, so this finds one whenever klassisch does, and the same one: the first in scan
    // order.
    std::int32_t zeilenweise(std::int32_t anzahl) {
        if (zeilenweiseAb(anzahl, &ebenen_[0], 0) != 1) {
            return 0;
        }
        for (std::int32_t k = 0; k < anzahl; ++k) {
            dameSetzen(feld_, n_, m_, damen_[k].c, damen_[k].r);
        }
        return 1;
    }

  private:
    struct platz {
        std::int32_t c;
        std::int32_t r;
    };

    // Never inlined into itself, so that the plain and the observed search have the same
    // shape and an observer costs what it adds.
    [[gnu::noinline]] std::int32_t klassischAb(std::int32_t anzahl, damenEbene* ebene) {
        beobachter_.aufruf(anzahl);
        if (anzahl <= 0) {
            return 1;
        }
        for (std::uint64_t zeilen = ebene->zeilen; zeilen != 0; zeilen &= zeilen - 1) {
            const std::int32_t r = erstesBit(zeilen);
            for (std::uint64_t frei = ebene->frei[r]; frei != 0; frei &= frei - 1) {
                const std::int32_t c = erstesBit(frei);
                dameDazu(*ebene, ebene[1], c, r);
                beobachter_.gesetzt(c, r);
                if (klassischAb(anzahl - 1, ebene + 1) == 1) {
                    damen_[ebene - &ebenen_[0]] = {c, r};
                    return 1;
                }
                beobachter_.genommen(c, r);
            }
        }
        return 0;
    }

    [[gnu::noinline]] std::int32_t zeilenweiseAb(std::int32_t anzahl, damenEbene* ebene,
                                                 std::int32_t ab) {
        beobachter_.aufruf(anzahl);
        if (anzahl <= 0) {
            return 1;
        }
        const std::int32_t letzte = m_ - anzahl;
        for (std::uint64_t zeilen = ebene->zeilen >> ab << ab; zeilen != 0; zeilen &= zeilen - 1) {
            const std::int32_t r = erstesBit(zeilen);
            if (r > letzte) {
                break;
            }
            for (std::uint64_t frei = ebene->frei[r]; frei != 0; frei &= frei - 1) {
                const std::int32_t c = erstesBit(frei);
                dameDazu(*ebene, ebene[1], c, r);
                beobachter_.gesetzt(c, r);
                if (zeilenweiseAb(anzahl - 1, ebene + 1, r + 1) == 1) {
                    damen_[ebene - &ebenen_[0]] = {c, r};
                    return 1;
                }
                beobachter_.genommen(c, r);
            }
        }
        return 0;
    }

    brett& feld_;
    const std::int32_t n_;
    const std::int32_t m_;
    Beobachter& beobachter_;
    // Level k: k queens more than the board had. No more than maxBoardSize queens fit.
    damenEbene ebenen_[maxBoardSize + 1];
    // The placement found, a queen a level.
    platz damen_[maxBoardSize];
};

template <class Beobachter>
std::int32_t dame(std::int32_t anzahl, brett& feld, std::int32_t n, std::int32_t m,
                  Beobachter& beobachter) {
    return damenSucher<Beobachter>(feld, n, m, beobachter).klassisch(anzahl);
}

// The variants of the search: the classic scan of every free cell, and one queen a row.
enum class damenVariante { klassisch, zeilenweise };

// The search of the variant, watched as dame is; klassisch is dame itself.
template <class Beobachter>
std::int32_t dame(damenVariante variante, std::int32_t anzahl, brett& feld, std::int32_t n,
                  std::int32_t m, Beobachter& beobachter) {
    damenSucher<Beobachter> sucher(feld, n, m, beobachter);
    return variante == damenVariante::zeilenweise ? sucher.zeilenweise(anzahl)
                                                  : sucher.klassisch(anzahl);
}

// No two queens share a row or a column, so more queens than either can never stand; the
// search would only say so after trying every order of every partial placement.
inline bool zuVieleDamen(std::int32_t anzahl, std::int32_t zeilen, std::int32_t spalten) {
    return anzahl > 0 && (anzahl > zeilen || anzahl > spalten);
}

// The queens on the board of n columns and m rows.
std::int32_t stehendeDamen(const brett& feld, std::int32_t n, std::int32_t m);

// Asks for the board's size until it is two whole numbers that fit the board, and with
// --selbst at most `selbstHoechstens` each (0: the board's limit only); false at the end of
// the input.
bool frageGroesse(std::int32_t& zeilen, std::int32_t& spalten, std::int32_t selbstHoechstens = 0);

// Prints the board in its coloured frame: " D" for a queen, " %d" for any other cell.
void ausgabe(const brett& feld, std::int32_t n, std::int32_t m);

} // namespace queens
