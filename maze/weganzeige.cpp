#include "weganzeige.h"

#include "common/console.h"
#include "common/grid/picture.h"

#include <cstdio>
#include <string>
#include <vector>

namespace maze {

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
constexpr int zeileKeinWeg = 6;

constexpr int panelBreite = 50;
constexpr int panelZeilen = 5 + static_cast<int>(sizeof pseudoCode / sizeof pseudoCode[0]);

grid::layout anordnung(std::int32_t n, std::int32_t m) {
    return {n, m, zellenBreite, {panelBreite, panelZeilen}};
}

void zellenBild(frame& out, attribute farbe, const char* text) {
    out.color(farbe);
    out.put(text);
    out.color(normalAttribute);
}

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

std::vector<windowSize> wegBild::sizes() const {
    return grid::pictureSizes(anordnung(n_, m_));
}

std::string wegBild::legend() const {
    return "o Weg, 0 frei, 1 Wand, @ betreten, . freigegeben";
}

void wegBild::draw(frame& out, const watch::playerState& state, const wegZug* zug) {
    std::vector<std::string> panel;
    char text[128];
    const bool amEnde = state.ended && state.step == state.made;
    const bool ausgang = zug != nullptr && zug->betreten && zug->x == n_ - 1 && zug->y == m_ - 1;
    if (amEnde) {
        panel.emplace_back(ausgang ? "Gefunden: der Weg fuehrt zum Ausgang"
                                   : "Kein Weg: jeder Weg vom Start ist versucht");
    } else if (zug == nullptr) {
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
    if (amEnde) {
        markiert = ausgang ? zeileAusgang : zeileKeinWeg;
    } else if (zug != nullptr) {
        markiert = !zug->betreten ? zeileFreigeben : ausgang ? zeileAusgang : zeileBetreten;
    }
    grid::addCodeLines(panel, pseudoCode, markiert);

    grid::drawPicture(out, anordnung(n_, m_), state.room, panel, [&](frame& bild, int y) {
        for (std::int32_t x = 0; x < n_; ++x) {
            if (zug != nullptr && !amEnde && zug->x == x && zug->y == y) {
                zellenBild(bild, zugFarbe, zug->betreten ? "@" : ".");
            } else if (lab_[y][x] == weg) {
                zellenBild(bild, wegFarbe, "o");
            } else if (lab_[y][x] == frei) {
                zellenBild(bild, freiFarbe, "0");
            } else if (lab_[y][x] == wand) {
                zellenBild(bild, wandFarbe, "1");
            } else {
                // Digits 2 to 9 have no picture; a blank keeps the frame straight.
                bild.put(' ');
            }
        }
    });
}

std::unique_ptr<watch::view<wegZug>> wegSuche::picture() const {
    return std::make_unique<wegBild>(lab, n, m);
}

void wegSuche::trace(watch::traceWriter& out, const wegZug& zug) const {
    out.line(zug.betreten ? "betreten" : "freigeben", zug.y + 1, zug.x + 1);
}

std::vector<std::string> wegSuche::progress(const wegStand& stand, long long sekunden) const {
    return {"Suche laeuft seit " + std::to_string(sekunden) + " s",
            ": " + std::to_string(stand.aufrufe) + " Aufrufe von sucheWeg",
            ", Weg " + std::to_string(stand.laenge) + " Felder lang", " - Strg+C bricht ab"};
}

void zaehlungAusgeben(const wegStand& stand, std::int32_t wegLaenge, long long millisekunden,
                      const char* ohneSuche) {
    std::printf("Aufrufe von sucheWeg: %lld\n", stand.aufrufe);
    std::printf("Felder freigegeben: %lld\n", stand.freigegeben);
    std::printf("Laenge des Weges: %d\n", wegLaenge);
    watch::printSearchTime(millisekunden, ohneSuche);
}

} // namespace maze
