// What a step of the bubblesort decides, as the picture and the lines ask it (--raten,
// --selbst): after a comparison whether the pair is exchanged, and at the end of a pass
// which value it has brought to its place; and how an answer is judged.
#include "sortanzeige.h"

#include "common/options.h"

#include <algorithm>
#include <string>

namespace sortbench {

namespace {

constexpr char tausch[] = "Tausch";
// A task's values are a few to watch; a window has a column for each.
constexpr std::size_t maxAufgabenWerte = 200;
constexpr char platz[] = "Platz";

std::string stelle(int index) {
    return std::to_string(index + 1);
}

} // namespace

void nurTauschen(int* first, int* second) {
    const int value = *first;
    *first = *second;
    *second = value;
}

const watch::questionTexts sortFragen{
    "nach jedem Vergleich fragen, ob getauscht wird, und am Ende jedes Durchlaufs, welchen Wert "
    "er an seinen Platz gebracht hat",
    "jeden Tausch selbst entscheiden: nach jedem Vergleich j oder n, nur der Schritt des "
    "Sortierens gilt",
    "Im Bild: j oder n nach einem Vergleich; am Ende eines Durchlaufs bewegen die Pfeile (oder h "
    "und l) den Zeiger, Enter waehlt den Balken. Als Zeile: j, n oder die Stelle (etwa 5).",
    "Tausch, Platz"};

std::vector<watch::question> balkenBild::ask(const sortSchritt& schritt,
                                             watch::learning mode) const {
    std::vector<watch::question> fragen;
    // After a comparison: whether it exchanges.
    if (zuletzt_ == sortSchritt::art::vergleich) {
        watch::question q;
        q.kind = tausch;
        q.text = mode == watch::learning::doing ? "Tauschen?" : "Wird getauscht?";
        q.forms = "j oder n";
        q.context = werteZeile() + "; verglichen: Stelle " + stelle(zuletztI_) + " und " +
                    stelle(zuletztI_ + 1);
        q.keys.letters = {{'j', "j", "ja"}, {'n', "n", "nein"}};
        q.tip = "bubblesort tauscht ein Paar, wenn der linke Wert groesser ist als der rechte; "
                "gleiche Werte bleiben stehen";
        fragen.push_back(q);
    }
    // The end of a pass is the next call of bubblesort, which the pass's last comparison
    // may decide too; --selbst decides exchanges only.
    if (schritt.was == sortSchritt::art::aufruf && schritt.ebene > 1 &&
        mode != watch::learning::doing) {
        watch::question q;
        q.kind = platz;
        q.context = werteZeile();
        q.text = "Welchen Wert hat der Durchlauf an seinen Platz gebracht?";
        q.forms = "die Stelle, 1 bis " + std::to_string(bild_.size());
        q.keys.columns = static_cast<int>(bild_.size());
        q.keys.pick = "waehlen";
        q.tip = "Ein Durchlauf traegt den groessten seiner Werte ans Ende";
        fragen.push_back(q);
    }
    return fragen;
}

std::string balkenBild::werteZeile() const {
    std::string zeile = "Werte:";
    for (const int wert : bild_) {
        zeile += " " + std::to_string(wert);
    }
    return zeile;
}

watch::verdict balkenBild::judge(const sortSchritt& schritt, const watch::question& q,
                                 const std::string& antwort) const {
    if (q.kind == tausch) {
        const bool ja = antwort == "j" || antwort == "J";
        if (!ja && antwort != "n" && antwort != "N") {
            return watch::verdict::unreadable("Bitte j (ja, es wird getauscht) oder n eingeben");
        }
        const int links = bild_[static_cast<std::size_t>(zuletztI_)];
        const int rechts = bild_[static_cast<std::size_t>(zuletztI_ + 1)];
        const bool getauscht = schritt.was == sortSchritt::art::tausch;
        if (ja == getauscht) {
            return watch::verdict::right();
        }
        const std::string paar = "Stelle " + stelle(zuletztI_) + " und " + stelle(zuletztI_ + 1);
        return getauscht
                   ? watch::verdict::wrong(std::to_string(links) + " > " + std::to_string(rechts) +
                                           " an " + paar + ": der groessere Wert kommt nach rechts")
                   : watch::verdict::wrong(std::to_string(links) + " <= " + std::to_string(rechts) +
                                           " an " + paar + ": es bleibt, wie es ist");
    }
    long long gewaehlt = 0;
    const int anzahl = static_cast<int>(bild_.size());
    if (!wholeNumber(antwort, gewaehlt) || gewaehlt < 1 || gewaehlt > anzahl) {
        return watch::verdict::unreadable("Bitte die Stelle eines Balkens eingeben, 1 bis " +
                                          std::to_string(anzahl));
    }
    // The pass before this call sorted one value more than it, and its largest went last;
    // the early end follows the pass that sorted `anzahl` values itself.
    const int ende = schritt.frueh ? schritt.anzahl - 1 : schritt.anzahl;
    const int wert = bild_[static_cast<std::size_t>(gewaehlt - 1)];
    if (wert == bild_[static_cast<std::size_t>(ende)]) {
        return watch::verdict::right();
    }
    const int index = static_cast<int>(gewaehlt - 1);
    if (index > ende) {
        return watch::verdict::wrong("An Stelle " + stelle(index) + " stand " +
                                     std::to_string(wert) +
                                     " schon vor diesem Durchlauf an seinem Platz");
    }
    return watch::verdict::wrong("An Stelle " + stelle(index) + " steht " + std::to_string(wert) +
                                 ", nicht der groesste der Werte an Stelle 1 bis " + stelle(ende) +
                                 ", den der Durchlauf ans Ende trug");
}

namespace {

// The values of a list "5 3 8, 1"; false when it holds anything else or none.
bool werteAus(const std::string& liste, std::vector<int>& werte) {
    std::string text = liste;
    for (char& c : text) {
        c = c == ',' ? ' ' : c;
    }
    std::vector<int> gelesen;
    for (const std::string& wort : wordsOf(text)) {
        long long wert = 0;
        if (!wholeNumber(wort, wert) || wert < -2147483647 - 1 || wert > 2147483647 ||
            gelesen.size() == maxAufgabenWerte) {
            return false;
        }
        gelesen.push_back(static_cast<int>(wert));
    }
    werte = gelesen;
    return !werte.empty();
}

} // namespace

void sortAufgabe::declare(taskFile& aufgabe) {
    aufgabe.text(
        "zahlen",
        [](const std::string& wert) {
            std::vector<int> werte;
            return werteAus(wert, werte) ? ""
                                         : "erlaubt: 1 bis " + std::to_string(maxAufgabenWerte) +
                                               " ganze Zahlen, durch Leerzeichen oder Kommas "
                                               "getrennt";
        },
        zahlen);
    aufgabe.require("zahlen");
}

std::optional<int> sortAufgabe::read(watch::lesson& lektion, const watch::learner& lernen) {
    declare(lektion.file());
    if (const auto ende = lektion.read(lernen)) {
        return ende;
    }
    if (lektion.given()) {
        werteAus(zahlen, werte);
    }
    return std::nullopt;
}

int sortAufgabe::kopieren(int values[]) const {
    std::copy(werte.begin(), werte.end(), values);
    return static_cast<int>(werte.size());
}

} // namespace sortbench
