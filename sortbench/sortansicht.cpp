/*
 * Turns single steps of the sort into a picture of bars with a text panel. A balkenBild holds its
 * own copy of the values, on which forward and back replay exchanges, so steps must be applied in
 * the order they were made and undone latest first. For each picture draw gets the role of every
 * column from rolle, its height from balkenHoehe and the text from tafel. Those helpers keep no
 * state: they work from the step they are given, where nullptr means before the first step.
 */
#include "sortansicht.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace sortbench {

namespace {

constexpr attribute offenFarbe = 0x07;
constexpr attribute verglichenFarbe = 0x0E;
constexpr attribute getauschtFarbe = 0x0C;
constexpr attribute fertigFarbe = 0x0A;

// Indices count from 0, the positions shown from 1: index 0 gives "1".
std::string stelle(int index) {
    return std::to_string(index + 1);
}

} // namespace

balkenRolle rolle(int index, const sortSchritt* schritt) {
    if (schritt == nullptr) {
        return balkenRolle::offen;
    }
    // A call of bubblesort with n values leaves everything behind them in place; the last
    // call, with one value or none, finds the whole array sorted.
    if (index >= schritt->anzahl || schritt->anzahl <= 1) {
        return balkenRolle::fertig;
    }
    // A call has no pair, so i and j are looked at only for a comparison or an exchange.
    if (schritt->was != sortSchritt::art::aufruf && (index == schritt->i || index == schritt->j)) {
        return schritt->was == sortSchritt::art::tausch ? balkenRolle::getauscht
                                                        : balkenRolle::verglichen;
    }
    return balkenRolle::offen;
}

char markierung(balkenRolle rolle) {
    switch (rolle) {
    case balkenRolle::verglichen:
        return '^';
    case balkenRolle::getauscht:
        return 'x';
    case balkenRolle::fertig:
        return '=';
    case balkenRolle::offen:
        break;
    }
    return ' ';
}

attribute farbe(balkenRolle rolle) {
    switch (rolle) {
    case balkenRolle::verglichen:
        return verglichenFarbe;
    case balkenRolle::getauscht:
        return getauschtFarbe;
    case balkenRolle::fertig:
        return fertigFarbe;
    case balkenRolle::offen:
        break;
    }
    return offenFarbe;
}

// Scales linearly and rounds down, so below the full height only the largest value reaches the
// top: from 10 to 50 with height 5, 30 gives 1 + 20 * 4 / 40 = 3 and 49 gives 4. Expects wert to
// lie between kleinster and groesster. Equal values all get the full height, which also avoids a
// division by zero.
int balkenHoehe(int wert, int kleinster, int groesster, int hoehe) {
    if (groesster <= kleinster || hoehe <= 1) {
        return hoehe;
    }
    // In 64 bits: the span of two ints does not fit one.
    const long long ueber = static_cast<long long>(wert) - kleinster;
    const long long spanne = static_cast<long long>(groesster) - kleinster;
    return 1 + static_cast<int>(ueber * (hoehe - 1) / spanne);
}

// The order of these lines is tied to aktuelleZeile, which returns indices into them: a line added
// or moved here needs its numbers changed too.
const std::vector<std::string>& pseudoCode() {
    static const std::vector<std::string> zeilen{
        "bubblesort(werte, n):",
        "  wenn n <= 1: fertig",
        "  fuer i von 1 bis n - 1:",
        "    wenn werte[i] > werte[i + 1]:",
        "      tausche werte[i] und werte[i + 1]",
        "  bubblesort(werte, n - 1)",
    };
    return zeilen;
}

// Gives an index from 0 into pseudoCode, or -1 for no line. The loop head (2) and the recursive
// call (5) are never current, as no kind of step stands for them.
int aktuelleZeile(const sortSchritt* schritt) {
    if (schritt == nullptr) {
        return -1;
    }
    switch (schritt->was) {
    case sortSchritt::art::aufruf:
        return schritt->anzahl <= 1 ? 1 : 0;
    case sortSchritt::art::vergleich:
        return 3;
    case sortSchritt::art::tausch:
        return 4;
    }
    return -1;
}

// Gives ten lines whatever the step: three of text, an empty one and six of pseudo-code.
// tafelZeilen measures the panel without a step and relies on this, so every kind of step must add
// exactly one line in the switch.
std::vector<std::string> tafel(const sortSchritt* schritt) {
    std::vector<std::string> zeilen;
    if (schritt == nullptr) {
        zeilen.push_back("Durchlauf -");
        zeilen.push_back("Noch kein Schritt");
        zeilen.push_back("Vergleiche: 0  Vertauschungen: 0");
    } else {
        zeilen.push_back("Durchlauf " + std::to_string(schritt->ebene) +
                         ": bubblesort mit n = " + std::to_string(schritt->anzahl));
        switch (schritt->was) {
        case sortSchritt::art::aufruf:
            zeilen.push_back(schritt->anzahl <= 1 ? "Nichts mehr zu tun: alles sortiert"
                                                  : "Neuer Durchlauf von vorn");
            break;
        case sortSchritt::art::vergleich:
            zeilen.push_back("Vergleiche Stelle " + stelle(schritt->i) + " mit Stelle " +
                             stelle(schritt->j));
            break;
        case sortSchritt::art::tausch:
            zeilen.push_back("Tausche Stelle " + stelle(schritt->i) + " und Stelle " +
                             stelle(schritt->j));
            break;
        }
        std::string zaehlung =
            "Vergleiche: " + std::to_string(schritt->zaehlung.vergleiche) +
            "  Vertauschungen: " + std::to_string(schritt->zaehlung.vertauschungen);
        if (schritt->was != sortSchritt::art::aufruf) {
            zaehlung =
                "Paar: " + stelle(schritt->i) + " und " + stelle(schritt->j) + "  " + zaehlung;
        }
        zeilen.push_back(zaehlung);
    }
    zeilen.emplace_back();
    const int aktuell = aktuelleZeile(schritt);
    // An aktuell of -1 matches no line. Both prefixes are two characters wide, so the code does
    // not shift as the mark moves.
    for (std::size_t z = 0; z < pseudoCode().size(); ++z) {
        zeilen.push_back((static_cast<int>(z) == aktuell ? "> " : "  ") + pseudoCode()[z]);
    }
    return zeilen;
}

int tafelZeilen() {
    // The line of marks, then the panel.
    return 1 + static_cast<int>(tafel(nullptr).size());
}

// Suggests as many values as there are columns, but at least 1: 100 values in 80 columns give
// --anzahl=80.
std::string zuVieleWerte(int anzahl, int spalten) {
    return "Zu viele Werte fuer " + std::to_string(spalten) + " Spalten (" +
           std::to_string(anzahl) + "): numgen --anzahl=" + std::to_string(std::max(spalten, 1)) +
           " schreibt eine kleinere Datei\n";
}

bool balkenPassen(int anzahl) {
    const int spalten = terminalSize().columns;
    if (spalten == 0 || anzahl <= spalten) {
        return true;
    }
    std::fputs(zuVieleWerte(anzahl, spalten).c_str(), stderr);
    return false;
}

// A negative count is taken as 0, giving an empty copy. Smallest and largest are found just once,
// since exchanges only reorder the values and the scale stays the same.
balkenBild::balkenBild(const int werte[], int anzahl) : bild_(werte, werte + std::max(anzahl, 0)) {
    if (!bild_.empty()) {
        kleinster_ = *std::min_element(bild_.begin(), bild_.end());
        groesster_ = *std::max_element(bild_.begin(), bild_.end());
    }
}

void balkenBild::forward(const sortSchritt& schritt) {
    if (schritt.was == sortSchritt::art::tausch) {
        std::swap(bild_[static_cast<std::size_t>(schritt.i)],
                  bild_[static_cast<std::size_t>(schritt.j)]);
    }
}

void balkenBild::back(const sortSchritt& schritt) {
    // An exchange undone is the same exchange once more.
    forward(schritt);
}

// 20 values still ask for the 48 columns of the panel, 60 values for 60; the rows are 4 for the
// bars plus 11.
std::vector<windowSize> balkenBild::sizes() const {
    return {{std::max(static_cast<int>(bild_.size()), tafelBreite),
             kleinsteBalkenHoehe + tafelZeilen()}};
}

std::string balkenBild::legend() const {
    return "# Wert als Balken, ^ verglichen, x getauscht, = fertig an seinem Platz";
}

void balkenBild::draw(frame& out, const watch::playerState& state, const sortSchritt* aktuell) {
    // Without a known number of rows, a window of 24 is assumed, less those the player keeps for
    // itself.
    const int zeilen = state.room.rows > 0 ? state.room.rows : 24 - watch::playerCore::ownRows;
    const int hoehe = std::max(kleinsteBalkenHoehe, zeilen - tafelZeilen());
    const int anzahl = static_cast<int>(bild_.size());

    std::vector<balkenRolle> rollen;
    for (int x = 0; x < anzahl; ++x) {
        rollen.push_back(rolle(x, aktuell));
    }
    for (int zeile = 0; zeile < hoehe; ++zeile) {
        for (int x = 0; x < anzahl; ++x) {
            // Rows run from the top down, so a bar fills its lowest cells: with hoehe 13, a bar of
            // height 3 is drawn in rows 10 to 12.
            const bool voll = balkenHoehe(bild_[static_cast<std::size_t>(x)], kleinster_,
                                          groesster_, hoehe) >= hoehe - zeile;
            out.color(voll ? farbe(rollen[static_cast<std::size_t>(x)]) : normalAttribute);
            out.put(voll ? '#' : ' ');
        }
        out.color(normalAttribute);
        out.endLine();
    }
    std::string marken;
    for (const balkenRolle r : rollen) {
        marken += markierung(r);
    }
    out.put(marken);
    out.endLine();
    std::vector<std::string> zeilenText = tafel(aktuell);
    // Replaces the step's description only while the last step of an ended sort is shown; after
    // stepping back, the usual text returns.
    if (state.ended && state.step == state.made && zeilenText.size() > 1) {
        zeilenText[1] = "Fertig: alle " + std::to_string(anzahl) + " Werte sind sortiert";
    }
    for (const std::string& zeile : zeilenText) {
        out.put(zeile);
        out.endLine();
    }
}

// The picture copies the values as they stand at this call, so replaying steps in it leaves the
// array being sorted alone.
std::unique_ptr<watch::view<sortSchritt>> sortSuche::picture() const {
    return std::make_unique<balkenBild>(werte, anzahl);
}

} // namespace sortbench
