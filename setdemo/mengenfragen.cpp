// What an operation of setdemo decides, as the lines ask it (--raten): the capacity of the
// set after it; and how an answer is judged against the capacity the set then has.
#include "mengenanzeige.h"

#include "common/options.h"

#include <string>

namespace setdemo {

namespace {

constexpr char kapazitaet[] = "Kapazitaet";

// The lines of an explanation as one: "erste >> 2: voll (1 von 1), waechst um 1 auf 2; ...".
std::string inEinerZeile(const std::string& zeilen) {
    std::string text;
    std::size_t anfang = 0;
    while (anfang < zeilen.size()) {
        std::size_t ende = zeilen.find('\n', anfang);
        if (ende == std::string::npos) {
            ende = zeilen.size();
        }
        std::string zeile = zeilen.substr(anfang, ende - anfang);
        zeile.erase(0, zeile.find_first_not_of(' '));
        if (!zeile.empty()) {
            text += (text.empty() ? "" : " ") + zeile;
        }
        anfang = ende + 1;
    }
    return text;
}

// What made the state, as the question names it: "erste >> 5", "dritte = erste - zweite".
std::string operation(const mengenZustand& z) {
    switch (z.was) {
    case mengenZustand::art::gelesen:
        return std::string(z.name) + " >> " + std::to_string(*z.wert);
    case mengenZustand::art::differenz:
        return z.rechnung.ziel + " = " + z.rechnung.links + " - " + z.rechnung.rechts;
    case mengenZustand::art::vereinigung:
        return z.rechnung.ziel + " = " + z.rechnung.links + " + " + z.rechnung.rechts;
    }
    return "";
}

} // namespace

const watch::questionTexts mengenFragen{
    "vor jedem Zustand fragen, welche Kapazitaet die Menge nach der Operation hat", nullptr,
    "Als Zeile: die Kapazitaet als ZAHL (etwa 2).", kapazitaet, false};

std::vector<watch::question> mengenFrage(const mengenZustand& z) {
    // A read that found no number changes nothing, and asks nothing.
    if (z.was == mengenZustand::art::gelesen && !z.wert) {
        return {};
    }
    watch::question q;
    q.kind = kapazitaet;
    q.text = "Welche Kapazitaet hat " + std::string(z.name) + " nach " + operation(z) + "?";
    q.forms = "ZAHL";
    q.afterOpenLine = z.neueZeile;
    return {q};
}

watch::verdict mengenUrteil(const mengenZustand& z, const std::string& antwort) {
    long long zahl = 0;
    if (!wholeNumber(antwort, zahl) || zahl < 0) {
        return watch::verdict::unreadable("Bitte die Kapazitaet als ganze Zahl ab 0 eingeben");
    }
    const int richtig = z.jetzt->getKapazitaet();
    if (zahl == richtig) {
        return watch::verdict::right();
    }
    std::string warum;
    switch (z.was) {
    case mengenZustand::art::gelesen:
        warum = (z.angelegt >= 0 ? anlageErklaerung(z.name, z.angelegt) : "") +
                einleseErklaerung(z.name, *z.vorher, z.wert, *z.jetzt);
        break;
    case mengenZustand::art::differenz:
        warum = differenzErklaerung(z.rechnung, *z.links, *z.rechts, z.kapazitaetVorher);
        break;
    case mengenZustand::art::vereinigung:
        warum = vereinigungErklaerung(z.rechnung, *z.links, *z.rechts, z.kapazitaetVorher);
        break;
    }
    return watch::verdict::wrong(std::to_string(zahl) + " gewaehlt, aber die Kapazitaet ist " +
                                 std::to_string(richtig) + ": " + inEinerZeile(warum));
}

} // namespace setdemo
