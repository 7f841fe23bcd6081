#include "weganzeige.h"

#include "common/console/console.h"
#include "common/grid/picture.h"
#include "common/watch/panel.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace maze {

namespace {

// The cell of the step shown: black on yellow, '@' entered and 'x' freed, so that it shows
// without colours too.
constexpr console::attribute zugFarbe = 0xE0;
// The cell a question asks about: white on blue, '?'.
constexpr console::attribute zeigerFarbe = 0x1F;

// The search in words; the line of the step shown is marked with '>', the line that led to it
// with '*' (watch::codeMarks).
const std::vector<std::string> pseudoCode{
    "sucheWeg(Feld):",
    "  Feld betreten",
    "  wenn Feld = Ausgang: gefunden",
    "  fuer unten, rechts, oben, links:",
    "    wenn frei und sucheWeg(Nachbar): gefunden",
    "  Feld freigeben",
    "  kein Weg von hier",
};
// With memory: the same, but a cell tried in vain stays marked and is never entered again.
const std::vector<std::string> pseudoCodeMerken{
    "sucheWeg(Feld):",
    "  Feld betreten",
    "  wenn Feld = Ausgang: gefunden",
    "  fuer unten, rechts, oben, links:",
    "    wenn frei und sucheWeg(Nachbar): gefunden",
    "  Feld merken (nie wieder betreten)",
    "  kein Weg von hier",
};
// Its lines, counted from 0, where a step stands or comes from.
enum codeZeile : int {
    zeileAnfang,
    zeileBetreten,
    zeileAusgang,
    zeileSchleife,
    zeileAufruf,
    zeileFreigeben,
    zeileKeinWeg,
};

constexpr int panelBreite = 50;
// The panel's text has two columns less under the maze than beside it.
constexpr int textBreite = panelBreite - 2;
constexpr int einzug = 2;
// The step, the reason, the way as a strip, three counts, a blank line and the code.
const int panelHoehe = 1 + wegBild::grundZeilen + 1 + 3 + 1 + static_cast<int>(pseudoCode.size());

// The search's order of directions.
constexpr std::int32_t schrittX[] = {0, 1, 0, -1};
constexpr std::int32_t schrittY[] = {1, 0, -1, 0};
const char* const richtungsName[] = {"unten", "rechts", "oben", "links"};

grid::layout anordnung(std::int32_t n, std::int32_t m) {
    return {n, m, zellenBreite, {panelBreite, panelHoehe}};
}

void zellenBild(console::frame& out, console::attribute farbe, char zeichen) {
    out.color(farbe);
    out.put(zeichen);
    out.color(console::normalAttribute);
}

std::string ort(std::int32_t x, std::int32_t y) {
    return "Zeile " + std::to_string(y + 1) + ", Spalte " + std::to_string(x + 1);
}

// A start cell that was not free, as the directions name such a cell: digits block like
// a wall.
std::string inhalt(std::int32_t wert) {
    return "eine Wand (" + std::to_string(wert) + ")";
}

} // namespace

wegBild::wegBild(const gitter& lab, std::int32_t n, std::int32_t m, wegVariante variante)
    : n_(n), m_(m), merken_(variante == wegVariante::merken),
      besuche_(static_cast<std::size_t>(n) * static_cast<std::size_t>(m), 0) {
    grid::copy(lab, lab_);
    for (std::int32_t y = 0; y < m; ++y) {
        for (std::int32_t x = 0; x < n; ++x) {
            ziffern_ = ziffern_ || lab[y][x] > wand;
        }
    }
}

void wegBild::forward(const wegZug& zug) {
    ++schritt_;
    if (zug.ende) {
        return;
    }
    std::int32_t& besucht = besuche_[static_cast<std::size_t>(zug.y * n_ + zug.x)];
    if (zug.betreten) {
        lab_[zug.y][zug.x] = weg;
        weg_.push_back({zug.x, zug.y});
        if (besucht > 0 && erstesWieder_ == 0) {
            erstesWieder_ = schritt_;
        }
        ++besucht;
    } else {
        lab_[zug.y][zug.x] = zug.gemerkt ? gemerkt : frei;
        weg_.pop_back();
    }
}

void wegBild::back(const wegZug& zug) {
    if (zug.ende) {
        --schritt_;
        return;
    }
    if (zug.betreten) {
        // The start cell is entered whatever it holds: a wall or a digit comes back too.
        lab_[zug.y][zug.x] = zug.vorher;
        weg_.pop_back();
        --besuche_[static_cast<std::size_t>(zug.y * n_ + zug.x)];
        if (erstesWieder_ == schritt_) {
            erstesWieder_ = 0;
        }
    } else {
        lab_[zug.y][zug.x] = weg;
        weg_.push_back({zug.x, zug.y});
    }
    --schritt_;
}

std::vector<console::windowSize> wegBild::sizes() const {
    return grid::pictureSizes(anordnung(n_, m_));
}

std::string wegBild::legend() const {
    if (merken_) {
        return ziffern_ ? "o rot Weg, # 2-9 Wand, . frei, x hellgrau gemerkt, gelb @ betreten"
                        : "o rot Weg, # grau Wand, . frei, x hellgrau gemerkt, gelb @ betreten";
    }
    return ziffern_ ? "o rot Weg, # 2-9 grau Wand, . weiss frei, gelb @ betreten, x freigegeben"
                    : "o rot Weg, # grau Wand, . weiss frei, gelb @ betreten, x freigegeben";
}

// What a neighbour of a cell holds for the search, seen from the cell in direction r: a free
// neighbour now was tried and freed again, since a failed search leaves every cell as it
// found it; one on the way was passed over, because it was not free.
std::string wegBild::nachbar(feld f, int r) const {
    const std::int32_t x = f.x + schrittX[r];
    const std::int32_t y = f.y + schrittY[r];
    if (x < 0 || x >= n_ || y < 0 || y >= m_) {
        return "Rand";
    }
    if (lab_[y][x] == weg) {
        return "auf dem Weg";
    }
    if (lab_[y][x] == frei) {
        return "ohne Erfolg versucht";
    }
    if (lab_[y][x] == gemerkt) {
        return "gemerkt";
    }
    if (lab_[y][x] == wand) {
        return "Wand";
    }
    return "Wand (" + std::to_string(lab_[y][x]) + ")";
}

// The directions from `von` to `bis`, in the search's order, with what each held: "unten
// ohne Erfolg versucht, rechts Wand".
std::string wegBild::richtungen(feld f, int von, int bis) const {
    std::string text;
    for (int r = von; r < bis; ++r) {
        text += (r == von ? "" : ", ") + std::string(richtungsName[r]) + " " + nachbar(f, r);
    }
    return text;
}

// Why the search went from `von` in direction r: the directions before it and what each
// held, and which are still to come once this one is done.
std::string wegBild::warumRichtung(feld von, int r) const {
    std::string text = "Von " + ort(von.x, von.y) + " nach " + richtungsName[r];
    text += r == 0 ? ", der ersten Richtung." : ". Davor: " + richtungen(von, 0, r) + ".";
    if (r == 3) {
        return text + " Links ist die letzte Richtung.";
    }
    std::string danach;
    for (int weiter = r + 1; weiter < 4; ++weiter) {
        danach += (weiter == r + 1 ? "" : ", ") + std::string(richtungsName[weiter]);
    }
    return text + (r == 2 ? " Danach kommt noch " : " Danach kommen noch ") + danach + ".";
}

bool wegBild::ausgangErreicht() const {
    return !weg_.empty() && weg_.back().x == n_ - 1 && weg_.back().y == m_ - 1;
}

// Where the step came from and why, in one text; the picture is that after the step.
std::string wegBild::grund(const wegZug* zug) const {
    if (zug == nullptr) {
        return "Die Suche beginnt am Start, " + ort(0, 0) + ", und sucht den Ausgang, " +
               ort(n_ - 1, m_ - 1) + ".";
    }
    if (zug->ende && ausgangErreicht()) {
        return "Am Ausgang: jeder offene Aufruf gibt gefunden zurueck, die Felder des Weges "
               "bleiben markiert.";
    }
    const bool ausgang = zug->betreten && zug->x == n_ - 1 && zug->y == m_ - 1;
    if (zug->ende) {
        return "Start: " + richtungen({0, 0}, 0, 4) +
               (merken_ ? ". Jedes betretene Feld ist gemerkt."
                        : ". Jedes betretene Feld ist wieder frei.");
    }
    if (!zug->betreten) {
        std::string text = richtungen({zug->x, zug->y}, 0, 4);
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
        if (weg_.empty()) {
            return text + ". Auch vom Start aus fuehrt kein Weg zum Ausgang.";
        }
        return text + ". Kein Weg von hier: zurueck zu " + ort(weg_.back().x, weg_.back().y) + ".";
    }
    std::string text;
    if (weg_.size() < 2) {
        text = "Der Start";
        if (zug->vorher != frei) {
            text +=
                " hielt " + inhalt(zug->vorher) + ": die Suche betritt ihn, was er auch enthaelt";
        }
        text += ".";
    } else {
        const feld von = weg_[weg_.size() - 2];
        int r = 0;
        while (r < 3 && (von.x + schrittX[r] != zug->x || von.y + schrittY[r] != zug->y)) {
            ++r;
        }
        text = warumRichtung(von, r);
    }
    if (ausgang) {
        text += " Das ist der Ausgang: gefunden.";
    } else if (erstesWieder_ == schritt_) {
        text += " Schon einmal freigegeben: die Suche merkt sich keine Felder ohne Erfolg.";
    }
    return text;
}

std::vector<std::string> wegBild::panel(const wegZug* zug) const {
    std::vector<std::string> zeilen;
    const bool amEnde = zug != nullptr && zug->ende;
    const bool ausgang =
        amEnde ? ausgangErreicht()
               : zug != nullptr && zug->betreten && zug->x == n_ - 1 && zug->y == m_ - 1;
    const wegStand stand = zug == nullptr ? wegStand{} : zug->stand;
    if (amEnde && ausgang) {
        zeilen.push_back("Erfolg: der Weg ist " + std::to_string(stand.laenge) + " Felder lang");
    } else if (amEnde) {
        zeilen.emplace_back("Kein Weg: vom Start aus ist alles versucht");
    } else if (zug == nullptr) {
        zeilen.emplace_back("Noch kein Feld betreten");
    } else {
        zeilen.push_back((zug->betreten  ? "Feld betreten: "
                          : zug->gemerkt ? "Feld gemerkt: "
                                         : "Feld freigegeben: ") +
                         ort(zug->x, zug->y));
    }

    watch::addLines(zeilen, std::string(einzug, ' ') + grund(zug), textBreite,
                    wegBild::grundZeilen);

    // The way as the recursion holds it: its depth and as many of the innermost calls as
    // the line has room for.
    const std::string tiefe = "Tiefe " + std::to_string(weg_.size()) + ": ";
    zeilen.push_back(weg_.empty() ? tiefe + "kein Aufruf offen"
                                  : watch::callStrip(
                                        tiefe, tiefe, static_cast<long long>(weg_.size()),
                                        [this](long long i) {
                                            const feld f = weg_[static_cast<std::size_t>(i)];
                                            return "(" + std::to_string(f.y + 1) + "," +
                                                   std::to_string(f.x + 1) + ")";
                                        },
                                        textBreite));

    zeilen.push_back(watch::countText({"Laenge des Weges", stand.laenge}));
    zeilen.push_back(watch::countText({"Aufrufe von sucheWeg", stand.aufrufe}));
    zeilen.push_back(
        watch::countText({merken_ ? "Felder gemerkt" : "Felder freigegeben", stand.freigegeben}));
    zeilen.emplace_back("");

    // The line of the step in the innermost call, and the line that led to it: a cell is
    // entered by its caller's call, and freed when its own loop has tried every direction;
    // the start call ends without a way for the same reason.
    int schrittZeile = zeileAnfang;
    int grundZeile = -1;
    if (amEnde) {
        schrittZeile = ausgang ? zeileAusgang : zeileKeinWeg;
        grundZeile = ausgang ? -1 : zeileSchleife;
    } else if (zug != nullptr && zug->betreten) {
        schrittZeile = zeileBetreten;
        grundZeile = weg_.size() > 1 ? zeileAufruf : -1;
    } else if (zug != nullptr) {
        schrittZeile = zeileFreigeben;
        grundZeile = zeileSchleife;
    }
    for (std::string& zeile :
         watch::codeLines(merken_ ? pseudoCodeMerken : pseudoCode, schrittZeile, grundZeile)) {
        zeilen.push_back(std::move(zeile));
    }
    return zeilen;
}

void wegBild::draw(console::frame& out, const watch::playerState& state, const wegZug* zug) {
    const bool amEnde = zug != nullptr && zug->ende;
    // A question is asked about the way on from the cell the search stands on.
    const bool frage = state.question != nullptr && !weg_.empty();
    grid::drawPicture(out, anordnung(n_, m_), state.room, panel(zug),
                      [&](console::frame& bild, int y) {
                          for (std::int32_t x = 0; x < n_; ++x) {
                              const std::int32_t wert = lab_[y][x];
                              if (frage && weg_.back().x == x && weg_.back().y == y) {
                                  zellenBild(bild, zeigerFarbe, '?');
                              } else if (zug != nullptr && !amEnde && zug->x == x && zug->y == y) {
                                  zellenBild(bild, zugFarbe, zug->betreten ? '@' : 'x');
                              } else if (wert == weg) {
                                  zellenBild(bild, wegFarbe, 'o');
                              } else if (wert == frei) {
                                  zellenBild(bild, freiFarbe, '.');
                              } else if (wert == gemerkt) {
                                  zellenBild(bild, gemerktFarbe, 'x');
                              } else if (wert == wand) {
                                  zellenBild(bild, wandFarbe, '#');
                              } else {
                                  // Blocked like a wall, and its digit without colours.
                                  zellenBild(bild, wandFarbe, static_cast<char>('0' + wert));
                              }
                          }
                      });
}

std::unique_ptr<watch::view<wegZug>> wegSuche::picture() const {
    return std::make_unique<wegBild>(lab, n, m, variante);
}

void wegSuche::trace(watch::traceWriter& out, const wegZug& zug) const {
    out.line(zug.betreten  ? "betreten"
             : zug.gemerkt ? "merken"
                           : "freigeben",
             zug.y + 1, zug.x + 1);
}

std::vector<std::string> wegSuche::progress(const wegStand& stand, long long sekunden) const {
    return {"Suche laeuft seit " + std::to_string(sekunden) + " s",
            ": " + std::to_string(stand.aufrufe) + " Aufrufe von sucheWeg",
            ", Weg " + std::to_string(stand.laenge) + " Felder lang"};
}

void zaehlungAusgeben(const wegStand& stand, std::int32_t wegLaenge, long long millisekunden,
                      const char* ohneSuche, wegVariante variante) {
    watch::printCounts({{"Aufrufe von sucheWeg", stand.aufrufe},
                        {variante == wegVariante::merken ? "Felder gemerkt" : "Felder freigegeben",
                         stand.freigegeben},
                        {"Laenge des Weges", wegLaenge}});
    watch::printSearchTime(millisekunden, ohneSuche);
}

} // namespace maze
