#include "damenanzeige.h"

#include "common/console.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// The cell of the step shown: black on yellow, and '>' for a screen without colours.
constexpr attribute zugFarbe = 0xE0;

// The search in words; the line of the step shown is marked.
const char* const pseudoCode[] = {
    "dame(anzahl):",
    "  wenn anzahl = 0: Erfolg",
    "  fuer jedes freie Feld, Zeile fuer Zeile:",
    "    dameSetzen(Feld)",
    "    wenn dame(anzahl - 1) Erfolg hat: Erfolg",
    "    dameLoeschen(Feld)",
    "  kein Erfolg",
};
constexpr int zeileAnfang = 0;
constexpr int zeileSetzen = 3;
constexpr int zeileLoeschen = 5;

constexpr int panelBreite = 48;
constexpr int panelZeilen = 5 + static_cast<int>(sizeof pseudoCode / sizeof pseudoCode[0]);

} // namespace

damenBild::damenBild(const brett& feld, std::int32_t n, std::int32_t m, std::int32_t anzahl)
    : n_(n), m_(m), anzahl_(anzahl) {
    for (std::int32_t r = 0; r < maxBoardSize; ++r) {
        for (std::int32_t c = 0; c < maxBoardSize; ++c) {
            feld_[r][c] = feld[r][c];
        }
    }
}

void damenBild::forward(const damenZug& zug) {
    if (zug.gesetzt) {
        dameSetzen(feld_, n_, m_, zug.c, zug.r);
    } else {
        dameLoeschen(feld_, n_, m_, zug.c, zug.r);
    }
}

void damenBild::back(const damenZug& zug) {
    if (zug.gesetzt) {
        dameLoeschen(feld_, n_, m_, zug.c, zug.r);
    } else {
        dameSetzen(feld_, n_, m_, zug.c, zug.r);
    }
}

windowSize damenBild::size() const {
    return framedPictureSize(n_, m_, zellenBreite, {panelBreite, panelZeilen});
}

void damenBild::draw(const playerState& state, const damenZug* zug) {
    std::vector<std::string> panel;
    char text[128];
    if (zug == nullptr) {
        panel.emplace_back("Noch keine Dame gesetzt");
    } else {
        std::snprintf(text, sizeof text, "%s: Zeile %d, Spalte %d",
                      zug->gesetzt ? "Dame gesetzt" : "Dame genommen", zug->r + 1, zug->c + 1);
        panel.emplace_back(text);
    }
    const damenStand stand = zug == nullptr ? damenStand{} : zug->stand;
    std::snprintf(text, sizeof text, "Damen auf dem Brett: %d von %d", stand.stehend, anzahl_);
    panel.emplace_back(text);
    std::snprintf(text, sizeof text, "Aufrufe von dame: %lld", stand.aufrufe);
    panel.emplace_back(text);
    std::snprintf(text, sizeof text, "Damen gesetzt: %lld, genommen: %lld", stand.gesetzt,
                  stand.genommen);
    panel.emplace_back(text);
    panel.emplace_back("");
    addCodeLines(panel, pseudoCode,
                 zug == nullptr ? zeileAnfang
                 : zug->gesetzt ? zeileSetzen
                                : zeileLoeschen);

    drawFramedPicture(*state.screen, n_, m_, zellenBreite, {panelBreite, panelZeilen}, panel,
                      [&](int r) {
                          for (std::int32_t c = 0; c < n_; ++c) {
                              const bool istZug = zug != nullptr && zug->r == r && zug->c == c;
                              if (istZug) {
                                  setcolor(zugFarbe);
                                  std::printf(feld_[r][c] == dameFeld ? ">D" : ">%d",
                                              static_cast<int>(feld_[r][c]));
                                  setcolor(normalAttribute);
                              } else if (feld_[r][c] == dameFeld) {
                                  setcolor(dameFarbe);
                                  std::printf(" D");
                                  setcolor(normalAttribute);
                              } else {
                                  std::printf(" %d", static_cast<int>(feld_[r][c]));
                              }
                          }
                      });
}

damenBeobachter::damenBeobachter(const brett& feld, std::int32_t n, std::int32_t m,
                                 std::int32_t anzahl, const damenWahl& wahl)
    : wahl_(wahl) {
    if (wahl_.bild) {
        zuschauer_.show(std::make_unique<damenBild>(feld, n, m, anzahl), wahl_.tempo);
    }
}

void damenBeobachter::aufruf() {
    ++stand_.aufrufe;
    zuschauer_.call(stand_.aufrufe, [this](long long sekunden) {
        return "Suche laeuft seit " + std::to_string(sekunden) +
               " s: " + std::to_string(stand_.aufrufe) + " Aufrufe von dame, " +
               std::to_string(stand_.stehend) + " Damen stehen - Strg+C bricht ab";
    });
}

void damenBeobachter::gesetzt(std::int32_t c, std::int32_t r) {
    ++stand_.gesetzt;
    ++stand_.stehend;
    if (wahl_.spur) {
        traceStep("setzen", r, c);
    }
    zuschauer_.step({true, c, r, stand_});
}

void damenBeobachter::genommen(std::int32_t c, std::int32_t r) {
    ++stand_.genommen;
    --stand_.stehend;
    if (wahl_.spur) {
        traceStep("nehmen", r, c);
    }
    zuschauer_.step({false, c, r, stand_});
}

void damenBeobachter::ende() {
    zuschauer_.end();
}

void zaehlungAusgeben(const damenStand& stand, long long millisekunden, const char* ohneSuche) {
    std::printf("Aufrufe von dame: %lld\n", stand.aufrufe);
    std::printf("Damen gesetzt: %lld\n", stand.gesetzt);
    std::printf("Damen genommen: %lld\n", stand.genommen);
    printSearchTime(millisekunden, ohneSuche);
}
