// A maze read from "labyrint.def", drawn in colour, and searched for a way out.
//
// The grid follows the order of common/grid/border.h (columns before rows); sizes above
// maxBoardSize never reach it.
#pragma once

#include "common/console/console.h"
#include "common/grid/border.h"

#include <cstdint>
#include <cstdio>

namespace maze {

// Cell values: 0 free, 1 wall, 2 to 9 blocked and drawn as a wall with its digit, -1 on
// the way.
constexpr std::int32_t frei = 0;
constexpr std::int32_t wand = 1;
constexpr std::int32_t weg = -1;
constexpr std::int32_t gemerkt = -2;

using gitter = grid::board;

// The colours and width of ausgabe's cells, which the watched picture shares.
constexpr console::attribute wegFarbe = 0xFC;
constexpr console::attribute freiFarbe = 0xFF;
constexpr console::attribute wandFarbe = 0x77;
// Light grey on white: a cell tried and left, which the search with memory never enters again.
constexpr console::attribute gemerktFarbe = 0xF7;
// Every cell takes one character, matching the one dash per column of the border.
constexpr std::int32_t zellenBreite = 1;
// The cell's text in its colour, then the normal colour again.
void zelle(console::attribute farbe, const char* text);

inline constexpr char dateiName[] = "labyrint.def";
inline constexpr char dimensionsFehler[] =
    "\tDie Dimensionen wurden falsch eingegeben!\n Bitte erneute Eingabe!\n\n";

// Loads "labyrint.def" for the size, shows the maze and waits for a key, then returns 1.
// When the file cannot be read or does not match the size, it prints why and returns 0; the
// grid is then unchanged.
std::int32_t init(gitter& lab, std::int32_t n, std::int32_t m);

// Asks for the size until "labyrint.def" matches it and is loaded (init); false at the end of
// the input.
bool ladeLabyrinth(gitter& lab, std::int32_t& zeilen, std::int32_t& spalten);

// Draws the grid in its coloured frame: each cell one character, its digit (o for the way,
// x for a cell the search with memory left) in the colour of what it is.
void ausgabe(const gitter& lab, std::int32_t n, std::int32_t m);

// Searches a way from column x, row y to the bottom-right cell, trying down, right, up and
// left in this order. When it finds one, it returns 1, and the cells of the way stay marked
// for wegAusgeben. Otherwise it returns 0, and every cell it entered is free again.
std::int32_t sucheWeg(gitter& lab, std::int32_t n, std::int32_t m, std::int32_t x, std::int32_t y);

// "Weg gefunden:" and the maze with its way marked, after the search found it.
void wegAusgeben(const gitter& lab, std::int32_t n, std::int32_t m);

// The same search, watched, from a cell inside the maze: the observer hears of every call,
// of every cell entered (with what it held before) and set back to free (or, with memory,
// left as gemerkt), right after it happened. keinBeobachter does nothing; the search without
// observer is the search with it.
struct keinBeobachter {
    void aufruf() {}
    void betreten(std::int32_t, std::int32_t, std::int32_t) {}
    void freigegeben(std::int32_t, std::int32_t) {}
    void gemerkt(std::int32_t, std::int32_t) {}
};

// The variants of the search: the classic, which frees every cell it leaves and so walks
// every path without repeated cells, and the search with memory, which marks the cells it
// leaves and never enters them again, so that it enters every cell at most once.
enum class wegVariante { klassisch, merken };

// The search in its classic form is the picture's pseudo-code: sucheWeg(Feld) enters the
// cell, is done at the exit, tries each free neighbour (down, right, up, left) with a call
// of its own and frees the cell where none led out. This class is that recursion shaped for
// speed, a deliberate trade of plainness: the shape is not the algorithm. The search's fixed
// data, the maze, its last column and row and the observer, sit in one object, so that each
// call passes only its cell: passing all of it on every call made the search a tenth slower
// than the same search in plain C. `merken` makes it the search with memory; it comes first,
// since the web build finds the runs that never wait for a key by an observer's `false` at
// the end of the name (common/web_program.cmake).
template <bool merken, class Beobachter>
class wegSucher {
  public:
    wegSucher(gitter& lab, std::int32_t n, std::int32_t m, Beobachter& beobachter)
        : lab_(lab), letzteSpalte_(n - 1), letzteZeile_(m - 1), beobachter_(beobachter) {}

    // No cell is tested against the bounds here: every step stays inside the maze. Never
    // inlined into itself, so that the plain and the counted search have the same shape and
    // counting costs what it adds, not a different choice of the compiler.
    [[gnu::noinline]] std::int32_t suche(std::int32_t x, std::int32_t y) {
        return schritt<true>(x, y);
    }

  private:
    // One call of the search. The first level takes the second into itself, so that every
    // observer's search makes half its calls inline, as the compiler does by itself only for
    // the plain search.
    template <bool ersteEbene>
    [[gnu::always_inline]] inline std::int32_t schritt(std::int32_t x, std::int32_t y) {
        beobachter_.aufruf();
        // The cell's row and its neighbours' rows through one pointer, found once.
        std::int32_t(*const reihe)[maxBoardSize] = &lab_[y];
        std::int32_t& feld = reihe[0][x];
        const std::int32_t vorher = feld;
        feld = weg;
        beobachter_.betreten(x, y, vorher);
        if (x == letzteSpalte_ && y == letzteZeile_) {
            return 1;
        }
        if (y < letzteZeile_ && reihe[1][x] == frei && weiter<ersteEbene>(x, y + 1) == 1) {
            return 1;
        }
        if (x < letzteSpalte_ && reihe[0][x + 1] == frei && weiter<ersteEbene>(x + 1, y) == 1) {
            return 1;
        }
        if (y > 0 && reihe[-1][x] == frei && weiter<ersteEbene>(x, y - 1) == 1) {
            return 1;
        }
        if (x > 0 && reihe[0][x - 1] == frei && weiter<ersteEbene>(x - 1, y) == 1) {
            return 1;
        }
        if constexpr (merken) {
            feld = gemerkt;
            beobachter_.gemerkt(x, y);
        } else {
            feld = frei;
            beobachter_.freigegeben(x, y);
        }
        return 0;
    }

    template <bool ersteEbene>
    [[gnu::always_inline]] inline std::int32_t weiter(std::int32_t x, std::int32_t y) {
        if constexpr (ersteEbene) {
            return schritt<false>(x, y);
        } else {
            return suche(x, y);
        }
    }

    gitter& lab_;
    const std::int32_t letzteSpalte_;
    const std::int32_t letzteZeile_;
    Beobachter& beobachter_;
};

template <class Beobachter>
std::int32_t sucheWeg(gitter& lab, std::int32_t n, std::int32_t m, std::int32_t x, std::int32_t y,
                      Beobachter& beobachter) {
    return wegSucher<false, Beobachter>(lab, n, m, beobachter).suche(x, y);
}

// The search of the variant; klassisch is sucheWeg itself. With memory, a search without a
// way leaves every cell it entered as gemerkt.
template <class Beobachter>
std::int32_t sucheWeg(wegVariante variante, gitter& lab, std::int32_t n, std::int32_t m,
                      std::int32_t x, std::int32_t y, Beobachter& beobachter) {
    if (variante == wegVariante::merken) {
        return wegSucher<true, Beobachter>(lab, n, m, beobachter).suche(x, y);
    }
    return wegSucher<false, Beobachter>(lab, n, m, beobachter).suche(x, y);
}

// Returns 1 when a chain of free cells joins the start cell (whatever it holds) to the exit
// cell, and 0 otherwise or for a maze without cells. It finds out without the search's
// backtracking over every path.
std::int32_t wegMoeglich(const gitter& lab, std::int32_t n, std::int32_t m);

// How many cells of the maze of n columns and m rows hold `wert`.
std::int32_t felderMit(const gitter& lab, std::int32_t n, std::int32_t m, std::int32_t wert);

// ---- The file reader behind init ------------------------------------------------------

enum ladeErgebnis : int { dateiPasst = 1, dateiPasstNicht = 0, dateiUnlesbar = -1 };

// Reads one digit per cell, row after row, with white space anywhere, and wants nothing but
// white space after the last cell. Returns dateiPasst when the file matches the size: only
// then is the grid changed, and only its cells in use. Returns dateiPasstNicht when it does
// not match, and dateiUnlesbar when reading fails (a directory, for instance).
ladeErgebnis leseLabyrinth(std::FILE* datei, gitter& lab, std::int32_t n, std::int32_t m);

} // namespace maze
