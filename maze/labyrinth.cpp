#include "labyrinth.h"

#include "common/console/console.h"
#include "common/grid/border.h"
#include "common/input.h"

#include <cstdio>

namespace maze {

void zelle(console::attribute farbe, const char* text) {
    console::setcolor(farbe);
    std::printf("%s", text);
    console::setcolor(console::normalAttribute);
}

ladeErgebnis leseLabyrinth(std::FILE* datei, gitter& lab, std::int32_t n, std::int32_t m) {
    if (n > maxBoardSize || m > maxBoardSize) {
        return dateiPasstNicht;
    }
    // Read aside first, so that a file refused half way leaves the maze as it was.
    gitter neu;
    for (std::int32_t y = 0; y < m; ++y) {
        for (std::int32_t x = 0; x < n; ++x) {
            const int zeichen = nextNonSpace(datei);
            if (zeichen == EOF) {
                return std::ferror(datei) ? dateiUnlesbar : dateiPasstNicht;
            }
            if (zeichen < '0' || zeichen > '9') {
                return dateiPasstNicht;
            }
            neu[y][x] = zeichen - '0';
        }
    }
    if (nextNonSpace(datei) != EOF) {
        return dateiPasstNicht;
    }
    if (std::ferror(datei)) {
        return dateiUnlesbar;
    }
    for (std::int32_t y = 0; y < m; ++y) {
        for (std::int32_t x = 0; x < n; ++x) {
            lab[y][x] = neu[y][x];
        }
    }
    return dateiPasst;
}

std::int32_t init(gitter& lab, std::int32_t n, std::int32_t m) {
    std::FILE* datei = std::fopen(dateiName, "r");
    if (datei == nullptr) {
        std::printf("\tFehler beim Oeffnen der Datei labyrint.def!\n");
        return 0;
    }
    const ladeErgebnis ergebnis = leseLabyrinth(datei, lab, n, m);
    std::fclose(datei);
    if (ergebnis == dateiUnlesbar) {
        // Opened but not readable, as a directory of that name: for the user the same as
        // a file that will not open.
        std::printf("\tFehler beim Oeffnen der Datei labyrint.def!\n");
        return 0;
    }
    if (ergebnis == dateiPasstNicht) {
        std::printf("%s", dimensionsFehler);
        return 0;
    }
    std::printf("\tDatei \"labyrint.def\" erfolgreich eingelesen.\n");
    ausgabe(lab, n, m);
    // Written again after Ctrl-Z and fg, which push it away.
    console::getKeyAfter("\t\tSuche mit Enter beginnen");
    std::printf("\n\n");
    return 1;
}

bool ladeLabyrinth(gitter& lab, std::int32_t& zeilen, std::int32_t& spalten) {
    return askSize("\tWie gross soll das Labyrinth werden? (zeile,spalte)\n", zeilen, spalten,
                   [&lab](std::int32_t m, std::int32_t n) {
                       if (m > maxBoardSize || n > maxBoardSize) {
                           std::printf("%s", dimensionsFehler);
                           return false;
                       }
                       return init(lab, n, m) == 1;
                   });
}

void ausgabe(const gitter& lab, std::int32_t n, std::int32_t m) {
    printBorder(n, zellenBreite, "\n");
    for (std::int32_t y = 0; y < m; ++y) {
        printRowStart();
        for (std::int32_t x = 0; x < n; ++x) {
            switch (lab[y][x]) {
            case weg:
                zelle(wegFarbe, "o");
                break;
            case frei:
                zelle(freiFarbe, "0");
                break;
            case wand:
                zelle(wandFarbe, "1");
                break;
            case gemerkt:
                zelle(gemerktFarbe, "x");
                break;
            default: {
                // Digits 2 to 9 block the way as a wall does: drawn as one, each with its
                // digit, as free cells and walls have theirs, so that the row keeps its width.
                const char ziffer[] = {static_cast<char>('0' + lab[y][x]), '\0'};
                zelle(wandFarbe, ziffer);
                break;
            }
            }
        }
        printRowEnd();
    }
    printBorder(n, zellenBreite, "\n\n");
}

void wegAusgeben(const gitter& lab, std::int32_t n, std::int32_t m) {
    std::printf("\t\tWeg gefunden:\n");
    ausgabe(lab, n, m);
}

std::int32_t sucheWeg(gitter& lab, std::int32_t n, std::int32_t m, std::int32_t x, std::int32_t y) {
    // Only a maze without cells brings a start outside it; there is nothing to enter then.
    if (x < 0 || x >= n || y < 0 || y >= m) {
        return 0;
    }
    keinBeobachter niemand;
    return sucheWeg(lab, n, m, x, y, niemand);
}

std::int32_t wegMoeglich(const gitter& lab, std::int32_t n, std::int32_t m) {
    if (n <= 0 || m <= 0) {
        return 0;
    }
    // A flood fill over free cells; every cell is put on the stack at most once.
    bool erreicht[maxBoardSize][maxBoardSize] = {};
    std::int32_t stapel[maxBoardSize * maxBoardSize][2];
    std::int32_t oben = 0;
    erreicht[0][0] = true;
    stapel[oben][0] = 0;
    stapel[oben][1] = 0;
    ++oben;
    constexpr std::int32_t schritte[4][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    while (oben > 0) {
        --oben;
        const std::int32_t x = stapel[oben][0];
        const std::int32_t y = stapel[oben][1];
        if (x == n - 1 && y == m - 1) {
            return 1;
        }
        for (const auto& schritt : schritte) {
            const std::int32_t nx = x + schritt[0];
            const std::int32_t ny = y + schritt[1];
            if (nx >= 0 && nx < n && ny >= 0 && ny < m && !erreicht[ny][nx] &&
                lab[ny][nx] == frei) {
                erreicht[ny][nx] = true;
                stapel[oben][0] = nx;
                stapel[oben][1] = ny;
                ++oben;
            }
        }
    }
    return 0;
}

std::int32_t felderMit(const gitter& lab, std::int32_t n, std::int32_t m, std::int32_t wert) {
    std::int32_t felder = 0;
    for (std::int32_t y = 0; y < m; ++y) {
        for (std::int32_t x = 0; x < n; ++x) {
            felder += lab[y][x] == wert ? 1 : 0;
        }
    }
    return felder;
}

} // namespace maze
