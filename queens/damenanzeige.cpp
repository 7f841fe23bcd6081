#include "damenanzeige.h"

#include "common/console/console.h"
#include "common/grid/picture.h"
#include "common/watch/panel.h"
#include "common/wrapped.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace queens {

namespace {

// The cell of the step shown: black on yellow, and '>' for a screen without colours.
constexpr console::attribute zugFarbe = 0xE0;
// The cursor of a question: white on blue, and '@'.
constexpr console::attribute zeigerFarbe = 0x1F;

// The search in words. The line of the step shown is marked with '>', the line that led to
// it with '*' (watch::codeMarks).
const std::vector<std::string> pseudoCode{
    "dame(anzahl):",
    "  wenn anzahl = 0: Erfolg",
    "  fuer jedes freie Feld, Zeile fuer Zeile:",
    "    dameSetzen(Feld)",
    "    wenn dame(anzahl - 1) Erfolg hat: Erfolg",
    "    dameLoeschen(Feld)",
    "  kein Erfolg",
};
// One queen a row: the same lines, each level from the row after the queen before, and
// only as far as leaves a row for each queen still to come.
const std::vector<std::string> pseudoCodeZeilenweise{
    "dame(anzahl, ab):",
    "  wenn anzahl = 0: Erfolg",
    "  fuer jedes freie Feld in Zeile ab..m-anzahl+1:",
    "    dameSetzen(Feld)",
    "    wenn dame(anzahl-1, Zeile+1) Erfolg: Erfolg",
    "    dameLoeschen(Feld)",
    "  kein Erfolg",
};
// Its lines, counted from 0, where a step stands or comes from.
enum codeZeile : int {
    zeileAnfang,
    zeileErfolg,
    zeileSchleife,
    zeileSetzen,
    zeileErfolgWeiter,
    zeileLoeschen,
    zeileKeinErfolg,
    keineZeile = -1,
};

// The panel: the step, its reason, a repeat, four lines of figures, the recursion, a blank
// line and the code. The reason and the repeat keep their lines, so that the code
// stays in its place.
constexpr int panelBreite = 48;
const int panelHoehe = 1 + damenBild::grundZeilen + damenBild::wiederholungZeilen + 4 + 1 + 1 +
                       static_cast<int>(pseudoCode.size());

grid::layout anordnung(std::int32_t n, std::int32_t m) {
    return {n, m, zellenBreite, {panelBreite, panelHoehe}};
}

// The calls of dame that are running, outermost first: dame(anzahl), dame(anzahl - 1) and
// so on, `tiefe` of them. When they do not fit in `breite`, the depth and the innermost.
std::string rekursion(std::int32_t anzahl, std::int32_t tiefe, int breite) {
    return watch::callStrip(
        "Rekursion: ", "Rekursion, Tiefe " + std::to_string(tiefe) + ": ", tiefe,
        [anzahl](long long ebene) { return "dame(" + std::to_string(anzahl - ebene) + ")"; },
        breite);
}

std::int32_t freieFelder(const brett& feld, std::int32_t n, std::int32_t m) {
    std::int32_t frei = 0;
    for (std::int32_t y = 0; y < m; ++y) {
        for (std::int32_t x = 0; x < n; ++x) {
            frei += feld[y][x] == 0 ? 1 : 0;
        }
    }
    return frei;
}

std::string zahl(long long wert) {
    return std::to_string(wert);
}

// What a picture says of its step: in words, why, the lines of the code, and the calls of
// dame running.
struct beschreibung {
    std::string kopf;
    std::string grund;
    int schrittZeile = zeileAnfang;
    int grundZeile = keineZeile;
    std::int32_t tiefe = 1;
};

// The end of the search: all queens stand, or every cell was tried for the first.
// With `vorgegeben` queens given, the words count all queens; the search places `anzahl`.
beschreibung ende(bool erfolg, std::int32_t anzahl, std::int32_t frei, std::int32_t vorgegeben) {
    const std::int32_t alle = anzahl + vorgegeben;
    if (erfolg && anzahl > 0) {
        // dame(0), called just now by the test of its caller, reports it; the calls above
        // pass it on.
        return {"Erfolg: alle " + zahl(alle) + " Damen stehen",
                "Keine Dame fehlt mehr: dame(0) meldet Erfolg, und jeder Aufruf darueber gibt "
                "ihn weiter",
                zeileErfolg, zeileErfolgWeiter, anzahl + 1};
    }
    if (erfolg) {
        return {vorgegeben > 0 ? "Erfolg: keine Dame fehlt" : "Erfolg: keine Dame verlangt",
                "dame(" + zahl(anzahl) + ") meldet Erfolg, ohne ein Feld anzusehen", zeileErfolg,
                keineZeile, 1};
    }
    const std::string erste = "Fuer die " + zahl(vorgegeben + 1) + ". Dame";
    return {"Kein Erfolg: " + zahl(alle) + " Damen passen nicht",
            frei == 0 ? erste + " ist kein Feld frei"
                      : erste + " wurden alle " + zahl(frei) + " Felder ohne Erfolg versucht",
            zeileKeinErfolg, zeileSchleife, 1};
}

} // namespace

bool bedroht(std::int32_t c, std::int32_t r, std::int32_t x, std::int32_t y) {
    return x == c || y == r || x - c == y - r || x - c == r - y;
}

damenGrund grundDesZugs(const brett& feld, std::int32_t n, std::int32_t m, const damenZug& zug,
                        damenVariante variante, std::int32_t ab, std::int32_t anzahl) {
    damenGrund grund;
    grund.zeilenweise = variante == damenVariante::zeilenweise;
    if (zug.gesetzt) {
        grund.dame = zug.stand.stehend;
        grund.von = grund.zeilenweise ? ab : 0;
        // Every free cell before this one was tried for this queen, the last of them just now:
        // free, that is, before this queen came and raised the cells it attacks.
        for (std::int32_t y = grund.von; y <= zug.r; ++y) {
            for (std::int32_t x = 0; x < (y == zug.r ? zug.c : n); ++x) {
                if (feld[y][x] == (bedroht(zug.c, zug.r, x, y) ? 1 : 0)) {
                    grund.vorherC = x;
                    grund.vorherR = y;
                }
            }
        }
        return grund;
    }
    grund.dame = zug.stand.stehend + 1;
    // One queen a row, the next queen had the rows after hers, as far as leaves a row for
    // each queen after it.
    grund.von = grund.zeilenweise ? zug.r + 1 : 0;
    grund.bis = grund.zeilenweise ? m - (anzahl - grund.dame) : m - 1;
    // The free cells the next queen had while this one stood there.
    for (std::int32_t y = grund.von; y <= std::min(grund.bis, m - 1); ++y) {
        for (std::int32_t x = 0; x < n; ++x) {
            if (feld[y][x] == 0 && !bedroht(zug.c, zug.r, x, y)) {
                ++grund.freieFelder;
            }
        }
    }
    return grund;
}

std::string grundText(const damenZug& zug, const damenGrund& grund, std::int32_t anzahl) {
    const std::string welche = anzahl == 1
                                   ? std::string("Die einzige Dame")
                                   : "Die " + zahl(grund.dame) + ". von " + zahl(anzahl) + " Damen";
    if (zug.gesetzt) {
        if (grund.vorherC < 0) {
            return welche + (grund.zeilenweise
                                 ? " steht auf dem ersten unbedrohten Feld ab Zeile " +
                                       zahl(grund.von + 1) + " (eine Dame je Zeile)"
                                 : std::string(" steht auf dem ersten unbedrohten Feld (gesucht "
                                               "ab Zeile 1, Spalte 1)"));
        }
        return welche + " steht auf dem naechsten unbedrohten Feld nach Zeile " +
               zahl(grund.vorherR + 1) + ", Spalte " + zahl(grund.vorherC + 1) +
               " (dort ohne Erfolg)";
    }
    // While she stood, so many were missing; now she has gone, one more is.
    const std::int32_t fehlen = anzahl - grund.dame;
    const std::string fehlt = fehlen == 1 ? std::string(": mit ihr fehlte noch eine")
                                          : ": mit ihr fehlten noch " + zahl(fehlen);
    const std::string naechste =
        "die " + zahl(grund.dame + 1) + "." +
        (!grund.zeilenweise      ? std::string()
         : grund.von > grund.bis ? " in den Zeilen danach"
         : grund.von == grund.bis
             ? " in Zeile " + zahl(grund.von + 1)
             : " in den Zeilen " + zahl(grund.von + 1) + " bis " + zahl(grund.bis + 1));
    if (grund.freieFelder == 0) {
        return welche + fehlt + ", und fuer " + naechste + " war kein Feld frei";
    }
    if (grund.freieFelder == 1) {
        return welche + fehlt + ", und das einzige freie Feld fuer " + naechste +
               " wurde ohne Erfolg versucht";
    }
    return welche + fehlt + ", und alle " + zahl(grund.freieFelder) + " freien Felder fuer " +
           naechste + " wurden ohne Erfolg versucht";
}

std::string wiederholungText(std::size_t damen, long long schritt) {
    return "Wiederholung: diese " + zahl(static_cast<long long>(damen)) +
           " Damen, anders gesetzt, bis Schritt " + zahl(schritt) + " ohne Erfolg durchsucht";
}

std::vector<std::string> panelZeilen(const std::string& text) {
    return wrapped(text, panelBreite, {0, false, true});
}

erledigteMengen::schluessel erledigteMengen::schluesselVon(const std::vector<std::int32_t>& damen) {
    // The same numbers on every run, so that a run can be repeated exactly.
    static const std::vector<std::uint64_t> zufall = [] {
        std::vector<std::uint64_t> zahlen(2 * maxBoardSize * maxBoardSize);
        std::uint64_t zustand = 0;
        for (std::uint64_t& z : zahlen) {
            // splitmix64
            zustand += 0x9E3779B97F4A7C15ULL;
            z = zustand;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
            z ^= z >> 31;
        }
        return zahlen;
    }();
    schluessel menge{0, 0};
    for (const std::int32_t feld : damen) {
        menge.a ^= zufall[static_cast<std::size_t>(2 * feld)];
        menge.b ^= zufall[static_cast<std::size_t>(2 * feld + 1)];
    }
    return menge;
}

void erledigteMengen::merken(const std::vector<std::int32_t>& damen, long long schritt) {
    const schluessel menge = schluesselVon(damen);
    if (mengen_.count(menge) != 0) {
        return;
    }
    if (mengen_.size() < grenze_) {
        mengen_.emplace(menge, schritt);
    } else if (vollAb_ == 0) {
        vollAb_ = schritt;
    }
}

long long erledigteMengen::erledigtBei(const std::vector<std::int32_t>& damen,
                                       long long schritt) const {
    const auto menge = mengen_.find(schluesselVon(damen));
    return menge != mengen_.end() && menge->second < schritt ? menge->second : 0;
}

damenBild::damenBild(const brett& feld, std::int32_t n, std::int32_t m, std::int32_t anzahl,
                     std::size_t grenze, damenVariante variante, std::int32_t vorgegeben)
    : n_(n), m_(m), anzahl_(anzahl), variante_(variante), vorgegeben_(vorgegeben),
      erledigt_(grenze) {
    grid::copy(feld, anfang_);
    grid::copy(feld, feld_);
    damen_.reserve(maxBoardSize);
}

long long damenBild::erledigtBei() const {
    return erledigt_.erledigtBei(damen_, schritt_);
}

bool damenBild::wiederholt() const {
    // Each level of the search scans from the first cell, so it builds every set of queens
    // first in scan order and in every other order only once it is done with that first
    // one. A set in scan order is new, any other is known, unless it found no room.
    return rueckwaerts_ != 0 && (erledigt_.vollAb() == 0 || erledigtBei() != 0);
}

void damenBild::dazu(const damenZug& zug) {
    const std::int32_t feld = zug.r * maxBoardSize + zug.c;
    if (!damen_.empty() && feld < damen_.back()) {
        ++rueckwaerts_;
    }
    damen_.push_back(feld);
}

void damenBild::weg() {
    const std::int32_t feld = damen_.back();
    damen_.pop_back();
    if (!damen_.empty() && feld < damen_.back()) {
        --rueckwaerts_;
    }
}

void damenBild::forward(const damenZug& zug) {
    ++schritt_;
    if (zug.ende) {
        return;
    }
    if (zug.gesetzt) {
        dazu(zug);
        weiterAb_ = 0;
        if (wiederholt()) {
            ++wiederholt_;
        }
    } else {
        weiterAb_ = zug.r * maxBoardSize + zug.c + 1;
        // The queen goes when every way on from these queens has been tried; a set out of
        // scan order was done with before (see wiederholt).
        if (rueckwaerts_ == 0) {
            erledigt_.merken(damen_, schritt_);
        }
        weg();
    }
}

void damenBild::back(const damenZug& zug) {
    if (zug.ende) {
        --schritt_;
        return;
    }
    if (zug.gesetzt) {
        if (wiederholt()) {
            --wiederholt_;
        }
        weg();
    } else {
        dazu(zug);
    }
    --schritt_;
}

std::vector<console::windowSize> damenBild::sizes() const {
    return grid::pictureSizes(anordnung(n_, m_));
}

std::string damenBild::legend() const {
    return vorgegeben_ > 0
               ? "D Dame (rot), d vorgegeben, Zahl: bedrohende Damen, > Schritt, * Grund"
               : "D Dame (rot), Zahl: bedrohende Damen, > Schritt (gelb), * Grund";
}

void damenBild::draw(console::frame& out, const watch::playerState& state, const damenZug* zug) {
    grid::copy(anfang_, feld_);
    for (const std::int32_t dame : damen_) {
        dameSetzen(feld_, n_, m_, dame % maxBoardSize, dame / maxBoardSize);
    }
    const bool amEnde = zug != nullptr && zug->ende;
    // Before the first step, dame(anzahl) has begun: one call.
    const damenStand stand = zug == nullptr ? damenStand{1, 0, 0, 0} : zug->stand;

    const bool zeilenweise = variante_ == damenVariante::zeilenweise;
    beschreibung was;
    if (amEnde) {
        // One queen a row, the first queen has only the rows that leave one for each after her.
        was = ende(stand.stehend == std::max<std::int32_t>(anzahl_, 0), anzahl_,
                   freieFelder(feld_, n_, zeilenweise ? std::max(0, m_ - anzahl_ + 1) : m_),
                   vorgegeben_);
    } else if (zug == nullptr) {
        was.kopf = "Noch keine Dame gesetzt";
        was.grund = "Die Suche beginnt mit dame(" + zahl(anzahl_) + (zeilenweise ? ", 1" : "") +
                    ") auf dem " +
                    (vorgegeben_ == 0 ? std::string("leeren Brett")
                                      : "Brett mit " + zahl(vorgegeben_) +
                                            (vorgegeben_ == 1 ? " vorgegebenen Dame (d)"
                                                              : " vorgegebenen Damen (d)"));
    } else {
        const std::string feld = ": Zeile " + zahl(zug->r + 1) + ", Spalte " + zahl(zug->c + 1);
        was.kopf = (zug->gesetzt ? "Dame gesetzt" : "Dame genommen") + feld;
        // One queen a row, a queen's level scans from the row after the queen set before her.
        const std::size_t davor = zug->gesetzt ? 2 : 1;
        const std::int32_t ab =
            damen_.size() >= davor ? damen_[damen_.size() - davor] / maxBoardSize + 1 : 0;
        damenGrund grund = grundDesZugs(feld_, n_, m_, *zug, variante_, ab, anzahl_);
        grund.dame += vorgegeben_;
        was.grund = grundText(*zug, grund, anzahl_ + vorgegeben_);
        was.schrittZeile = zug->gesetzt ? zeileSetzen : zeileLoeschen;
        // A queen is set where the loop found a free cell, and taken back when the call
        // for the next one came back without success.
        was.grundZeile = zug->gesetzt ? zeileSchleife : zeileErfolgWeiter;
        // The call that set the queen runs until it takes the queen back.
        was.tiefe = zug->gesetzt ? stand.stehend : stand.stehend + 1;
    }
    const long long schonBei = amEnde || zug == nullptr ? 0 : erledigtBei();

    const wrapRules umbruch{0, false, true};
    std::vector<std::string> panel{was.kopf};
    watch::addLines(panel, was.grund, panelBreite, grundZeilen, umbruch);
    watch::addLines(panel,
                    schonBei == 0 ? std::string() : wiederholungText(damen_.size(), schonBei),
                    panelBreite, wiederholungZeilen, umbruch);
    panel.push_back("Damen auf dem Brett: " + zahl(stand.stehend + vorgegeben_) + " von " +
                    zahl(anzahl_ + vorgegeben_));
    panel.push_back(watch::countText({"Aufrufe von dame", stand.aufrufe}));
    panel.push_back("Damen gesetzt: " + zahl(stand.gesetzt) +
                    ", genommen: " + zahl(stand.genommen));
    const bool voll = erledigt_.vollAb() != 0 && state.step >= erledigt_.vollAb();
    panel.push_back(voll ? "Wiederholungen: mind. " + zahl(wiederholt_) + " (Speicher voll)"
                         : "Wiederholungen: " + zahl(wiederholt_));
    const int breite = grid::panelColumns(anordnung(n_, m_), state.room);
    panel.push_back(rekursion(anzahl_, was.tiefe, breite));
    panel.emplace_back("");
    for (std::string& zeile : watch::codeLines(zeilenweise ? pseudoCodeZeilenweise : pseudoCode,
                                               was.schrittZeile, was.grundZeile)) {
        panel.push_back(std::move(zeile));
    }
    // A line wider than the window would wrap and push the picture out of place.
    for (std::string& zeile : panel) {
        if (static_cast<int>(zeile.size()) > breite) {
            zeile.resize(static_cast<std::size_t>(breite));
        }
    }

    grid::drawPicture(out, anordnung(n_, m_), state.room, panel, [&](console::frame& bild, int r) {
        for (std::int32_t c = 0; c < n_; ++c) {
            const bool istZug = zug != nullptr && !amEnde && zug->r == r && zug->c == c;
            const std::int32_t wert = feld_[r][c];
            const std::string inhalt = wert == dameFeld ? "D" : zahl(wert);
            if (state.question != nullptr && state.question->row == r &&
                state.question->column == c) {
                bild.color(zeigerFarbe);
                bild.put("@" + inhalt);
            } else if (istZug) {
                bild.color(zugFarbe);
                bild.put(">" + inhalt);
            } else if (wert == dameFeld) {
                bild.color(dameFarbe);
                bild.put(anfang_[r][c] == dameFeld ? " d" : " D");
            } else {
                bild.put(" " + inhalt);
            }
            bild.color(console::normalAttribute);
        }
    });
}

std::unique_ptr<watch::view<damenZug>> damenSuche::picture() const {
    return std::make_unique<damenBild>(feld, n, m, anzahl, erledigteMengen::grenzeImBild, variante,
                                       vorgegeben);
}

void damenSuche::trace(watch::traceWriter& out, const damenZug& zug) const {
    out.line(zug.gesetzt ? "setzen" : "nehmen", zug.r + 1, zug.c + 1);
}

std::vector<std::string> damenSuche::progress(const damenStand& stand, long long sekunden) const {
    return {"Suche laeuft seit " + std::to_string(sekunden) + " s",
            ": " + std::to_string(stand.aufrufe) + " Aufrufe von dame",
            ", " + std::to_string(stand.stehend) + " Damen stehen"};
}

void zaehlungAusgeben(const damenStand& stand, long long millisekunden, const char* ohneSuche) {
    watch::printCounts({{"Aufrufe von dame", stand.aufrufe},
                        {"Damen gesetzt", stand.gesetzt},
                        {"Damen genommen", stand.genommen}});
    watch::printSearchTime(millisekunden, ohneSuche);
}

} // namespace queens
