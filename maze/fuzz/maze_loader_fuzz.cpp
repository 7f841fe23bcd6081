// Feeds arbitrary bytes to both maze readers: as the content of "labyrint.def", with a size
// taken from the first two bytes, and as a file of --datei, which gives its own size. It
// checks what the readers must never do: touch the grid when they refuse the file, touch a
// cell outside the size in use, or write outside the grid; and that the reader of --datei
// takes exactly the files that are mazes of at most 50 x 50 cells, stops reading soon after
// the point where the file can no longer be one, and keeps no more than such a maze in
// memory, however long the file.
#include "labyrinth.h"
#include "labyrinthdatei.h"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <sanitizer/allocator_interface.h>

using namespace maze;

namespace {

// The bytes allocated while `counting` is set, as the sanitizer's allocator tells them: the
// reader of --datei may allocate its reason, never more.
bool counting = false;
std::size_t allocated = 0;
constexpr std::size_t mostForAReason = 1024;

void gezaehlt(const volatile void*, std::size_t size) {
    if (counting) {
        allocated += size;
    }
}

void freigegeben(const volatile void*) {}

const int hooksInstalled = __sanitizer_install_malloc_and_free_hooks(gezaehlt, freigegeben);

} // namespace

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

void leereGitter(bewachtesGitter& g) {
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
}

void pruefeWaechter(const bewachtesGitter& g) {
    for (const auto zelle : g.vorher) {
        pruefe(zelle == unberuehrt, "wrote before the grid");
    }
    for (const auto zelle : g.nachher) {
        pruefe(zelle == unberuehrt, "wrote after the grid");
    }
}

// The lines of a text, split at "\n" (a "\r" before one belongs to the line end); the last
// is what follows the last line end, empty or not.
std::vector<std::string> zeilenVon(const std::string& text) {
    std::vector<std::string> zeilen(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
            i += text[i] == '\r' ? 1 : 0;
            zeilen.emplace_back();
        } else {
            zeilen.back() += text[i];
        }
    }
    return zeilen;
}

// What the reader of --datei must decide, worked out from the whole text at once: its lines,
// empty ones at the end dropped, must be 1 to 50, all of the same length from 1 to 50, of 0
// and 1 only.
bool istLabyrinth(const std::string& text, std::vector<std::string>& zeilen) {
    zeilen = zeilenVon(text);
    while (!zeilen.empty() && zeilen.back().empty()) {
        zeilen.pop_back();
    }
    if (zeilen.empty() || zeilen.size() > static_cast<std::size_t>(maxBoardSize)) {
        return false;
    }
    for (const std::string& zeile : zeilen) {
        if (zeile.empty() || zeile.size() != zeilen[0].size() ||
            zeile.size() > static_cast<std::size_t>(maxBoardSize) ||
            zeile.find_first_not_of("01") != std::string::npos) {
            return false;
        }
    }
    return true;
}

// Whether some text after `anfang` could still make it a maze: the longest beginning for
// which this holds is where the reader may stop looking.
bool kannNochWerden(const std::string& anfang) {
    // A "\r" at the end may still be followed by "\n".
    std::string text = anfang;
    if (!text.empty() && text.back() == '\r') {
        text.pop_back();
    }
    const std::vector<std::string> alle = zeilenVon(text);
    // The last line may still grow; the ones before are complete.
    const std::size_t breite = alle.size() > 1 ? alle[0].size() : 0;
    bool leereDavor = false;
    for (std::size_t y = 0; y < alle.size(); ++y) {
        const std::string& zeile = alle[y];
        const bool letzte = y + 1 == alle.size();
        if (zeile.find_first_not_of("01") != std::string::npos ||
            zeile.size() > static_cast<std::size_t>(maxBoardSize)) {
            return false;
        }
        if (zeile.empty()) {
            if (y == 0 && !letzte) {
                return false;
            }
            leereDavor = leereDavor || !letzte;
            continue;
        }
        if (leereDavor || y >= static_cast<std::size_t>(maxBoardSize) ||
            (y > 0 && (letzte ? zeile.size() > breite : zeile.size() != breite))) {
            return false;
        }
    }
    return true;
}

void pruefeDateiLeser(const std::uint8_t* inhalt, std::size_t inhaltLaenge) {
    const std::string text(reinterpret_cast<const char*>(inhalt), inhaltLaenge);
    std::vector<std::string> zeilen;
    const bool passt = istLabyrinth(text, zeilen);

    static bewachtesGitter g;
    leereGitter(g);
    std::int32_t n = -1;
    std::int32_t m = -1;
    std::FILE* datei = fmemopen(const_cast<std::uint8_t*>(inhalt), inhaltLaenge, "rb");
    pruefe(datei != nullptr, "fmemopen failed");
    // Unbuffered, so that the only allocations counted are the reader's own.
    std::setvbuf(datei, nullptr, _IONBF, 0);
    allocated = 0;
    counting = true;
    const std::string grund = leseLabyrinthDatei(datei, g.lab, n, m);
    counting = false;
    const long gelesen = std::ftell(datei);
    std::fclose(datei);

    pruefe(grund.empty() == passt, "the --datei reader took or refused the wrong file");
    pruefe(hooksInstalled != 0, "the allocator cannot count");
    pruefe(allocated <= mostForAReason, "the --datei reader kept more than a maze in memory");
    pruefeWaechter(g);
    if (!passt) {
        pruefe(n == -1 && m == -1, "a refused file set a size");
        // The longest beginning that may still become a maze; past it the reader reads at
        // most the rest of a line that grew too long, and the byte that ends it.
        // Once a beginning cannot, no longer one can: the first one found by halving.
        std::size_t moeglich = 0;
        std::size_t zuLang = text.size() + 1;
        while (zuLang - moeglich > 1) {
            const std::size_t mitte = moeglich + (zuLang - moeglich) / 2;
            (kannNochWerden(text.substr(0, mitte)) ? moeglich : zuLang) = mitte;
        }
        pruefe(gelesen <= static_cast<long>(moeglich) + maxBoardSize + 3,
               "the --datei reader read on after the file could no longer be a maze");
    } else {
        pruefe(m == static_cast<std::int32_t>(zeilen.size()) &&
                   n == static_cast<std::int32_t>(zeilen[0].size()),
               "the --datei reader took the wrong size");
    }
    for (std::int32_t y = 0; y < maxBoardSize; ++y) {
        for (std::int32_t x = 0; x < maxBoardSize; ++x) {
            if (passt && y < m && x < n) {
                pruefe(g.lab[y][x] ==
                           zeilen[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] - '0',
                       "a cell of the --datei reader does not hold its digit");
            } else {
                pruefe(g.lab[y][x] == unberuehrt, "the --datei reader touched a cell");
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t laenge) {
    pruefeDateiLeser(daten, laenge);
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
    leereGitter(g);

    // fmemopen takes a writable pointer but, opened for reading, never writes through it.
    std::FILE* datei = fmemopen(const_cast<std::uint8_t*>(inhalt), inhaltLaenge, "r");
    pruefe(datei != nullptr, "fmemopen failed");
    const ladeErgebnis ergebnis = leseLabyrinth(datei, g.lab, n, m);
    std::fclose(datei);

    pruefe(ergebnis != dateiUnlesbar, "a file in memory counted as unreadable");
    pruefe((ergebnis == dateiPasst) == passt, "accepted or refused the wrong file");
    pruefeWaechter(g);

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
