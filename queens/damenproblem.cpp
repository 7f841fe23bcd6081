#include "damenproblem.h"

#include "console.h"

#include <cctype>
#include <cstdio>
#include <limits>

namespace {

constexpr attribute rahmenFarbe = 0x88;
constexpr attribute dameFarbe = 0x0C;

// The six passes of a queen in their order: its column, its row and the four rays that start
// on its own cell. Setting and removing a queen run the same passes with +1 and -1.
void dameZaehlen(brett& feld, std::int32_t n, std::int32_t m, std::int32_t c, std::int32_t r,
                 std::int32_t schritt) {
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

void rahmenZeile(std::int32_t n, const char* ende) {
    std::printf("\t\t");
    setcolor(rahmenFarbe);
    std::printf("+");
    for (std::int32_t j = 0; j < n; ++j) {
        std::printf("--");
    }
    std::printf("+");
    setcolor(normalAttribute);
    std::printf("%s", ende);
}

void rahmenStrich() {
    setcolor(rahmenFarbe);
    std::printf("|");
    setcolor(normalAttribute);
}

bool istLeerraum(int zeichen) {
    return zeichen != EOF && std::isspace(zeichen);
}

// A whole number: the number and then white space or the end of the input.
int leseGanzeZahl(std::FILE* eingabe, std::int32_t& zahl) {
    std::int32_t gelesen = 0;
    const int ergebnis = leseZahl(eingabe, gelesen);
    if (ergebnis != 1) {
        return ergebnis;
    }
    const int danach = std::getc(eingabe);
    if (danach != EOF) {
        std::ungetc(danach, eingabe);
        if (!istLeerraum(danach)) {
            return 0;
        }
    }
    zahl = gelesen;
    return 1;
}

} // namespace

void init(brett& feld, std::int32_t n, std::int32_t m) {
    for (std::int32_t i = 0; i < m; ++i) {
        for (std::int32_t j = 0; j < n; ++j) {
            feld[i][j] = 0;
        }
    }
}

void dameSetzen(brett& feld, std::int32_t n, std::int32_t m, std::int32_t c, std::int32_t r) {
    dameZaehlen(feld, n, m, c, r, 1);
    feld[r][c] = dameFeld;
}

void dameLoeschen(brett& feld, std::int32_t n, std::int32_t m, std::int32_t c, std::int32_t r) {
    dameZaehlen(feld, n, m, c, r, -1);
    // The cell was free when the queen came, and no other standing queen attacks it.
    feld[r][c] = 0;
}

std::int32_t dame(std::int32_t anzahl, brett& feld, std::int32_t n, std::int32_t m) {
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
            if (dame(anzahl - 1, feld, n, m) == 1) {
                return 1;
            }
            dameLoeschen(feld, n, m, c, r);
        }
    }
    return 0;
}

void ausgabe(const brett& feld, std::int32_t n, std::int32_t m) {
    rahmenZeile(n, "\n");
    for (std::int32_t i = 0; i < m; ++i) {
        std::printf("\t\t");
        rahmenStrich();
        for (std::int32_t j = 0; j < n; ++j) {
            if (feld[i][j] == dameFeld) {
                setcolor(dameFarbe);
                std::printf(" D");
                setcolor(normalAttribute);
            } else {
                std::printf(" %d", static_cast<int>(feld[i][j]));
            }
        }
        rahmenStrich();
        std::printf("\n");
    }
    rahmenZeile(n, "\n\n");
}

int leseZahl(std::FILE* eingabe, std::int32_t& zahl) {
    int zeichen = std::getc(eingabe);
    while (istLeerraum(zeichen)) {
        zeichen = std::getc(eingabe);
    }
    if (zeichen == EOF) {
        return EOF;
    }
    const bool negativ = zeichen == '-';
    if (zeichen == '-' || zeichen == '+') {
        zeichen = std::getc(eingabe);
        if (zeichen == EOF) {
            return EOF;
        }
    }
    if (zeichen < '0' || zeichen > '9') {
        std::ungetc(zeichen, eingabe);
        return 0;
    }
    // Collected as a negative value, which reaches one further than a positive one.
    constexpr std::int32_t kleinste = std::numeric_limits<std::int32_t>::min();
    std::int32_t wert = 0;
    bool zuGross = false;
    while (zeichen >= '0' && zeichen <= '9') {
        const std::int32_t ziffer = zeichen - '0';
        if (wert < (kleinste + ziffer) / 10) {
            zuGross = true;
        } else {
            wert = wert * 10 - ziffer;
        }
        zeichen = std::getc(eingabe);
    }
    if (zeichen != EOF) {
        std::ungetc(zeichen, eingabe);
    }
    if (zuGross) {
        zahl = negativ ? kleinste : std::numeric_limits<std::int32_t>::max();
    } else if (negativ) {
        zahl = wert;
    } else {
        zahl = wert == kleinste ? std::numeric_limits<std::int32_t>::max() : -wert;
    }
    return 1;
}

int leseGroesse(std::FILE* eingabe, std::int32_t& zeilen, std::int32_t& spalten) {
    std::int32_t z = 0;
    std::int32_t s = 0;
    int ergebnis = leseGanzeZahl(eingabe, z);
    if (ergebnis == 1) {
        ergebnis = leseGanzeZahl(eingabe, s);
    }
    if (ergebnis == EOF) {
        return EOF;
    }
    if (ergebnis == 0) {
        verwerfeZeile(eingabe);
        return 0;
    }
    zeilen = z;
    spalten = s;
    return 1;
}

void verwerfeZeile(std::FILE* eingabe) {
    int zeichen = std::getc(eingabe);
    while (zeichen != EOF && zeichen != '\n') {
        zeichen = std::getc(eingabe);
    }
}
