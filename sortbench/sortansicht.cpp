#include "sortansicht.h"

#include <algorithm>

namespace {

constexpr attribute offenFarbe = 0x07;
constexpr attribute verglichenFarbe = 0x0E;
constexpr attribute getauschtFarbe = 0x0C;
constexpr attribute fertigFarbe = 0x0A;

std::string stelle(int index) {
    return std::to_string(index + 1);
}

} // namespace

Rolle rolle(int index, const SortSchritt* schritt) {
    if (schritt == nullptr) {
        return Rolle::offen;
    }
    // A call of bubblesort with n values leaves everything behind them in place; the last
    // call, with one value or none, finds the whole array sorted.
    if (index >= schritt->anzahl || schritt->anzahl <= 1) {
        return Rolle::fertig;
    }
    if (schritt->art != SortSchritt::Art::aufruf && (index == schritt->i || index == schritt->j)) {
        return schritt->art == SortSchritt::Art::tausch ? Rolle::getauscht : Rolle::verglichen;
    }
    return Rolle::offen;
}

char markierung(Rolle rolle) {
    switch (rolle) {
    case Rolle::verglichen:
        return '^';
    case Rolle::getauscht:
        return 'x';
    case Rolle::fertig:
        return '=';
    case Rolle::offen:
        break;
    }
    return ' ';
}

attribute farbe(Rolle rolle) {
    switch (rolle) {
    case Rolle::verglichen:
        return verglichenFarbe;
    case Rolle::getauscht:
        return getauschtFarbe;
    case Rolle::fertig:
        return fertigFarbe;
    case Rolle::offen:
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

int aktuelleZeile(const SortSchritt* schritt) {
    if (schritt == nullptr) {
        return -1;
    }
    switch (schritt->art) {
    case SortSchritt::Art::aufruf:
        return schritt->anzahl <= 1 ? 1 : 0;
    case SortSchritt::Art::vergleich:
        return 3;
    case SortSchritt::Art::tausch:
        return 4;
    }
    return -1;
}

std::vector<std::string> tafel(const SortSchritt* schritt) {
    std::vector<std::string> zeilen;
    if (schritt == nullptr) {
        zeilen.push_back("Durchlauf -");
        zeilen.push_back("Noch kein Schritt");
        zeilen.push_back("Vergleiche: 0  Vertauschungen: 0");
    } else {
        zeilen.push_back("Durchlauf " + std::to_string(schritt->ebene) +
                         ": bubblesort mit n = " + std::to_string(schritt->anzahl));
        switch (schritt->art) {
        case SortSchritt::Art::aufruf:
            zeilen.push_back(schritt->anzahl <= 1 ? "Nichts mehr zu tun: alles sortiert"
                                                  : "Neuer Durchlauf von vorn");
            break;
        case SortSchritt::Art::vergleich:
            zeilen.push_back("Vergleiche Stelle " + stelle(schritt->i) + " mit Stelle " +
                             stelle(schritt->j));
            break;
        case SortSchritt::Art::tausch:
            zeilen.push_back("Tausche Stelle " + stelle(schritt->i) + " und Stelle " +
                             stelle(schritt->j));
            break;
        }
        std::string zaehlung =
            "Vergleiche: " + std::to_string(schritt->zaehlung.vergleiche) +
            "  Vertauschungen: " + std::to_string(schritt->zaehlung.vertauschungen);
        if (schritt->art != SortSchritt::Art::aufruf) {
            zaehlung =
                "Paar: " + stelle(schritt->i) + " und " + stelle(schritt->j) + "  " + zaehlung;
        }
        zeilen.push_back(zaehlung);
    }
    zeilen.emplace_back();
    const int aktuell = aktuelleZeile(schritt);
    for (std::size_t z = 0; z < pseudoCode().size(); ++z) {
        zeilen.push_back((static_cast<int>(z) == aktuell ? "> " : "  ") + pseudoCode()[z]);
    }
    return zeilen;
}

int tafelZeilen() {
    // The line of marks, then the panel.
    return 1 + static_cast<int>(tafel(nullptr).size());
}

std::string zuVieleWerte(int anzahl, int spalten) {
    return "Zu viele Zahlen fuer das Fenster: " + std::to_string(anzahl) + " Werte, aber nur " +
           std::to_string(spalten) + " Spalten; eine kleinere Datei schreibt numgen --anzahl=" +
           std::to_string(std::max(spalten, 1)) + "\n";
}
