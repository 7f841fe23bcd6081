#include "sortanzeige.h"

#include "common/watch/panel.h"
#include "common/wrapped.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace sortbench {

namespace {

constexpr console::attribute offenFarbe = 0x07;
constexpr console::attribute verglichenFarbe = 0x0E;
constexpr console::attribute getauschtFarbe = 0x0C;
constexpr console::attribute fertigFarbe = 0x0A;
// The cursor of a question about a bar: white on blue, and '@'.
constexpr console::attribute zeigerFarbe = 0x1F;

// Positions as a learner counts them, and as the trace writes them: from 1.
std::string stelle(int index) {
    return std::to_string(index + 1);
}

// The lines of the pseudo-code, counted from 0, that steps stand on or come from.
enum codeZeile : int {
    zeileAnfang,
    zeileFertig,
    zeileSchleife,
    zeileVergleich,
    zeileTausch,
    zeileRekursion,
};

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
    if (schritt->was != sortSchritt::art::aufruf && (index == schritt->i || index == schritt->j)) {
        return schritt->was == sortSchritt::art::tausch ? balkenRolle::getauscht
                                                        : balkenRolle::verglichen;
    }
    // Behind the last exchange of the pass before, everything is in place too, although the
    // pass compares it again.
    if (schritt->festAb >= 0 && index >= schritt->festAb) {
        return balkenRolle::fertig;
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

console::attribute farbe(balkenRolle rolle) {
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

int balkenHoehe(int wert, int kleinster, int groesster, int hoehe) {
    if (groesster <= kleinster || hoehe <= 1) {
        return hoehe;
    }
    // In 64 bits: the span of two ints does not fit one.
    const long long ueber = static_cast<long long>(wert) - kleinster;
    const long long spanne = static_cast<long long>(groesster) - kleinster;
    return 1 + static_cast<int>(ueber * (hoehe - 1) / spanne);
}

const std::vector<std::string>& pseudoCode(sortVariante variante) {
    static const std::vector<std::string> zeilen{
        "bubblesort(werte, n):",
        "  wenn n <= 1: fertig",
        "  fuer i von 1 bis n - 1:",
        "    wenn werte[i] > werte[i + 1]:",
        "      tausche werte[i] und werte[i + 1]",
        "  bubblesort(werte, n - 1)",
    };
    // The early end: the next call only after a pass that exchanged something.
    static const std::vector<std::string> frueh{
        "bubblesort(werte, n):",
        "  wenn n <= 1: fertig",
        "  fuer i von 1 bis n - 1:",
        "    wenn werte[i] > werte[i + 1]:",
        "      tausche werte[i] und werte[i + 1]",
        "  wenn getauscht: bubblesort(werte, n - 1)",
    };
    return variante == sortVariante::fruehesEnde ? frueh : zeilen;
}

int aktuelleZeile(const sortSchritt* schritt, bool amEnde) {
    if (schritt == nullptr) {
        return -1;
    }
    if (schritt->frueh) {
        // The pass exchanged nothing: no further call, the sort is done.
        return zeileRekursion;
    }
    if (amEnde) {
        // The innermost call found nothing left to do, and so every call is done.
        return zeileFertig;
    }
    switch (schritt->was) {
    case sortSchritt::art::aufruf:
        // The call just begun is the innermost.
        return schritt->anzahl <= 1 ? zeileFertig : zeileAnfang;
    case sortSchritt::art::vergleich:
        return zeileVergleich;
    case sortSchritt::art::tausch:
        return zeileTausch;
    }
    return -1;
}

int grundZeile(const sortSchritt* schritt, bool amEnde) {
    if (schritt == nullptr) {
        return -1;
    }
    if (schritt->frueh) {
        return zeileSchleife;
    }
    // The loop leads to a comparison, a comparison that finds the pair in the wrong order to
    // the exchange; a call after the first was made by the last line of its caller, and so
    // was the last one, whose end is the end of the sort.
    if (amEnde || schritt->was == sortSchritt::art::aufruf) {
        return schritt->ebene > 1 ? zeileRekursion : -1;
    }
    return schritt->was == sortSchritt::art::tausch ? zeileVergleich : zeileSchleife;
}

std::vector<std::string> codeZeilen(const sortSchritt* schritt, bool amEnde,
                                    sortVariante variante) {
    std::vector<std::string> zeilen = watch::codeLines(
        pseudoCode(variante), aktuelleZeile(schritt, amEnde), grundZeile(schritt, amEnde));
    if (schritt != nullptr && !amEnde && schritt->was != sortSchritt::art::aufruf) {
        zeilen[zeileSchleife] += "  (i = " + stelle(schritt->i) + ")";
    }
    return zeilen;
}

std::string kopfzeile(const sortSchritt* schritt, bool amEnde) {
    if (schritt == nullptr) {
        return "Durchlauf -";
    }
    if (schritt->frueh) {
        return "Ende nach Durchlauf " + std::to_string(schritt->ebene) +
               ": kein Tausch, fruehes Ende";
    }
    if (amEnde) {
        // The last pass is the call with one value, which compares nothing.
        return schritt->ebene == 1
                   ? std::string("Ende nach 1 Durchlauf")
                   : "Ende nach " + std::to_string(schritt->ebene) + " Durchlaeufen; der " +
                         std::to_string(schritt->ebene) + ". Aufruf vergleicht nichts";
    }
    return "Durchlauf " + std::to_string(schritt->ebene) +
           ": bubblesort mit n = " + std::to_string(schritt->anzahl);
}

std::string erklaerung(const sortSchritt* schritt, bool amEnde, const std::vector<int>& werte,
                       bool gefragt) {
    if (schritt == nullptr) {
        return "Noch kein Schritt";
    }
    const int alle = schritt->anzahl + schritt->ebene - 1;
    if (schritt->frueh) {
        // The classic would go on with a call for each count down to one value.
        const int gespart = alle - schritt->ebene;
        return "Durchlauf " + std::to_string(schritt->ebene) + " tauschte nichts: sortiert" +
               (gespart == 1  ? ", 1 Durchlauf gespart"
                : gespart > 1 ? ", " + std::to_string(gespart) + " Durchlaeufe gespart"
                              : std::string());
    }
    if (amEnde) {
        if (alle > 1 && schritt->ruhigAb > 0) {
            // Every pass compares all its pairs, sorted or not: hence n(n-1)/2 comparisons.
            return "Sortiert seit Durchlauf " + std::to_string(schritt->ruhigAb) +
                   ", doch jeder verglich alle seine Paare";
        }
        return alle > 1    ? "Fertig: alle " + std::to_string(alle) + " Werte sind sortiert"
               : alle == 1 ? "Fertig: ein Wert ist immer sortiert"
                           : "Fertig: es gab keine Werte zu sortieren";
    }
    const auto wert = [&](int index) {
        return std::to_string(werte[static_cast<std::size_t>(index)]);
    };
    switch (schritt->was) {
    case sortSchritt::art::aufruf: {
        const std::string vorher = "Durchlauf " + std::to_string(schritt->ebene - 1) + " fertig: ";
        if (schritt->anzahl <= 1) {
            if (schritt->ebene > 1) {
                return vorher + "nur noch ein Wert, alles sortiert";
            }
            return schritt->anzahl == 1 ? "Nichts zu tun: ein Wert ist schon sortiert"
                                        : "Nichts zu tun: keine Werte";
        }
        if (schritt->ebene == 1) {
            return "Erster Durchlauf: der groesste der " + std::to_string(alle) +
                   " Werte wandert an Stelle " + std::to_string(alle);
        }
        const std::string davor = std::to_string(schritt->ebene - 1);
        if (schritt->ruhigAb == schritt->ebene - 1) {
            return "Durchlauf " + davor +
                   " tauschte nichts: sortiert, doch alle Durchlaeufe folgen";
        }
        if (schritt->ruhigAb > 0) {
            return "Durchlauf " + davor + " tauschte nichts, wie jeder seit Durchlauf " +
                   std::to_string(schritt->ruhigAb);
        }
        if (schritt->festAb >= 0 && schritt->festAb < schritt->anzahl) {
            return vorher + "ab Stelle " + stelle(schritt->festAb) +
                   " (letzter Tausch) steht alles fest";
        }
        // The pass before sorted one value more than this one.
        const std::string platz = std::to_string(schritt->anzahl + 1);
        return vorher + "der groesste der ersten " + platz + " Werte steht an Stelle " + platz;
    }
    case sortSchritt::art::vergleich: {
        if (gefragt) {
            return "werte[" + stelle(schritt->i) + "] = " + wert(schritt->i) + " und werte[" +
                   stelle(schritt->j) + "] = " + wert(schritt->j) + ": wird getauscht?";
        }
        const bool tauschen = werte[static_cast<std::size_t>(schritt->i)] >
                              werte[static_cast<std::size_t>(schritt->j)];
        return "werte[" + stelle(schritt->i) + "] = " + wert(schritt->i) +
               (tauschen ? " > " : " <= ") + "werte[" + stelle(schritt->j) +
               "] = " + wert(schritt->j) + (tauschen ? ": tauschen" : ": kein Tausch");
    }
    case sortSchritt::art::tausch:
        return "Getauscht: jetzt werte[" + stelle(schritt->i) + "] = " + wert(schritt->i) +
               " und werte[" + stelle(schritt->j) + "] = " + wert(schritt->j);
    }
    return std::string();
}

std::string skala(const std::vector<int>& werte, int hoehe) {
    if (werte.empty()) {
        return "Balken: keine Werte";
    }
    const int kleinster = *std::min_element(werte.begin(), werte.end());
    const int groesster = *std::max_element(werte.begin(), werte.end());
    const std::string oben = " (" + std::to_string(hoehe) + (hoehe == 1 ? " Zeile)" : " Zeilen)");
    if (kleinster == groesster) {
        return "Balken: alle Werte gleich " + std::to_string(kleinster) + oben;
    }
    return "Balken von " + std::to_string(kleinster) + " (1 Zeile) bis " +
           std::to_string(groesster) + oben;
}

std::string aufrufKette(const sortSchritt* schritt, bool amEnde, int breite) {
    if (schritt == nullptr) {
        return "Aufrufe: noch keiner";
    }
    if (amEnde) {
        return "Aufrufe: keiner mehr, alle sind zurueckgekehrt";
    }
    const int aussen = schritt->anzahl + schritt->ebene - 1;
    const std::string anfang = "Aufrufe (Tiefe " + std::to_string(schritt->ebene) + "): ";
    return watch::callStrip(
        anfang, anfang, schritt->ebene,
        [aussen](long long ebene) { return "bubblesort(" + std::to_string(aussen - ebene) + ")"; },
        breite);
}

std::vector<std::string> tafel(const sortSchritt* schritt, bool amEnde,
                               const std::vector<int>& werte, int hoehe, int breite, bool gefragt,
                               sortVariante variante) {
    std::vector<std::string> zeilen;
    zeilen.push_back(kopfzeile(schritt, amEnde));
    zeilen.push_back(erklaerung(schritt, amEnde, werte, gefragt));
    std::string zaehlung = "Vergleiche: 0  Vertauschungen: 0";
    if (schritt != nullptr) {
        const int alle = schritt->anzahl + schritt->ebene - 1;
        // At the end, the law of this bubblesort: every pair of every pass compared.
        const std::string gesetz =
            amEnde && alle > 1 && !schritt->frueh
                ? " = " + std::to_string(alle) + " * " + std::to_string(alle - 1) + " / 2"
                : "";
        zaehlung = "Vergleiche: " + std::to_string(schritt->zaehlung.vergleiche) + gesetz +
                   "  Vertauschungen: " + std::to_string(schritt->zaehlung.vertauschungen);
        if (!amEnde && schritt->was != sortSchritt::art::aufruf) {
            zaehlung =
                "Paar: " + stelle(schritt->i) + " und " + stelle(schritt->j) + "  " + zaehlung;
        }
    }
    zeilen.push_back(zaehlung);
    zeilen.push_back(skala(werte, hoehe));
    zeilen.push_back(aufrufKette(schritt, amEnde, breite));
    for (std::string& zeile : codeZeilen(schritt, amEnde, variante)) {
        zeilen.push_back(std::move(zeile));
    }
    for (std::string& zeile : zeilen) {
        if (breite > 0 && static_cast<int>(zeile.size()) > breite) {
            zeile.resize(static_cast<std::size_t>(breite));
        }
    }
    return zeilen;
}

int tafelZeilen() {
    // The line of marks, five lines of text, then the pseudo-code.
    return 1 + 5 + static_cast<int>(pseudoCode().size());
}

namespace {

// The most bars a window of `spalten` columns shows, or one as wide as the panel needs when
// it is narrower.
int werteImFenster(int spalten) {
    return std::max(spalten, tafelBreite);
}

} // namespace

std::string zuVieleWerte(int anzahl, int spalten) {
    std::string text = "Zu viele Werte fuer " + std::to_string(spalten) + " Spalten (" +
                       std::to_string(anzahl) +
                       "): numgen --anzahl=" + std::to_string(werteImFenster(spalten)) +
                       " schreibt eine kleinere Datei";
    if (spalten < tafelBreite) {
        text +=
            ", und das Bild braucht ein Fenster von " + std::to_string(tafelBreite) + " Spalten";
    }
    // The last column stays free: a line that fills it makes some terminals wrap.
    return wrappedLines(text, spalten - 1);
}

bool balkenPassen(int anzahl) {
    const int spalten = console::terminalSize().columns;
    // A window narrower than the panel that would hold the bars once it is wide enough says
    // so in the picture, which waits for it to grow.
    if (spalten == 0 || anzahl <= werteImFenster(spalten)) {
        return true;
    }
    std::fputs(zuVieleWerte(anzahl, spalten).c_str(), stderr);
    return false;
}

balkenBild::balkenBild(const int werte[], int anzahl, sortVariante variante)
    : bild_(werte, werte + std::max(anzahl, 0)), variante_(variante) {
    if (!bild_.empty()) {
        kleinster_ = *std::min_element(bild_.begin(), bild_.end());
        groesster_ = *std::max_element(bild_.begin(), bild_.end());
    }
}

void balkenBild::forward(const sortSchritt& schritt) {
    zuletzt_ = schritt.was;
    zuletztI_ = schritt.i;
    if (schritt.was == sortSchritt::art::tausch) {
        std::swap(bild_[static_cast<std::size_t>(schritt.i)],
                  bild_[static_cast<std::size_t>(schritt.j)]);
    }
}

void balkenBild::back(const sortSchritt& schritt) {
    // An exchange undone is the same exchange once more.
    forward(schritt);
}

std::vector<console::windowSize> balkenBild::sizes() const {
    return {{std::max(static_cast<int>(bild_.size()), tafelBreite),
             kleinsteBalkenHoehe + tafelZeilen()}};
}

std::string balkenBild::legend() const {
    return "# Wert, ^ verglichen: gelb, x getauscht: rot, = am Platz: gruen";
}

void balkenBild::draw(console::frame& out, const watch::playerState& state,
                      const sortSchritt* aktuell) {
    const int zeilen = state.room.rows > 0 ? state.room.rows : 24 - watch::playerCore::ownRows;
    const int hoehe = std::max(kleinsteBalkenHoehe, zeilen - tafelZeilen());
    const int anzahl = static_cast<int>(bild_.size());
    const bool amEnde = aktuell != nullptr && state.atEnd();

    std::vector<balkenRolle> rollen;
    for (int x = 0; x < anzahl; ++x) {
        rollen.push_back(rolle(x, aktuell));
    }
    for (int zeile = 0; zeile < hoehe; ++zeile) {
        for (int x = 0; x < anzahl; ++x) {
            const bool voll = balkenHoehe(bild_[static_cast<std::size_t>(x)], kleinster_,
                                          groesster_, hoehe) >= hoehe - zeile;
            out.color(voll ? farbe(rollen[static_cast<std::size_t>(x)]) : console::normalAttribute);
            out.put(voll ? '#' : ' ');
        }
        out.color(console::normalAttribute);
        out.endLine();
    }
    // The marks in the colours of their bars: the colour tells the role at a glance, the
    // mark tells it without colours.
    for (int x = 0; x < anzahl; ++x) {
        const balkenRolle r = rollen[static_cast<std::size_t>(x)];
        // The cursor of a question about a bar.
        if (state.question != nullptr && state.question->about->keys.columns > 0 &&
            state.question->column == x) {
            out.color(zeigerFarbe);
            out.put('@');
            continue;
        }
        out.color(r == balkenRolle::offen ? console::normalAttribute : farbe(r));
        out.put(markierung(r));
    }
    out.color(console::normalAttribute);
    out.endLine();
    const int breite = state.room.columns > 0 ? state.room.columns : tafelBreite;
    for (const std::string& zeile :
         tafel(aktuell, amEnde, bild_, hoehe, breite, state.question != nullptr, variante_)) {
        out.put(zeile);
        out.endLine();
    }
}

std::unique_ptr<watch::view<sortSchritt>> sortSuche::picture() const {
    return std::make_unique<balkenBild>(werte, anzahl, variante);
}

void spur(watch::traceWriter& out, const sortSchritt& schritt) {
    if (schritt.was == sortSchritt::art::vergleich) {
        out.line("vergleichen", schritt.i + 1, schritt.j + 1);
    } else if (schritt.was == sortSchritt::art::tausch) {
        out.line("tauschen", schritt.i + 1, schritt.j + 1);
    }
}

std::vector<watch::count> zaehlungen(const sortZaehlung& zaehlung) {
    return {{"Vergleiche", zaehlung.vergleiche},
            {"Vertauschungen", zaehlung.vertauschungen},
            {"Durchlaeufe", zaehlung.durchlaeufe}};
}

} // namespace sortbench
