#include "weganzeige.h"

#include "common/console.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// The cell of the step shown: black on yellow, '@' entered and '.' set back, so that it
// shows without colours too.
constexpr attribute zugFarbe = 0xE0;

// The search in words; the line of the step shown is marked.
const char* const pseudoCode[] = {
    "sucheWeg(Feld):",
    "  Feld betreten",
    "  wenn Feld = Ausgang: gefunden",
    "  fuer unten, rechts, oben, links:",
    "    wenn frei und sucheWeg(Nachbar): gefunden",
    "  Feld freigeben",
    "  kein Weg von hier",
};
constexpr int zeileAnfang = 0;
constexpr int zeileBetreten = 1;
constexpr int zeileAusgang = 2;
constexpr int zeileFreigeben = 5;

constexpr int panelBreite = 50;
constexpr int panelZeilen = 5 + static_cast<int>(sizeof pseudoCode / sizeof pseudoCode[0]);

} // namespace

wegBild::wegBild(const gitter& lab, std::int32_t n, std::int32_t m) : n_(n), m_(m) {
    for (std::int32_t y = 0; y < maxBoardSize; ++y) {
        for (std::int32_t x = 0; x < maxBoardSize; ++x) {
            lab_[y][x] = lab[y][x];
        }
    }
}

void wegBild::forward(const wegZug& zug) {
    lab_[zug.y][zug.x] = zug.betreten ? weg : frei;
}

void wegBild::back(const wegZug& zug) {
    lab_[zug.y][zug.x] = zug.betreten ? zug.vorher : weg;
}

windowSize wegBild::size() const {
    return framedPictureSize(n_, m_, zellenBreite, {panelBreite, panelZeilen});
}

void wegBild::draw(const playerState& state, const wegZug* zug) {
    std::vector<std::string> panel;
    char text[128];
    if (zug == nullptr) {
        panel.emplace_back("Noch kein Feld betreten");
    } else {
        std::snprintf(text, sizeof text, "%s: Zeile %d, Spalte %d",
                      zug->betreten ? "Feld betreten" : "Feld freigegeben", zug->y + 1, zug->x + 1);
        panel.emplace_back(text);
    }
    const wegStand stand = zug == nullptr ? wegStand{} : zug->stand;
    std::snprintf(text, sizeof text, "Laenge des Weges: %d", stand.laenge);
    panel.emplace_back(text);
    std::snprintf(text, sizeof text, "Aufrufe von sucheWeg: %lld", stand.aufrufe);
    panel.emplace_back(text);
    std::snprintf(text, sizeof text, "Felder freigegeben: %lld", stand.freigegeben);
    panel.emplace_back(text);
    panel.emplace_back("");
    int markiert = zeileAnfang;
    if (zug != nullptr) {
        const bool ausgang = zug->x == n_ - 1 && zug->y == m_ - 1;
        markiert = !zug->betreten ? zeileFreigeben : ausgang ? zeileAusgang : zeileBetreten;
    }
    addCodeLines(panel, pseudoCode, markiert);

    drawFramedPicture(*state.screen, n_, m_, zellenBreite, {panelBreite, panelZeilen}, panel,
                      [&](int y) {
                          for (std::int32_t x = 0; x < n_; ++x) {
                              if (zug != nullptr && zug->x == x && zug->y == y) {
                                  zelle(zugFarbe, zug->betreten ? "@" : ".");
                              } else if (lab_[y][x] == weg) {
                                  zelle(wegFarbe, "o");
                              } else if (lab_[y][x] == frei) {
                                  zelle(freiFarbe, "0");
                              } else if (lab_[y][x] == wand) {
                                  zelle(wandFarbe, "1");
                              } else {
                                  // Digits 2 to 9 have no picture; a blank keeps the frame
                                  // straight.
                                  std::printf(" ");
                              }
                          }
                      });
}

wegBeobachter::wegBeobachter(const gitter& lab, std::int32_t n, std::int32_t m, const wegWahl& wahl)
    : wahl_(wahl) {
    if (wahl_.bild) {
        zuschauer_.show(std::make_unique<wegBild>(lab, n, m), wahl_.tempo);
    }
}

void wegBeobachter::aufruf() {
    ++stand_.aufrufe;
    zuschauer_.call(stand_.aufrufe, [this](long long sekunden) {
        return "Suche laeuft seit " + std::to_string(sekunden) +
               " s: " + std::to_string(stand_.aufrufe) + " Aufrufe von sucheWeg, Weg " +
               std::to_string(stand_.laenge) + " Felder lang - Strg+C bricht ab";
    });
}

void wegBeobachter::betreten(std::int32_t x, std::int32_t y, std::int32_t vorher) {
    ++stand_.laenge;
    if (wahl_.spur) {
        traceStep("betreten", y, x);
    }
    zuschauer_.step({true, x, y, vorher, stand_});
}

void wegBeobachter::freigegeben(std::int32_t x, std::int32_t y) {
    ++stand_.freigegeben;
    --stand_.laenge;
    if (wahl_.spur) {
        traceStep("freigeben", y, x);
    }
    zuschauer_.step({false, x, y, frei, stand_});
}

void wegBeobachter::gefunden() {
    ende();
}

void wegBeobachter::ende() {
    zuschauer_.end();
}

void zaehlungAusgeben(const wegStand& stand, std::int32_t wegLaenge, long long millisekunden,
                      const char* ohneSuche) {
    std::printf("Aufrufe von sucheWeg: %lld\n", stand.aufrufe);
    std::printf("Felder freigegeben: %lld\n", stand.freigegeben);
    std::printf("Laenge des Weges: %d\n", wegLaenge);
    printSearchTime(millisekunden, ohneSuche);
}
