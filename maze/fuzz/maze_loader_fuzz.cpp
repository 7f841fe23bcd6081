// Feeds arbitrary bytes to the maze reader as the content of "labyrint.def", with a size
// taken from the first two bytes, and checks what the reader must never do: touch the grid
// when it refuses the file, touch a cell outside the size in use, or write outside the grid.
#include "labyrinth.h"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace maze;

namespace {

constexpr std::int32_t unberuehrt = 0x5A5A5A5A;
constexpr int waechterZellen = 64;

// The grid with guard cells on both sides, so a write just past either end is seen even
// where the sanitizer would not notice it.
struct bewachtesGitter {
    std::int32_t vorher[waechterZellen];
    gitter lab;
    std::int32_t nachher[waechterZellen];
};

// Sizes from -2 to 53: around 0 and around the limit of 50 is where readers go wrong.
std::int32_t groesseAus(std::uint8_t byte) {
    return static_cast<std::int32_t>(byte % 56) - 2;
}

void pruefe(bool bedingung, const char* was) {
    if (!bedingung) {
        std::fprintf(stderr, "maze_loader_fuzz: %s\n", was);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t laenge) {
    if (laenge < 2) {
        return 0;
    }
    const std::int32_t n = groesseAus(daten[0]);
    const std::int32_t m = groesseAus(daten[1]);
    const std::uint8_t* inhalt = daten + 2;
    const std::size_t inhaltLaenge = laenge - 2;

    // What the reader must decide, worked out another way: the file fits when it holds only
    // digits and white space, and exactly one digit per cell.
    const std::int32_t zellen = (n > 0 && m > 0) ? n * m : 0;
    std::size_t ziffern = 0;
    bool nurZiffern = true;
    for (std::size_t i = 0; i < inhaltLaenge; ++i) {
        if (std::isspace(inhalt[i])) {
            continue;
        }
        if (inhalt[i] >= '0' && inhalt[i] <= '9') {
            ++ziffern;
        } else {
            nurZiffern = false;
        }
    }
    const bool passt = n <= maxBoardSize && m <= maxBoardSize && nurZiffern &&
                       ziffern == static_cast<std::size_t>(zellen);

    static bewachtesGitter g;
    for (auto& zelle : g.vorher) {
        zelle = unberuehrt;
    }
    for (auto& zelle : g.nachher) {
        zelle = unberuehrt;
    }
    for (auto& zeile : g.lab) {
        for (auto& zelle : zeile) {
            zelle = unberuehrt;
        }
    }

    // fmemopen takes a writable pointer but, opened for reading, never writes through it.
    std::FILE* datei = fmemopen(const_cast<std::uint8_t*>(inhalt), inhaltLaenge, "r");
    pruefe(datei != nullptr, "fmemopen failed");
    const ladeErgebnis ergebnis = leseLabyrinth(datei, g.lab, n, m);
    std::fclose(datei);

    pruefe(ergebnis != dateiUnlesbar, "a file in memory counted as unreadable");
    pruefe((ergebnis == dateiPasst) == passt, "accepted or refused the wrong file");
    for (const auto zelle : g.vorher) {
        pruefe(zelle == unberuehrt, "wrote before the grid");
    }
    for (const auto zelle : g.nachher) {
        pruefe(zelle == unberuehrt, "wrote after the grid");
    }

    // The digits in file order are the cells in use, row after row; all else is untouched.
    std::size_t position = 0;
    for (std::int32_t y = 0; y < maxBoardSize; ++y) {
        for (std::int32_t x = 0; x < maxBoardSize; ++x) {
            const bool inGebrauch = passt && y < m && x < n;
            if (!inGebrauch) {
                pruefe(g.lab[y][x] == unberuehrt, "touched a cell it must leave alone");
                continue;
            }
            while (std::isspace(inhalt[position])) {
                ++position;
            }
            pruefe(g.lab[y][x] == inhalt[position] - '0', "a cell does not hold its digit");
            ++position;
        }
    }
    return 0;
}
