#include "damenanzeige.h"

#include "common/console.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr attribute rahmenFarbe = 0x88;
constexpr attribute dameFarbe = 0x0C;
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

constexpr long long fortschrittAlle = 4096;

int brettBreite(std::int32_t n) {
    return 2 + 2 + 2 * n;
}

void rahmenZeile(std::int32_t n) {
    std::printf("  ");
    setcolor(rahmenFarbe);
    std::printf("+");
    for (std::int32_t j = 0; j < n; ++j) {
        std::printf("--");
    }
    std::printf("+");
    setcolor(normalAttribute);
}

void rahmenStrich() {
    setcolor(rahmenFarbe);
    std::printf("|");
    setcolor(normalAttribute);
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

windowSize damenBild::size() const {
    return placePanel({brettBreite(n_), m_ + 2}, {panelBreite, panelZeilen}).size;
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
    const int markiert = zug == nullptr ? zeileAnfang : zug->gesetzt ? zeileSetzen : zeileLoeschen;
    int zeile = 0;
    for (const char* code : pseudoCode) {
        panel.push_back((zeile++ == markiert ? "> " : "  ") + std::string(code));
    }

    const panelPlace platz = placePanel({brettBreite(n_), m_ + 2}, {panelBreite, panelZeilen});
    const int brettZeilen = m_ + 2;
    const int zeilen =
        platz.beside ? std::max(brettZeilen, panelZeilen) : brettZeilen + 1 + panelZeilen;
    for (int i = 0; i < zeilen; ++i) {
        const int brettZeile = i;
        const int panelZeile = platz.beside ? i : i - brettZeilen - 1;
        if (brettZeile < brettZeilen) {
            if (brettZeile == 0 || brettZeile == brettZeilen - 1) {
                rahmenZeile(n_);
            } else {
                const std::int32_t r = brettZeile - 1;
                std::printf("  ");
                rahmenStrich();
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
                rahmenStrich();
            }
        } else if (platz.beside) {
            std::printf("%*s", brettBreite(n_), "");
        }
        if (panelZeile >= 0 && panelZeile < panelZeilen) {
            std::printf("  %s", panel[static_cast<std::size_t>(panelZeile)].c_str());
        }
        state.screen->endLine();
    }
}

damenBeobachter::damenBeobachter(const brett& feld, std::int32_t n, std::int32_t m,
                                 std::int32_t anzahl, const damenWahl& wahl)
    : wahl_(wahl), beginn_(std::chrono::steady_clock::now()) {
    if (wahl_.bild) {
        bild_ = std::make_unique<damenBild>(feld, n, m, anzahl);
        zuschauer_ = std::make_unique<player<damenZug>>(wahl_.tempo, *bild_);
    }
}

void damenBeobachter::aufruf() {
    ++stand_.aufrufe;
    if (stand_.aufrufe % fortschrittAlle == 0) {
        fortschritt();
    }
}

void damenBeobachter::gesetzt(std::int32_t c, std::int32_t r) {
    ++stand_.gesetzt;
    ++stand_.stehend;
    if (wahl_.spur) {
        std::printf("setzen %d %d\n", r + 1, c + 1);
    }
    if (zuschauer_ != nullptr) {
        zuschauer_->step({true, c, r, stand_});
    }
}

void damenBeobachter::genommen(std::int32_t c, std::int32_t r) {
    ++stand_.genommen;
    --stand_.stehend;
    if (wahl_.spur) {
        std::printf("nehmen %d %d\n", r + 1, c + 1);
    }
    if (zuschauer_ != nullptr) {
        zuschauer_->step({false, c, r, stand_});
    }
}

void damenBeobachter::fortschritt() {
    if ((zuschauer_ != nullptr && zuschauer_->showing()) || !fortschritt_.due()) {
        return;
    }
    fortschritt_.show("Suche laeuft seit " + std::to_string(fortschritt_.seconds()) +
                      " s: " + std::to_string(stand_.aufrufe) + " Aufrufe von dame, " +
                      std::to_string(stand_.stehend) + " Damen stehen - Strg+C bricht ab");
}

void damenBeobachter::ende() {
    dauer_ = std::chrono::steady_clock::now() - beginn_;
    if (zuschauer_ != nullptr) {
        dauer_ -= zuschauer_->watchTime();
        zuschauer_.reset();
    }
    fortschritt_.erase();
}

long long damenBeobachter::millisekunden() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(dauer_).count();
}

void zaehlungAusgeben(const damenStand& stand, long long millisekunden, const char* ohneSuche) {
    std::printf("Aufrufe von dame: %lld\n", stand.aufrufe);
    std::printf("Damen gesetzt: %lld\n", stand.gesetzt);
    std::printf("Damen genommen: %lld\n", stand.genommen);
    std::printf("Zeit der Suche: %lld ms\n", millisekunden);
    if (ohneSuche != nullptr) {
        std::printf("%s\n", ohneSuche);
    }
}
