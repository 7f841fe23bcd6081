// What an insertion of listdemo decides, as the lines ask it (--raten): between which nodes
// the new value goes; and how an answer is judged against where the insertion put it.
#include "listenanzeige.h"

#include "common/options.h"

#include <string>

namespace listdemo {

namespace {

constexpr char platzArt[] = "Platz";
constexpr char anfangWort[] = "anfang";
constexpr char endeWort[] = "ende";

// A neighbour as the answer names it: its value, or anfang and ende where there is none.
std::string nachbar(const knoten* k, const char* ohne) {
    return k == nullptr ? ohne : std::to_string(k->wert);
}

// One word of an answer: a value, or the word for the end it stands at.
bool nachbarAus(const std::string& wort, const char* ohne, std::string& gelesen) {
    long long wert = 0;
    if (wort == ohne) {
        gelesen = ohne;
        return true;
    }
    if (!wholeNumber(wort, wert) || wert < -2147483648LL || wert > 2147483647LL) {
        return false;
    }
    gelesen = std::to_string(wert);
    return true;
}

} // namespace

const watch::questionTexts listenFragen{
    "vor jeder Kette fragen, zwischen welche Knoten der neue Wert kommt", nullptr,
    "Als Zeile: die Werte der beiden Nachbarn, LINKS RECHTS (etwa 2 5), anfang fuer den "
    "Anfang der Liste, ende fuer ihr Ende (etwa anfang 1, 3 ende, anfang ende).",
    platzArt, false};

std::vector<watch::question> listenFrage(const listenZustand& z) {
    // An insertion without memory for a node puts nothing anywhere.
    if (z.was != listenZustand::art::eingefuegt || z.neu == nullptr) {
        return {};
    }
    watch::question q;
    q.kind = platzArt;
    q.text = "Zwischen welche Knoten kommt " + std::to_string(z.neu->wert) + "?";
    q.forms = "LINKS RECHTS, anfang oder ende";
    std::string vorher;
    for (const knoten* k = z.l->anfang; k != nullptr; k = k->nachfolger) {
        if (k != z.neu) {
            vorher += " " + std::to_string(k->wert);
        }
    }
    q.context = "Liste vorher:" + (vorher.empty() ? std::string(" leer") : vorher);
    return {q};
}

watch::verdict listenUrteil(const listenZustand& z, const std::string& antwort) {
    const std::vector<std::string> woerter = wordsOf(antwort);
    std::string vor;
    std::string nach;
    if (woerter.size() != 2 || !nachbarAus(woerter[0], anfangWort, vor) ||
        !nachbarAus(woerter[1], endeWort, nach)) {
        return watch::verdict::unreadable("Bitte die beiden Nachbarn eingeben: LINKS RECHTS, "
                                          "Werte oder anfang und ende (etwa 2 5, anfang 1)");
    }
    const std::string richtigVor = nachbar(z.neu->vorgaenger, anfangWort);
    const std::string richtigNach = nachbar(z.neu->nachfolger, endeWort);
    if (vor == richtigVor && nach == richtigNach) {
        return watch::verdict::right();
    }
    std::string warum = einfuegenErklaerung(z.l, z.neu);
    warum = warum.substr(0, warum.find('\n'));
    warum.erase(0, warum.find_first_not_of(' '));
    return watch::verdict::wrong(vor + " " + nach + " gewaehlt, aber " +
                                 std::to_string(z.neu->wert) + " kommt zwischen " + richtigVor +
                                 " und " + richtigNach + ": " + warum);
}

} // namespace listdemo
