#include "damenanzeige.h"

#include "common/console.h"
#include "common/grid/picture.h"

#include <cstdio>
#include <string>
#include <vector>

namespace queens {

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
constexpr int zeileErfolg = 1;
constexpr int zeileSetzen = 3;
constexpr int zeileLoeschen = 5;
constexpr int zeileKeinErfolg = 6;

constexpr int panelBreite = 48;
constexpr int panelZeilen = 5 + static_cast<int>(sizeof pseudoCode / sizeof pseudoCode[0]);

grid::layout anordnung(std::int32_t n, std::int32_t m) {
    return {n, m, zellenBreite, {panelBreite, panelZeilen}};
}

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

std::vector<windowSize> damenBild::sizes() const {
    return grid::pictureSizes(anordnung(n_, m_));
}

std::string damenBild::legend() const {
    return "D Dame, Zahl: so viele Damen bedrohen das Feld, >: Feld des Schritts";
}

void damenBild::draw(frame& out, const watch::playerState& state, const damenZug* zug) {
    std::vector<std::string> panel;
    char text[128];
    const bool amEnde = state.ended && state.step == state.made;
    const damenStand stand = zug == nullptr ? damenStand{} : zug->stand;
    const bool erfolg = stand.stehend == anzahl_;
    if (amEnde) {
        std::snprintf(text, sizeof text,
                      erfolg ? "Erfolg: alle %d Damen stehen"
                             : "Kein Erfolg: %d Damen passen nicht",
                      anzahl_);
        panel.emplace_back(text);
    } else if (zug == nullptr) {
        panel.emplace_back("Noch keine Dame gesetzt");
    } else {
        std::snprintf(text, sizeof text, "%s: Zeile %d, Spalte %d",
                      zug->gesetzt ? "Dame gesetzt" : "Dame genommen", zug->r + 1, zug->c + 1);
        panel.emplace_back(text);
    }
    std::snprintf(text, sizeof text, "Damen auf dem Brett: %d von %d", stand.stehend, anzahl_);
    panel.emplace_back(text);
    std::snprintf(text, sizeof text, "Aufrufe von dame: %lld", stand.aufrufe);
    panel.emplace_back(text);
    std::snprintf(text, sizeof text, "Damen gesetzt: %lld, genommen: %lld", stand.gesetzt,
                  stand.genommen);
    panel.emplace_back(text);
    panel.emplace_back("");
    grid::addCodeLines(panel, pseudoCode,
                       amEnde           ? (erfolg ? zeileErfolg : zeileKeinErfolg)
                       : zug == nullptr ? zeileAnfang
                       : zug->gesetzt   ? zeileSetzen
                                        : zeileLoeschen);

    grid::drawPicture(out, anordnung(n_, m_), state.room, panel, [&](frame& bild, int r) {
        for (std::int32_t c = 0; c < n_; ++c) {
            const bool istZug = zug != nullptr && !amEnde && zug->r == r && zug->c == c;
            const std::int32_t wert = feld_[r][c];
            const std::string zahl = wert == dameFeld ? "D" : std::to_string(wert);
            if (istZug) {
                bild.color(zugFarbe);
                bild.put(">" + zahl);
            } else if (wert == dameFeld) {
                bild.color(dameFarbe);
                bild.put(" D");
            } else {
                bild.put(" " + zahl);
            }
            bild.color(normalAttribute);
        }
    });
}

std::unique_ptr<watch::view<damenZug>> damenSuche::picture() const {
    return std::make_unique<damenBild>(feld, n, m, anzahl);
}

void damenSuche::trace(watch::traceWriter& out, const damenZug& zug) const {
    out.line(zug.gesetzt ? "setzen" : "nehmen", zug.r + 1, zug.c + 1);
}

std::vector<std::string> damenSuche::progress(const damenStand& stand, long long sekunden) const {
    return {"Suche laeuft seit " + std::to_string(sekunden) + " s",
            ": " + std::to_string(stand.aufrufe) + " Aufrufe von dame",
            ", " + std::to_string(stand.stehend) + " Damen stehen", " - Strg+C bricht ab"};
}

void zaehlungAusgeben(const damenStand& stand, long long millisekunden, const char* ohneSuche) {
    std::printf("Aufrufe von dame: %lld\n", stand.aufrufe);
    std::printf("Damen gesetzt: %lld\n", stand.gesetzt);
    std::printf("Damen genommen: %lld\n", stand.genommen);
    watch::printSearchTime(millisekunden, ohneSuche);
}

} // namespace queens
