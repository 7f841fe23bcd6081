#include "sortreihe.h"

#include "common/screen.h"
#include "common/series/values.h"

namespace sortbench {

void declareReihe(commandLine& line, sortReihenOptionen& target, const char* geplottet) {
    line.text("reihe", "LISTE",
              "statt \"tosort.txt\" zu sortieren eine Reihe von Sortierungen der ersten n Zahlen "
              "von numgen, fuer jedes n der LISTE (wie 10,100,1000,10000; je 1 bis 10000), als "
              "Tabelle",
              series::listCheck(kleinsteReihe, groessteReihe), target.reihe);
    line.text("eingabe", "ART",
              "mit --reihe: die Zahlen so, wie numgen sie zieht (zufall, die Vorgabe), "
              "aufsteigend oder absteigend sortiert",
              series::choiceCheck(eingabeNamen), target.eingabe);
    series::declare(line, target.auftrag.ausgabe,
                    "mit --reihe: nach einer Sortierung, die laenger als SEKUNDEN dauerte, endet "
                    "die Reihe; eine Sortierung selbst wird nicht unterbrochen, 10000 Zahlen "
                    "brauchen weniger als eine Sekunde",
                    "--reihe", geplottet);
}

std::optional<int> pruefeReihe(const commandLine& line, sortReihenOptionen& gelesen,
                               const watch::options& sehen, const watch::learner& lernen) {
    const series::outputOptions& ausgabe = gelesen.auftrag.ausgabe;
    const bool inReihe = !gelesen.reihe.empty();
    const std::string fehler = series::optionMisuse("--reihe", inReihe,
                                                    {{"--eingabe", !gelesen.eingabe.empty()},
                                                     {"--csv", !ausgabe.csv.empty()},
                                                     {"--svg", !ausgabe.svg.empty()},
                                                     {"--grenze", ausgabe.limit != 0}},
                                                    {{"--zeigen", sehen.show},
                                                     {"--schritt", sehen.startPaused},
                                                     {"--tempo", line.given("tempo")},
                                                     {"--zaehlen", sehen.count},
                                                     {"--raten", lernen.guess},
                                                     {"--selbst", lernen.doIt},
                                                     {"--aufgabe", !lernen.task.empty()}});
    if (!fehler.empty()) {
        return line.refuse(stderr, fehler);
    }
    if (const std::string falsch = watch::misuse(lernen); !falsch.empty()) {
        return line.refuse(stderr, falsch);
    }
    if (!inReihe) {
        return std::nullopt;
    }
    if (const std::string doppelt = series::outputClash(ausgabe, {}); !doppelt.empty()) {
        return line.refuse(stderr, doppelt);
    }
    gelesen.auftrag.groessen = *series::readList(gelesen.reihe, kleinsteReihe, groessteReihe);
    if (!gelesen.eingabe.empty()) {
        gelesen.auftrag.art = *eingabeArtAus(gelesen.eingabe);
    }
    gelesen.auftrag.fortschritt = errorsOnTerminal();
    return std::nullopt;
}

namespace {

// How the values of a series come, in the words of the summary line.
std::string eingabeText(eingabeArt art) {
    switch (art) {
    case eingabeArt::aufsteigend:
        return "die ersten n Zahlen von numgen, aufsteigend sortiert";
    case eingabeArt::absteigend:
        return "die ersten n Zahlen von numgen, absteigend sortiert";
    case eingabeArt::zufall:
        break;
    }
    return "die ersten n Zahlen von numgen, wie gezogen";
}

std::string grenzeText(std::int32_t n, std::int32_t sekunden) {
    return "Die Reihe endet nach n = " + std::to_string(n) + ": die Sortierung brauchte mehr als " +
           std::to_string(sekunden) + " s (--grenze=" + std::to_string(sekunden) + ")";
}

} // namespace

void reiheZusammenfassen(series::output& ausgabe, const sortReihe& reihe, std::size_t fertig,
                         std::chrono::steady_clock::duration zusammen, std::int32_t zuLang) {
    ausgabe.summary(std::to_string(fertig) + (fertig == 1 ? " Sortierung" : " Sortierungen") +
                    " in zusammen " + series::milliseconds(zusammen).written() + " ms");
    ausgabe.summary("Eingabe: " + eingabeText(reihe.art));
    if (zuLang != 0) {
        ausgabe.summary(grenzeText(zuLang, reihe.ausgabe.seconds()));
    }
}

sortFortschritt::sortFortschritt(const sortReihe& reihe) : laeufe_(reihe.groessen.size()) {
    if (reihe.fortschritt) {
        zeile_ = std::make_unique<watch::progressLine>();
    }
}

void sortFortschritt::vorher(std::int32_t n, std::size_t nummer) {
    if (zeile_ && zeile_->due()) {
        zeile_->show({"n = " + std::to_string(n) + " (" + std::to_string(nummer) + " von " +
                          std::to_string(laeufe_) + ")",
                      ": Reihe laeuft seit " + std::to_string(zeile_->seconds()) + " s",
                      " - Strg+C bricht ab"});
    }
}

void sortFortschritt::nachher() {
    if (zeile_) {
        zeile_->erase();
    }
}

} // namespace sortbench
