// What a pass of the recall decides, as the lines ask it (--raten, --selbst): after each
// pass which cells flip in the next, after the input which stored picture the net ends at;
// and how an answer is judged against what the net's neurons make of the picture.
#include "abrufanzeige.h"

#include "common/options.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace assocmem {

namespace {

constexpr char kippen[] = "Kippen";
constexpr char bildArt[] = "Bild";
constexpr char keine[] = "keine";
constexpr char keines[] = "keines";

// "1,2" for the cell in row 1, column 2, as the weights table names it.
std::string kurzName(int zelle) {
    return std::to_string(zelle / cellsPerRow + 1) + "," + std::to_string(zelle % cellsPerRow + 1);
}

std::string kurzNamen(const std::vector<int>& zellen) {
    std::string text;
    for (const int z : zellen) {
        text += (text.empty() ? "" : " ") + kurzName(z);
    }
    return text.empty() ? keine : text;
}

std::string klein(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

// The cells of an answer line "1,2 4,3" in row order, or "keine"; false when it is neither.
bool zellenAus(const std::string& antwort, int zellen, std::vector<int>& gewaehlt) {
    const std::vector<std::string> alle = wordsOf(antwort);
    gewaehlt.clear();
    if (alle.size() == 1 && klein(alle[0]) == keine) {
        return true;
    }
    const int zeilen = zellen / cellsPerRow;
    for (const std::string& w : alle) {
        const std::size_t komma = w.find(',');
        if (komma == std::string::npos || komma == 0 || komma + 1 == w.size() ||
            w.find_first_not_of("0123456789,") != std::string::npos ||
            w.find(',', komma + 1) != std::string::npos || w.size() > 5) {
            return false;
        }
        const int z = std::stoi(w.substr(0, komma));
        const int s = std::stoi(w.substr(komma + 1));
        if (z < 1 || z > zeilen || s < 1 || s > cellsPerRow) {
            return false;
        }
        gewaehlt.push_back((z - 1) * cellsPerRow + s - 1);
    }
    std::sort(gewaehlt.begin(), gewaehlt.end());
    gewaehlt.erase(std::unique(gewaehlt.begin(), gewaehlt.end()), gewaehlt.end());
    return !gewaehlt.empty();
}

std::vector<int> werteVon(const muster& bild) {
    std::vector<int> werte;
    for (int j = 0; j < bild.size(); ++j) {
        werte.push_back(bild.value(j));
    }
    return werte;
}

// The weighted sum of neuron j over the picture `werte`, as the neuron itself forms it.
int summeUeber(const neuronet& netz, int j, const std::vector<int>& werte) {
    neuron n(netz.neuronAt(j));
    n.setIn(werte.data());
    return n.summe();
}

// One pass from `werte`: the picture after it, and the sum each cell's neuron formed.
struct durchlauf {
    std::vector<int> danach;
    std::vector<int> summen;
};
durchlauf naechsterDurchlauf(const neuronet& netz, const std::vector<int>& werte) {
    durchlauf d{werte, {}};
    // All at once, each from the picture before the pass; one at a time, each from the
    // picture as the cells before it in this pass left it.
    const bool einzeln = netz.variante() == abrufVariante::einzeln;
    for (int j = 0; j < netz.size(); ++j) {
        const int summe = summeUeber(netz, j, einzeln ? d.danach : werte);
        d.summen.push_back(summe);
        d.danach[static_cast<std::size_t>(j)] = summe < 0 ? -1 : 1;
    }
    return d;
}

// Why the cell goes as it does in the pass: "Zeile 3, Spalte 4: gewichtete Summe -6 < 0,
// also 0".
std::string warum(const durchlauf& d, int zelle) {
    std::string zeile = summenZeile(zelle, d.summen[static_cast<std::size_t>(zelle)]);
    zeile.pop_back();
    return zeile;
}

} // namespace

std::vector<int> naechsterZustand(const neuronet& netz, const std::vector<int>& werte) {
    return naechsterDurchlauf(netz, werte).danach;
}

abrufAusgang abrufEnde(const neuronet& netz, std::vector<int> werte) {
    for (int pass = 0; pass < durchlaufGrenze; ++pass) {
        for (int p = 0; p < netz.patternTotal(); ++p) {
            if (werte == werteVon(netz.patternAt(p))) {
                return {p, pass};
            }
        }
        werte = naechsterZustand(netz, werte);
    }
    return {-1, durchlaufGrenze - 1};
}

const watch::questionTexts abrufFragen{
    "nach jedem Durchlauf fragen, welche Zellen im naechsten kippen, und nach der Eingabe, "
    "welches gelernte Bild das Netz am Ende findet",
    "jeden Durchlauf selbst machen: die Zellen nennen, die kippen; nur der Durchlauf des "
    "Netzes gilt",
    "Die Zellen als ZEILE,SPALTE durch Leerzeichen getrennt (etwa 1,2 4,3) oder keine; das Bild "
    "als NUMMER (1 bis 4) oder keines.",
    "Kippen, Bild", false};

std::vector<watch::question> abrufZeilenFragen(const neuronet& netz, const abrufSchritt& s,
                                               watch::learning mode) {
    if (s.was != abrufSchritt::art::durchlauf || s.letzter) {
        return {};
    }
    std::vector<watch::question> fragen;
    const bool selbst = mode == watch::learning::doing;
    if (s.durchlauf == 0 && !selbst) {
        watch::question q;
        q.kind = bildArt;
        q.text = "Welches gelernte Bild findet das Netz am Ende?";
        q.forms = "NUMMER oder keines";
        fragen.push_back(q);
    }
    watch::question q;
    q.kind = kippen;
    q.text = selbst
                 ? "Welche Zellen kippst du im Durchlauf " + std::to_string(s.durchlauf + 1) + "?"
                 : "Welche Zellen kippen im naechsten Durchlauf?";
    q.forms = "ZEILE,SPALTE ... oder keine";
    q.tip = netz.variante() == abrufVariante::einzeln
                ? "eine Zelle nach der anderen, in der Reihenfolge der Zellen, nimmt das "
                  "Vorzeichen ihrer gewichteten Summe ueber das Bild an, wie die Zellen vor "
                  "ihr es gelassen haben; es kippen die, zu denen es nicht passt"
                : "jede Zelle nimmt das Vorzeichen ihrer gewichteten Summe ueber das Bild "
                  "davor an; es kippen die, zu denen es nicht passt";
    fragen.push_back(q);
    return fragen;
}

watch::verdict abrufUrteil(const neuronet& netz, const abrufSchritt& s, const watch::question& q,
                           const std::string& antwort, bool verraten) {
    const std::vector<int> jetzt = werteVon(*s.bild);
    if (q.kind == bildArt) {
        const abrufAusgang ende = abrufEnde(netz, jetzt);
        const std::string wort = klein(antwort);
        long long nummer = 0;
        const bool keinesGewaehlt = wort == keines || wort == keine;
        if (!keinesGewaehlt &&
            (!wholeNumber(antwort, nummer) || nummer < 1 || nummer > netz.patternTotal())) {
            return watch::verdict::unreadable("Bitte eine Bildnummer (1 bis " +
                                              std::to_string(netz.patternTotal()) +
                                              ") oder keines eingeben");
        }
        const int gewaehlt = keinesGewaehlt ? -1 : static_cast<int>(nummer - 1);
        if (gewaehlt == ende.bild) {
            return watch::verdict::right();
        }
        const std::string was = keinesGewaehlt ? "keines" : "Bild " + std::to_string(nummer);
        if (ende.bild < 0) {
            return watch::verdict::wrong(was +
                                         " gewaehlt, aber das Netz findet keines: auch nach " +
                                         std::to_string(durchlaufGrenze - 1) +
                                         " Durchlaeufen ist es bei keinem "
                                         "gelernten Bild");
        }
        return watch::verdict::wrong(was + " gewaehlt, aber das Netz kommt nach " +
                                     std::to_string(ende.durchlaeufe) +
                                     (ende.durchlaeufe == 1 ? " Durchlauf" : " Durchlaeufen") +
                                     " bei Bild " + std::to_string(ende.bild + 1) +
                                     " an, wohin die gewichteten Summen jeder Zelle es fuehren");
    }
    std::vector<int> gewaehlt;
    if (!zellenAus(antwort, netz.size(), gewaehlt)) {
        return watch::verdict::unreadable(
            "Bitte die Zellen als ZEILE,SPALTE durch Leerzeichen getrennt eingeben (etwa 1,2 "
            "4,3), Zeile und Spalte je 1 bis " +
            std::to_string(cellsPerRow) + ", oder keine");
    }
    const durchlauf naechster = naechsterDurchlauf(netz, jetzt);
    std::vector<int> kippend;
    for (std::size_t j = 0; j < jetzt.size(); ++j) {
        if (naechster.danach[j] != jetzt[j]) {
            kippend.push_back(static_cast<int>(j));
        }
    }
    if (gewaehlt == kippend) {
        return watch::verdict::right();
    }
    // The first cell the learner named that stays, with the sum that decides it; else the
    // first one that flips and was left out.
    std::string grund;
    for (const int z : gewaehlt) {
        if (std::find(kippend.begin(), kippend.end(), z) == kippend.end()) {
            grund = warum(naechster, z) + ", sie bleibt";
            break;
        }
    }
    if (grund.empty() && !verraten) {
        grund = "es kippen noch mehr Zellen";
    }
    for (const int z : kippend) {
        if (grund.empty() && std::find(gewaehlt.begin(), gewaehlt.end(), z) == gewaehlt.end()) {
            grund = warum(naechster, z) + ", sie kippt";
        }
    }
    if (!verraten) {
        return watch::verdict::wrong(kurzNamen(gewaehlt) + " gewaehlt, aber " + grund);
    }
    return watch::verdict::wrong(kurzNamen(gewaehlt) +
                                 " gewaehlt, aber es kippen: " + kurzNamen(kippend) + ". " + grund);
}

void abrufAufgabe::declare(taskFile& aufgabe) {
    aufgabe.text("rauschen", nonEmpty, datei);
    aufgabe.require("rauschen");
}

std::optional<int> abrufAufgabe::read(watch::lesson& lektion, const watch::learner& lernen) {
    declare(lektion.file());
    return lektion.read(lernen);
}

} // namespace assocmem
