#include "sortansicht.h"

#include <algorithm>
#include <cstdio>
#include <utility>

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

SortZuschauer::SortZuschauer(const int werte[], int anzahl, const SortZaehlung& zaehlung,
                             playerSettings einstellungen)
    : bild_(werte, werte + std::max(anzahl, 0)), zaehlung_(zaehlung), anzahl_(anzahl) {
    if (!bild_.empty()) {
        kleinster_ = *std::min_element(bild_.begin(), bild_.end());
        groesster_ = *std::max_element(bild_.begin(), bild_.end());
    }
    playerView<SortSchritt>& ansicht = *this;
    spieler_.emplace(einstellungen, ansicht);
}

void SortZuschauer::durchlauf(int ebene, int anzahl) {
    ebene_ = ebene;
    anzahl_ = anzahl;
    melden(SortSchritt::Art::aufruf, 0, 0);
}

void SortZuschauer::vergleichen(int i, int j) {
    melden(SortSchritt::Art::vergleich, i, j);
}

void SortZuschauer::tauschen(int i, int j) {
    melden(SortSchritt::Art::tausch, i, j);
}

void SortZuschauer::ende() {
    spieler_->finish();
}

void SortZuschauer::melden(SortSchritt::Art art, int i, int j) {
    spieler_->step(SortSchritt{art, i, j, ebene_, anzahl_, zaehlung_});
}

void SortZuschauer::forward(const SortSchritt& schritt) {
    if (schritt.art == SortSchritt::Art::tausch) {
        std::swap(bild_[static_cast<std::size_t>(schritt.i)],
                  bild_[static_cast<std::size_t>(schritt.j)]);
    }
}

void SortZuschauer::back(const SortSchritt& schritt) {
    // An exchange undone is the same exchange once more.
    forward(schritt);
}

windowSize SortZuschauer::size() const {
    return {std::max(static_cast<int>(bild_.size()), tafelBreite),
            kleinsteBalkenHoehe + tafelZeilen()};
}

void SortZuschauer::draw(const playerState& zustand, const SortSchritt* aktuell) {
    windowSize fenster = terminalSize();
    if (fenster.rows == 0) {
        fenster = {80, 24};
    }
    const int hoehe =
        std::max(kleinsteBalkenHoehe, fenster.rows - stepControls::ownRows - tafelZeilen());
    const int anzahl = static_cast<int>(bild_.size());

    std::vector<Rolle> rollen;
    for (int x = 0; x < anzahl; ++x) {
        rollen.push_back(rolle(x, aktuell));
    }
    // Row by row from the top; the colour changes only where the role does.
    for (int zeile = 0; zeile < hoehe; ++zeile) {
        attribute jetzt = normalAttribute;
        for (int x = 0; x < anzahl; ++x) {
            const bool voll = balkenHoehe(bild_[static_cast<std::size_t>(x)], kleinster_,
                                          groesster_, hoehe) >= hoehe - zeile;
            const attribute gewuenscht =
                voll ? farbe(rollen[static_cast<std::size_t>(x)]) : normalAttribute;
            if (gewuenscht != jetzt) {
                setcolor(gewuenscht);
                jetzt = gewuenscht;
            }
            std::fputc(voll ? '#' : ' ', stdout);
        }
        if (jetzt != normalAttribute) {
            setcolor(normalAttribute);
        }
        zustand.screen->endLine();
    }
    std::string marken;
    for (const Rolle r : rollen) {
        marken += markierung(r);
    }
    std::fputs(marken.c_str(), stdout);
    zustand.screen->endLine();
    for (const std::string& zeile : tafel(aktuell)) {
        std::fputs(zeile.c_str(), stdout);
        zustand.screen->endLine();
    }
}

SortZaehlung sortiereWieGewuenscht(int values[], int count, const SortOptionen& sehen, bool bilder,
                                   void (*schlicht)(int[], int),
                                   void (*beobachtet)(int[], int, SortBeobachter&)) {
    if (!sehen.zeigen && !sehen.zaehlen) {
        schlicht(values, count);
        return SortZaehlung{};
    }
    // Without a terminal every step is a line of the trace.
    SortBeobachtung beobachtung(sehen.zeigen && !bilder ? stdout : nullptr, nullptr);
    std::optional<SortZuschauer> zuschauer;
    if (bilder) {
        zuschauer.emplace(values, count, beobachtung.zaehlung(),
                          playerSettings{sehen.schritt, sehen.tempo});
        beobachtung.zuschauen(&*zuschauer);
    }
    beobachtet(values, count, beobachtung);
    if (zuschauer) {
        zuschauer->ende();
    }
    return beobachtung.zaehlung();
}
